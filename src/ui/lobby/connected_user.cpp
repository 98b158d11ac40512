/*
 * Carries the player from the lobby into a room through a chain of named timers and callbacks.
 * StartConnect polls the lobby client until it is registered, then runs a stored action or a
 * default one. A list request and a join each arm a timeout, which the matching answer cancels.
 * Room lists go into the rows of Lobby_PriceRoom, while a successful join leaves its players and
 * time here before the scene changes. Join type, price and price index are shared through UIWorld,
 * so they must be set before a join is sent.
 */
#include "ui/lobby/connected_user.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/widgets.h"
#include "network/gameserver/game_server.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/framework/windows/server_message.h"
#include "ui/lobby/lobby_lumora_room.h"
#include "ui/lobby/lobby_price_room.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {

namespace {

using EJoinRoomType = UIWorld::EJoinRoomType;

constexpr float kConnectTickSeconds = 0.1f;
// Sixty ticks of 0.1 s make the wait about six seconds.
constexpr int kMaxConnectTicks = 60;
constexpr float kListTimeoutSeconds = 3;
constexpr float kJoinTimeoutSeconds = 6;
constexpr int kMaxListedRooms = 8;
constexpr int kRaidPrice = 10;

// Null outside the lobby, and while its windows are not made yet or already gone.
UITheme_LobbyScene* LobbyScene() {
    UITheme_LobbyScene* scene = UIWorld::UITheme_LobbyScene();
    return scene && scene->IsInit ? scene : nullptr;
}

// The cast carries the number over as it is, so both enums must keep equal values for equal room
// types.
VyperPacket::ERoomType WireRoomType() {
    return static_cast<VyperPacket::ERoomType>(UIWorld::JoinRoomType);
}

void ShowFailure(std::string_view code) {
    UIWorld::UITheme_ServerScene()->Server_Message().UseRoomListFail(code);
}

// Ends a wait that ran out of time. Game1 takes the first code under every theme; the second is
// for Lumora with another join type. With neither theme and another type, no message is shown.
void GiveUp(std::string_view diamondRoomCode, std::string_view partnerRoomCode) {
    UseBusyClock(false);
    if (UITheme_LobbyScene* scene = LobbyScene())
        scene->UnUseWindow(UITheme_EWindow::Lobby_PriceRoom);
    if (CommonTheme::IsStandard() || UIWorld::JoinRoomType == EJoinRoomType::Game1)
        ShowFailure(diamondRoomCode);
    else if (CommonTheme::IsLumora())
        ShowFailure(partnerRoomCode);
}

// Rows are refilled rather than made anew, so that a refresh does not swallow a press on one.
void FillRows(Collection<Lobby_PriceRoom_Room_Context>& rows, const Server::Lobby::Rooms& rooms, bool areFighting) {
    const auto server = World::GameServer();
    // Stays null without a server, and each waiting row then shows the fixed count.
    const Server::Lobby* lobby = server ? server->_Lobby.Get() : nullptr;
    const auto secondsLeft = [lobby](int id) -> std::string {
        if (lobby)
            if (const auto told = lobby->RoomSecondsLeft.find(id); told != lobby->RoomSecondsLeft.end())
                return std::to_string(told->second);
        return "20"; // what a room counts down from
    };
    // Twelve rooms give eight rows, three give three.
    rows.Resize(std::min<int>(std::ssize(rooms), kMaxListedRooms));
    for (int i = 0; i < rows.Count(); ++i) {
        rows[i].ID = std::to_string(rooms[i].ID);
        rows[i].RoomNumber = areFighting ? "" : rooms[i].RoomNumber();
        rows[i].PlayerCurInfo = std::to_string(rooms[i].CurrPlayerCount);
        rows[i].TimeInfo = areFighting ? "180" : secondsLeft(rooms[i].ID);
        // The ID is copied, because the press comes long after the list behind `rooms` may be
        // gone.
        rows[i].JoinRoom = [id = rooms[i].ID] { UIWorld::UITheme_LobbyScene()->Lobby_PriceRoom().JoinRoom(id); };
    }
}

} // namespace

// From here on the lobby's counts, joins and kicks arrive through the ILobbyRecver overrides.
void UITheme_ConnectedUser::OnStart() {
    if (UICallbackTrigger* trigger = GameServer::GetUICallbackTrigger())
        trigger->SetLobbyRecver(this);
}

// One action is held at a time: a second call before the registration replaces the first one's
// action.
void UITheme_ConnectedUser::StartConnect(std::function<void()> then) {
    afterRegistration_ = std::move(then);
    // A link that was lost or dropped while idle, to a server that may be back by now. A kicked player stays out.
    if (!LobbyClient().IsConnect() && !LobbyClient().IsKick)
        LobbyClient().ConnectGameServer();
    UseBusyClock(true);
    // An earlier wait is ended and its count cleared, so that this one gets its full number of
    // ticks.
    StopCheckWebConnect();
    disConnectCount = 0;
    CallRepeating("CheckWebConnect", 0, kConnectTickSeconds, &UITheme_ConnectedUser::CheckWebConnect);
}

