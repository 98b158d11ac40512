/*
 * Turns the server's messages about a diamond room into the bound state of its window. Opening
 * shows the list and time held by the connected user, later messages add to players_, and
 * ShowPlayers rebuilds cells, pool and ready count from that one list. The ready and back commands
 * only send requests. LeaveRoom, LinkLost and OnEnterGameRoom stop the tutorial before they go on.
 */
#include "ui/lobby/lobby_watting_room.h"

#include "foundation/sound/audio_theme.h"
#include "ui/framework/process_theme.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/lobby/connected_user.h"
#include "userserver/account/account.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {

namespace {

using EShowType = Lobby_WattingRoom_Player_Context::EShowType;

constexpr int kTickingSeconds = 4;

void FillCell(Lobby_WattingRoom_Player_Context& cell, const VyperPacket::PlayerPacket& player) {
    const bool isOwn = WaitingRoom::IsOwn(player);
    cell.JoinRoomType = UIWorld::JoinRoomType;
    cell.ID = player.SlotID;
    cell.Name = player.Name;
    cell.Diamond = CommonTheme::DigitalComma(UIWorld::Lobby_JoinRoomPrice);
    // The own skin comes from the account, other players' skins from their packets.
    cell.Avatar = FaceOf(isOwn ? Account::Current().Snake.Skin.EquipID : std::string(player.SkinID));
    cell.IsReady = player.IsReady;
    cell.ShowType = isOwn ? EShowType::Me : EShowType::Other;
}

} // namespace

Lobby_WattingRoom::Lobby_WattingRoom() : WaitingRoomWindow(UITheme_EWindow::Lobby_WattingRoom) {
    AddCommand("SwitchUseFastStartGame", this, &Lobby_WattingRoom::SwitchUseFastStartGame);
    AddCommand("BackLobby", this, &Lobby_WattingRoom::BackLobby);
}

void Lobby_WattingRoom::OpenInit() {
    UIWorld::UITheme_CommonScene()->Common_ChangeScene().UseBlackAndInfo(false);
    // Must run before the list is shown: it unlocks the exit, and SetReadyCount may have to lock
    // it again at once.
    WaitingRoomWindow::OpenInit();
    const auto joined = UIWorld::UITheme_ConnectedUser();
    AddPlayerList(joined->WaittingRoomList);
    OnCountDown(joined->WaittingRoomTime);
    if (SaveTheme::TakeTip(SaveTheme::NeedUse_Lobby_WattingRoom_Teach01))
        UseTeach();
}

void Lobby_WattingRoom::AddPlayer(const VyperPacket::PlayerPacket& playerPacket) {
    if (ItemPlayer.Count() > kRoomCapacity)
        return;
    players_.push_back(playerPacket);
    ShowPlayers();
}

void Lobby_WattingRoom::AddPlayerList(const PlayerList& playerList) {
    WaitingRoom::RecordPage(RecordPageTheme::Page::WaitRoomEnter);
    Title = GetText(Values::WEB_ROOM_NAME::GetStageName_ArenaBattle(UIWorld::Lobby_JoinRoomPriceIndex));
    players_ = playerList;
    ShowPlayers();
}

void Lobby_WattingRoom::ShowPlayers() {
    const int count = std::ssize(players_);
    // Three players give four cells, the last one free; twenty give exactly twenty.
    ItemPlayer.Resize(count < kRoomCapacity ? count + 1 : count);
    for (int i = 0; i < count; ++i) {
        FillCell(ItemPlayer[i], players_[i]);
        // The own ready switch follows the server's record, not the press of the button.
        if (ItemPlayer[i].ShowType == EShowType::Me)
            IsUseFastStartGame = players_[i].IsReady;
    }
    if (count < kRoomCapacity)
        ItemPlayer[count].ShowType = EShowType::NotJoin;
    // An empty list leaves the pool and the ready count as they were.
    if (count == 0)
        return;
    IsGetSuccess = true;
    DiamondPool = WaitingRoom::Pool(count);
    SetReadyCount(std::ranges::count(players_, true, &VyperPacket::PlayerPacket::IsReady));
}

void Lobby_WattingRoom::OnCountDown(int value) {
    Time = value;
    if (value <= kTickingSeconds)
        AudioTheme::Inst->PlaySE("TimeDeDa");
    // The first positive value becomes the full length of the count-down.
    if (Max_CountDown <= 0)
        Max_CountDown = value;
    // After a first value of 60, 45 gives 0.25 and 0 gives 1. Without any positive value yet, the
    // share is 1, which also avoids dividing by zero.
    TimePer = Max_CountDown > 0 ? 1 - static_cast<float>(value) / Max_CountDown : 1;
}

void Lobby_WattingRoom::SwitchUseFastStartGame() {
    // The flag is not flipped here, so a second press before the list is shown again sends the
    // same wish, not its opposite.
    LobbyClient().PlayerReady(!IsUseFastStartGame);
}

void Lobby_WattingRoom::BackLobby() {
    if (!CanUseExit)
        return;
    // The clock stays up until MoveToLobby or ShowLinkLost takes it down.
    UseBusyClock(true);
    LobbyClient().LeaveRoom();
}

void Lobby_WattingRoom::LeaveRoom() {
    StopTeach();
    WaitingRoom::MoveToLobby();
}

void Lobby_WattingRoom::MoveToLobbyAndOpenPriceRoom() {
    UIWorld::ProcessTheme()->UseOtherSceneUI("Scene_Lobby", UITheme_EWindow::Lobby_PriceRoom);
    WaitingRoom::MoveToLobby();
}

void Lobby_WattingRoom::LinkLost() {
    StopTeach();
    WaitingRoomWindow::LinkLost();
}

void Lobby_WattingRoom::OnEnterGameRoom() {
    StopTeach();
    WaitingRoom::MoveToMatch();
}

void Lobby_WattingRoom::UseTeach() {
    IsUsingTeach = true;
    ProcessTheme::UseTeach("Lobby_WattingRoom_001", Common_Teach::TeachGroup::Lobby01);
}

void Lobby_WattingRoom::StopTeach() {
    // The exchange lets several ways out call this: the tutorial is closed once, and only if this
    // window started it.
    if (std::exchange(IsUsingTeach, false))
        UIWorld::UITheme_CommonScene()->UnUseWindow(UITheme_EWindow::Common_Teach);
}

} // namespace Vyperon
