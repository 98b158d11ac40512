/*
 * Runs the client's dialogue with the lobby. A successful login leads to Connect, the system
 * handler's Connect event to Register, and the next room list marks the registration as done.
 * Requests go out as JSON text under a lobby code; RecvPacket picks a handler by the code of a
 * reply, which updates the stored rooms and players and tells the views in mUITrigger. JoinRoom
 * and QuickJoin open a wait that the first player list or a refusal ends, and NeedJoinWaittingRoom
 * is the marker they share.
 */
#include "network/gameserver/lobby.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "network/framework/ip_tool.h"
#include "network/framework/system_handler.h"
#include "network/gameserver/game_server.h"
#include "userserver/commands/login_commands.h"
#include "userserver/session/game_login.h"
#include "userserver/session/user_credential.h"

namespace Vyperon::Server {
namespace {

using VyperPacket::RoomPacket;

struct EndPoint {
    std::string address;
    int port;
};

// Takes "scheme://a.b.c.d:port", with or without a path.
std::optional<EndPoint> ParseEndPoint(std::string_view uri) {
    const std::size_t scheme = uri.find("://");
    if (scheme == std::string_view::npos)
        return std::nullopt;
    uri.remove_prefix(scheme + 3);
    // The path is cut off before the split, so "a.b.c.d:5055/game" leaves the pieces "a.b.c.d" and
    // "5055". Without a slash, find returns npos and substr keeps the whole text.
    const std::vector<std::string> pieces = Split(uri.substr(0, uri.find('/')), ':');
    const auto port = ParseNumber<std::uint16_t>(pieces.back());
    if (pieces.size() != 2 || !port || !Orvel::IPTool::Parse(pieces[0]))
        return std::nullopt;
    return EndPoint{pieces[0], *port};
}

// Makes an unreadable number end in the same exception as a value of the wrong type, so a bad
// payload fails in one way.
int RequireInt(const Value& value) {
    if (const auto number = value.ToInt())
        return *number;
    throw PayloadError("A lobby message holds no number where one belongs: " + value.ToString());
}

// Takes the input by value and fills in the token, name and equipped skin at the moment of
// sending, so each join carries the account's present data.
template <class Input>
std::string WithCredentials(Input input) {
    input.Token = UserCredential::AccessToken;
    input.Name = Account::Current().Info.Name;
    input.SkinID = Account::Current().Snake.Skin.EquipID;
    return ToJson(input);
}

} // namespace

// The server refuses a join with an error packet only.
class Lobby::RefusalListener final : public Orvel::CallbackHandler {
public:
    explicit RefusalListener(Lobby& lobby) : lobby_(&lobby) {}
    void ServerCallback(const Payload&) override { lobby_->OnRefused(); }

private:
    Handle<Lobby> lobby_;
};

void Lobby::OnCreated() {
    // This object or a parent must carry the GameServer with its fields filled in: the handles are
    // copied here once and not refreshed.
    gameServer = Object().GetInParents<GameServer>();
    network = gameServer->_Network;
    mUITrigger = gameServer->_UICallbackTrigger;
    // Network builds fresh handlers for each connection and adds only the lasting ones again, so a
    // plain handler would be lost at the next Init.
    network->AddLastingHandler(EOperationCode::Error, std::make_shared<RefusalListener>(*this));
}

void Lobby::OnStart() {
    World::GameServerEvents()->OnEnterArena.Add(this, &Lobby::onEnterArena);
    if (const auto login = World::GameLoginEvents()) {
        login->OnLogin.Add(this, [this](const auto& result) {
            if (result.Code == ECode::Ok)
                Connect();
        });
    }
}

bool Lobby::IsConnect() const {
    return network && network->IsConnect();
}

void Lobby::Connect() {
    if (IsConnect())
        Log::Info("Lobby.IsConnect: {}", IsConnect());
    else
        ConnectGameServer();
}

void Lobby::ConnectGameServer() {
    const GameLogin* login = World::GameLogin();
    if (!login || !login->IsLogin)
        return Log::Error("You need login first...");
    Log::Info("Connect to GameServer...");
    // Parsed before Init, which closes the current connection: a bad address leaves that one
    // alone.
    const auto server = ParseEndPoint(login->GamingServerUrl());
    if (!server)
        return Log::Error("The game server's address is no IPv4 address with a port: {}", login->GamingServerUrl());

    // Init replaces the handlers, so the listeners can only be added after it. They must be in
    // place before ConnectToServer, or an early event could be missed.
    network->Init(server->address, server->port, Orvel::NetworkProtocol::RUDP);
    network->SystemHandler->Connect.Add(this, &Lobby::Register);
    network->LobbyHandler->RecvPacket.Add(this, &Lobby::RecvPacket);
    network->SystemHandler->ConnectToServer();
}

void Lobby::CloseConnect() {
    network->CloseConnect();
}

// Unlike Connect, this drops a live connection. Since closing comes first, a missing login or a
// bad address leaves the client disconnected.
void Lobby::ReConnect() {
    CloseConnect();
    ConnectGameServer();
}

void Lobby::SendPacket(EClientLobbyCode code, std::string json) {
    if (!network)
        return Log::Error("network is null...");
    if (!network->LobbyHandler)
        return Log::Warning("network.LobbyHandler is null...");
    network->LobbyHandler->SendToServer({{code, std::move(json)}});
}

void Lobby::Register() {
    // Until the next room list arrives, IsCanStartGame is false; that list then reports the
    // registration to the lobby view again.
    IsRegisterSucc = false;
    if (!Account::mAccount)
        return Log::Error("Account is null");
    Log::Info("RegisterPlayer, Name:{}", Account::mAccount->Info.Name);
    SendPacket(EClientLobbyCode::Register, ToJson(Account::mAccount->Info.Name));
}

// Filters the stored list by exact price and type and hands over the matches by ascending ID. No
// match still counts as success: onOK gets an empty list.
void Lobby::RequestRooms(int price, VyperPacket::ERoomType roomType, const std::function<void(const Rooms&)>& onOK,
                         const std::function<void(const std::string&)>& onFail) {
    World::GameSystemEvents()->firePreCommand();
    DiamondStake = price;
    if (mRooms.empty()) {
        onFail("The Room is empty...");
        // Neither callback is kept, so the caller has to ask again once a list has arrived.
        return Register();
    }
    Rooms rooms;
    std::ranges::copy_if(mRooms, std::back_inserter(rooms), [&](const RoomPacket& room) {
        return room.Price == price && room.Type == static_cast<int>(roomType);
    });
    std::ranges::sort(rooms, {}, &RoomPacket::ID);
    onOK(rooms);
    World::GameSystemEvents()->firePostCommand();
}

void Lobby::JoinRoom(int roomID) {
    BeginJoin();
    // For a room that is not in the stored list the old stake stays, and the join is sent all the
    // same.
    if (const auto room = std::ranges::find(mRooms, roomID, &RoomPacket::ID); room != mRooms.end())
        DiamondStake = room->Price;
    SendPacket(EClientLobbyCode::JoinRoom, WithCredentials(VyperPacket::JoinRoomInput{.RoomID = roomID}));
}

void Lobby::QuickJoin(int price, VyperPacket::ERoomType roomType) {
    Log::Info("LobbyCode.QuickJoin, Price:{0}, RoomType:{1}", price, EnumName(roomType));
    BeginJoin();
    SendPacket(EClientLobbyCode::QuickJoin,
               WithCredentials(VyperPacket::QuickJoinInput{.Price = price, .RoomType = roomType}));
}

void Lobby::BeginJoin() {
    World::GameSystemEvents()->firePreCommand();
    NeedJoinWaittingRoom = true;
}

void Lobby::OnRefused() {
    // An error that comes while no join is pending is ignored. Taking the marker with exchange
    // also means that one firePreCommand from BeginJoin gets one firePostCommand, even if a second
    // error follows.
    if (!std::exchange(NeedJoinWaittingRoom, false))
        return;
    World::GameSystemEvents()->firePostCommand();
    if (ILobbyRecver* view = mUITrigger->LobbyRecver)
        view->JoinRoomRefused();
}

void Lobby::PlayerReady(bool isReady) {
    Log::Info("EClientLobbyCode.PlayerReady, isReady:{0}", isReady);
    SendPacket(EClientLobbyCode::PlayerReady, ToJson(isReady));
}

void Lobby::LeaveRoom() {
    Log::Info("EClientLobbyCode.LeaveRoom");
    SendPacket(EClientLobbyCode::LeaveRoom, ToJson(0));
}

void Lobby::SendEmoticon(const std::string& id) {
    SendPacket(EClientLobbyCode::Emoticon, ToJson(id));
}

// Leaves the Preparing state without a word to the room view. Otherwise the next room list would
// call LeaveRoom for a room that was left by entering the match.
void Lobby::ResetState() {
    Log::Debug("ResetState");
    _State = State::Waiting;
}

void Lobby::RecvPacket(const Payload& payload) {
    const std::string text = payload.At(0).ToString();
    // The code may come as a name or as a number, and a number that parses takes precedence. One
    // that matches no case below falls out of the switch without effect.
    std::optional<EServerLobbyCode> code = ParseEnum<EServerLobbyCode>(text);
    if (const auto number = ParseNumber<std::uint8_t>(text))
        code = static_cast<EServerLobbyCode>(*number);
    if (!code)
        return Log::Error("Parse ServerLobbyCode fail, Value:{0}", text);

    switch (*code) {
    case EServerLobbyCode::PrepareToArena:
        Log::Info("ServerLobbyCode.RoomReady");
        if (IWebRoomRecver* room = mUITrigger->RoomRecver)
            room->OnReadyMode();
        return;
    case EServerLobbyCode::Rooms:
        return OnRooms(payload);
    case EServerLobbyCode::AllPeers:
        return OnAllPeers(payload);
    case EServerLobbyCode::Disconnect:
        return OnKicked();
    case EServerLobbyCode::Emoticon:
        return OnEmoticon(payload);
    }
}

void Lobby::OnRooms(const Payload& payload) {
    // These three reads can throw, so they stand before the first change to a member.
    const Rooms& rooms = payload.Get<Rooms>(1);
    const int waiting = RequireInt(payload.At(2));
    const int fighting = RequireInt(payload.At(3));

    // An empty list does not replace the known rooms, so RequestRooms can still answer. The
    // count-downs and prices below do follow the new list, even when it is empty.
    if (!rooms.empty())
        mRooms = rooms;
    // An older server sends no count-downs, and a list of another length cannot be matched to the rooms.
    RoomSecondsLeft.clear();
    if (const auto* seconds = payload.TryGet<std::vector<int>>(4); seconds && seconds->size() == rooms.size())
        for (std::size_t i = 0; i < rooms.size(); ++i)
            RoomSecondsLeft[rooms[i].ID] = (*seconds)[i];
    RoomTagPrice.clear();
    for (const RoomPacket& room : rooms) {
        std::vector<int>& prices = RoomTagPrice[static_cast<VyperPacket::ERoomType>(room.Type)];
        // The search needs sorted prices, and inserting at the upper bound keeps them so: 50, 10,
        // 50 ends as 10, 50.
        if (!std::ranges::binary_search(prices, room.Price))
            prices.insert(std::ranges::upper_bound(prices, room.Price), room.Price);
    }

    // A room list that arrives in the Preparing state is taken as the end of the waiting room. The
    // exchange resets the state in the same step, so further lists do not call LeaveRoom again.
    if (std::exchange(_State, State::Waiting) == State::Preparing && mUITrigger->RoomRecver)
        mUITrigger->RoomRecver->LeaveRoom();
    // Held as a handle and tested again below, because RegisterResutlt may bring the view to its
    // end.
    const Handle<ILobbyRecver> view = mUITrigger->LobbyRecver;
    if (!std::exchange(IsRegisterSucc, true)) {
        if (view)
            view->RegisterResutlt(true);
        Log::Info("註冊資料成功!!");
    }
    if (view) {
        view->OnWaitPlayerCountChange(waiting);
        view->OnBattlePlayerCountChange(fighting);
        // Added as doubles, since the sum of two large ints could overflow.
        view->OnOnlinePlayerNumsChange(Math::RoundToInt(static_cast<double>(waiting) + fighting));
    }
}

void Lobby::OnAllPeers(const Payload& payload) {
    constexpr int kNoSlot = -1;
    const PlayerList& players = payload.Get<PlayerList>(1);
    const int countDown = RequireInt(payload.At(2));
    const std::string roomID = payload.At(3).ToString();
    // The names are gathered in a local map so that a doubled slot throws before any member has
    // changed. Players without a slot are left out of the map but still reach the views through
    // the full list.
    std::map<int, std::string> names;
    for (const VyperPacket::PlayerPacket& player : players)
        if (player.SlotID != kNoSlot && !names.emplace(player.SlotID, player.Name).second)
            throw PayloadError(fmt::format("Two players are listed in slot {}.", player.SlotID));

    // The state becomes Preparing with each list, but the marker is taken only if it was Waiting.
    // So the first list after a join opens the room and ends the wait, while later ones only
    // refresh the room view.
    if (std::exchange(_State, State::Preparing) == State::Waiting && std::exchange(NeedJoinWaittingRoom, false)) {
        if (ILobbyRecver* view = mUITrigger->LobbyRecver)
            view->JoinRoomSucc(roomID, players, countDown);
        World::GameSystemEvents()->firePostCommand();
    }
    PlayerNameList = std::move(names);
    // The own slot is looked up by the account's name; if no listed name matches, SoltId keeps its
    // last value. EnterGaming later hands it to the bot.
    for (const auto& [slot, name] : PlayerNameList)
        if (Account::mAccount && name == Account::mAccount->Info.Name)
            SoltId = slot;
    // Read only now, because JoinRoomSucc above may have brought up the room view.
    if (IWebRoomRecver* room = mUITrigger->RoomRecver) {
        room->AddPlayerList(players);
        room->OnCountDown(countDown);
    }
}

void Lobby::OnEmoticon(const Payload& payload) {
    const auto& fields = payload.Get<std::vector<Value>>(1);
    if (fields.size() < 2)
        throw PayloadError("An emoticon message lacks its sender or its id.");
    if (IWebRoomRecver* room = mUITrigger->RoomRecver)
        room->OnEmoticon(RequireInt(fields[0]), fields[1].Get<std::string>());
}

void Lobby::OnKicked() {
    Log::Info("ServerLobbyCode.Disconnect");
    // Keeps GameServer::Reconnect from connecting again when the window regains focus. A direct
    // call of Connect does not look at it.
    IsKick = true;
    CloseConnect();
    if (ILobbyRecver* view = mUITrigger->LobbyRecver)
        view->Kick();
}

void Lobby::onEnterArena(const VyperPacket::EnterArenaPacket& packet) {
    Log::Info("{0}: Receive EnterArenaPacket", DateTime::Now().ToString());
    // The match parts are started and the lobby state is reset before the room view reacts.
    gameServer->EnterGaming(packet);
    if (IWebRoomRecver* room = mUITrigger->RoomRecver)
        room->OnEnterGameRoom();
    else
        Log::Warning("Lobby.mUITrigger is null...");
}

} // namespace Vyperon::Server