void UITheme_ConnectedUser::CheckWebConnect() {
    const bool isReady = LobbyClient().IsCanStartGame();
    // Ticks 1 to 59 keep waiting and the 60th gives up. A registered client ends the wait on
    // whichever tick finds it.
    if (!isReady && ++disConnectCount < kMaxConnectTicks)
        return;
    StopCheckWebConnect();
    UseBusyClock(false);
    // Emptied before it runs, since the action may call StartConnect again and store a new one. On
    // failure this also drops it, so it cannot run after a later connection.
    const std::function<void()> then = std::exchange(afterRegistration_, {});
    if (!isReady)
        RegisterFailLobbyProcess();
    else if (then)
        then();
    else
        RegisterSuccessLobbyProcess();
}

// The default way on when StartConnect got no action. The lobby is looked up again, as the player
// may have left it during the wait.
void UITheme_ConnectedUser::RegisterSuccessLobbyProcess() {
    if (!LobbyScene())
        return;
    if (CommonTheme::IsStandard() || CommonTheme::IsLumora())
        RequestRoomList(LobbyScene()->Lobby_PriceRoom().NowRequestPriceIndex, true);
    else if (UIWorld::JoinRoomType == EJoinRoomType::Game1)
        JoinRaid();
}

void UITheme_ConnectedUser::RegisterFailLobbyProcess() {
    Log::Info("[L] RegisterFailLobbyProcess");
    ShowFailure("150");
    LobbyClient().ReConnect();
}

void UITheme_ConnectedUser::RequestRoomList(int priceIndex, bool showLoading) {
    if (!LobbyClient().IsCanStartGame())
        return;
    if (showLoading)
        UseBusyClock(true);
    // Armed before the request goes out, so that an answer arriving within the call finds a
    // timeout to cancel.
    RestartInvoke("CheckConnect", kListTimeoutSeconds, [] { GiveUp("154", "155"); });
    RequestRoom(priceIndex);
    if (UITheme_LobbyScene* scene = LobbyScene())
        scene->Lobby_PriceRoom().StartUpdateData();
}

void UITheme_ConnectedUser::RequestRoom(int priceIndex) {
    const bool hasTags = CommonTheme::IsStandard() || CommonTheme::IsLumora();
    // Themes without price tags ask with price 0 and show what comes back. Where a tag is expected
    // but the index has none, the price is empty: the request still goes out with 0, but its rooms
    // are replaced by an empty list.
    const std::optional<int> price = hasTags ? PriceTag(UIWorld::JoinRoomType, priceIndex) : 0;
    // The list callback captures `price` by reference, so it has to run before this method
    // returns.
    LobbyClient().RequestRooms(
        price.value_or(0), WireRoomType(), [&](const Rooms& rooms) { RecvRoomList(price ? rooms : Rooms()); },
        [](const std::string&) {
            UseBusyClock(false);
            CommonTheme::ConfirmWindow(GetText("Message_051"));
        });
}

// An answer that comes after the lobby is gone is dropped before it touches a window.
void UITheme_ConnectedUser::RecvRoomList(const Rooms& rooms) {
    UITheme_LobbyScene* scene = LobbyScene();
    if (!scene)
        return;
    UseBusyClock(false);
    StopCheckConnect();
    scene->UseWindow(UITheme_EWindow::Lobby_PriceRoom);

    Lobby_PriceRoom& window = scene->Lobby_PriceRoom();
    // The requested tag becomes the chosen one only now, when its rooms are here to show.
    window.ChoosePriceIndex = window.NowRequestPriceIndex;
    FillRows(window.ItemQueueRoom, rooms, false);
    window.CheckQueueRoomAmount();
    window.UpdateChosenPrice();
    // QuickJoinRoom sends this stored price, so it has to follow the list on show.
    UIWorld::Lobby_JoinRoomPrice = window.Cost;
    UIWorld::Lobby_JoinRoomPriceIndex = window.NowRequestPriceIndex;
}

void UITheme_ConnectedUser::RecvBattleRoomList(const Rooms& rooms) {
    Lobby_PriceRoom& window = UIWorld::UITheme_LobbyScene()->Lobby_PriceRoom();
    FillRows(window.ItemFightingRoom, rooms, true);
    window.CheckFightingRoomAmount();
}

void UITheme_ConnectedUser::RecvRoomListError(const std::string& error) {
    Log::Info("{}", error);
    if (LobbyScene())
        CommonTheme::ConfirmWindow(GetText("Lobby_PriceRoom_TimedOut"));
}

// Without a registration it hands itself to StartConnect and runs again from the top. Price and
// type are read when the request is sent, not when the button was pressed.
void UITheme_ConnectedUser::QuickJoinRoom() {
    if (!LobbyClient().IsCanStartGame())
        return StartConnect([this] { QuickJoinRoom(); });
    StartCheckJoinRoom();
    LobbyClient().QuickJoin(UIWorld::Lobby_JoinRoomPrice, WireRoomType());
}

void UITheme_ConnectedUser::JoinRoom(int roomID) {
    if (!LobbyClient().IsCanStartGame())
        return StartConnect([this, roomID] { JoinRoom(roomID); });
    StartCheckJoinRoom();
    LobbyClient().JoinRoom(roomID);
}

void UITheme_ConnectedUser::JoinRaid() {
    // Set before the wait, because RegisterSuccessLobbyProcess reads the type to choose how to go
    // on.
    UIWorld::JoinRoomType = EJoinRoomType::Game1;
    if (!LobbyClient().IsCanStartGame())
        return StartConnect();
    // Replaces the price and index left by a room list, since QuickJoinRoom sends whatever is
    // stored.
    UIWorld::Lobby_JoinRoomPrice = kRaidPrice;
    UIWorld::Lobby_JoinRoomPriceIndex = 0;
    QuickJoinRoom();
}

// JoinRoomSucc and JoinRoomRefused both cancel this timer; if neither comes within six seconds,
// JoinRoomFail runs. A new join starts the count again.
void UITheme_ConnectedUser::StartCheckJoinRoom() {
    RestartInvoke("CheckJoinRoom", kJoinTimeoutSeconds, &UITheme_ConnectedUser::JoinRoomFail);
}

void UITheme_ConnectedUser::JoinRoomFail() {
    GiveUp("156", "157");
    LobbyClient().ReConnect();
}

void UITheme_ConnectedUser::JoinRoomSucc(const std::string& roomID, const PlayerList& list, int time) {
    CancelCheckJoinRoom();
    // A further message inside the waiting room stops here, so the list and time of the first one
    // are kept.
    if (LoadSceneTheme::IsWaittingRoomScene())
        return Log::Debug("The player is in a waiting room already.");
    Log::Info("[L] JoinRoomSucc");
    // Without players there is no room to enter: the room windows close, the failure is shown and
    // the player stays in the lobby.
    if (list.empty()) {
        if (UITheme_LobbyScene* scene = LobbyScene()) {
            scene->Lobby_PriceRoom().Exit();
            scene->Lobby_LumoraRoom().Exit();
        }
        return ShowFailure("151");
    }

    // Stored before the move, as the next scene reads the result from here.
    UIWorld::JoinRoomID = roomID;
    WaittingRoomList = list;
    WaittingRoomTime = time;
    // The move takes the room windows down, and their refreshes with them.
    const bool isPractice = UIWorld::JoinRoomType == EJoinRoomType::Practice;
    UIWorld::LoadSceneTheme()->MoveScene(isPractice ? EBunldeName::GamePlay_H_M201 : EBunldeName::Scene_WaittingRoom);
}

void UITheme_ConnectedUser::OnWaitPlayerCountChange(int count) {
    if (UITheme_LobbyScene* scene = LobbyScene())
        scene->Lobby_PriceRoom().QueueAmount = count;
}

void UITheme_ConnectedUser::OnBattlePlayerCountChange(int count) {
    if (UITheme_LobbyScene* scene = LobbyScene())
        scene->Lobby_PriceRoom().FightingAmount = count;
}

void UITheme_ConnectedUser::OnOnlinePlayerNumsChange(int nums) {
    // While the window is closed the number is dropped, not kept for its next opening.
    if (UITheme_LobbyScene* scene = LobbyScene(); scene && scene->Lobby_LumoraRoom().IsOpen)
        scene->Lobby_LumoraRoom().OnlinePlayerNums = std::to_string(nums);
}

void UITheme_ConnectedUser::Kick() {
    UserCredential::UnBindingLumora();
    CommonTheme::ConfirmWindow(GetText("Server_Message_027"));
    CommonTheme::Common_ShowMessage().ActionConfrim = [] {
        UserCredential::IsBindingLumora() ? UserCredential::UnBindingLumora() : UserCredential::UnBindingFacebook();
        Engine::Current().RequestQuit();
    };
}

// The button must sit on the same object as this component.
void GoToGamePlayScene::OnStart() {
    Handle<ButtonWidget>(Object().Get<ButtonWidget>())->OnClick.Add(this, &GoToGamePlayScene::ToScene);
}

void GoToGamePlayScene::ToScene() {
    UIWorld::UITheme_ConnectedUser()->JoinRaid();
}

} // namespace Vyperon
