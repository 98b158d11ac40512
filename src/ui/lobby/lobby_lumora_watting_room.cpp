/*
 * Shows the players, countdown and emoticons of a waiting room, and sends the player's own ready
 * state, exit and emoticon. AddPlayerList refills the seats from a whole list, OnCountDown moves
 * the time bars, and OnEnterGameRoom locks the controls before the move to the match. Ready only
 * asks for a change: IsReady follows when the next list arrives. NowUseItemExpression holds the
 * one emoticon under preview, which SelectExpression sends.
 */
#include "ui/lobby/lobby_lumora_watting_room.h"

#include "engine/tween/tween.h"
#include "foundation/tables/tables.h"
#include "network/gameserver/lobby.h"
#include "ui/framework/helpers/skeletal_helpers.h"
#include "userserver/account/account.h"

namespace Vyperon {

namespace {

using EPlayer = CommonTheme::EPlayer;
using ESelect = CommonTheme::ESelect;

constexpr float kBarSeconds = 0.5f;
constexpr Vec3 kRestingScale(0.6f, 0.6f, 1), kPreviewScale(0.8f, 0.8f, 1);
constexpr int kOwnIndex = -1;

void FillCell(Lobby_LumoraWattingRoom_Player_Context& cell, const VyperPacket::PlayerPacket& player, int index) {
    const bool isOwn = index == kOwnIndex;
    cell.JoinRoomType = UIWorld::JoinRoomType;
    cell.Index = index;
    cell.SlotID = player.SlotID;
    cell.Name = player.Name;
    cell.HeroSkinIcon = FaceOf(player.SkinID);
    cell.IsReady = player.IsReady;
    // The own cell shows the rubies the player has, the others the price of the room.
    cell.CurrencyNums = CommonTheme::DigitalComma(isOwn ? Account::Current().Info.Ruby : UIWorld::Lobby_JoinRoomPrice);
    cell.IsUseEnemyJoin = !isOwn;
    cell.Type = isOwn ? EPlayer::Me : EPlayer::Enemy;
}

// Reads the present value through the property, so a bar goes on from where it stands. The
// property is held by reference and must outlive the tween.
Tween& Animate(const Tracked* owner, Property<float>& share, float end) {
    return Tweens::To(
        owner, [&share] { return *share; }, [&share](float value) { share = value; }, end, kBarSeconds);
}

} // namespace

Lobby_LumoraWattingRoom::Lobby_LumoraWattingRoom() : WaitingRoomWindow(UITheme_EWindow::Lobby_LumoraWattingRoom) {
    AddCommand("Exit", this, &Lobby_LumoraWattingRoom::Exit);
    AddCommand("Ready", this, &Lobby_LumoraWattingRoom::Ready);
    AddCommand("ExpressionWindow", this, &Lobby_LumoraWattingRoom::ExpressionWindow);
    ItemRoom.Resize(1);
}

void Lobby_LumoraWattingRoom::OpenInit() {
    WaitingRoom::RecordPage(RecordPageTheme::Page::WaitRoomEnter);
    WaitingRoomWindow::OpenInit();
    TimeInfo = "-";
    CanUseExpressionWindow = true;
    ItemRoom[0].RoomID = RoomID;
    ItemRoom[0].PriceIndex = UIWorld::Lobby_JoinRoomPriceIndex;
    UpdateItemExpression();
}

void Lobby_LumoraWattingRoom::AddPlayerList(const PlayerList& players) {
    // The next list is taken as the answer to Ready. The busy clock is released only if this
    // window's request is pending.
    if (std::exchange(IsRequestReady, false))
        UseBusyClock(false);

    PlayerList others = players;
    const auto own = std::ranges::find_if(others, WaitingRoom::IsOwn);
    // No own cell is kept when the list lacks the player.
    ItemPlayerMe.Resize(own == others.end() ? 0 : 1);
    if (own != others.end()) {
        FillCell(ItemPlayerMe[0], *own, kOwnIndex);
        IsReady = own->IsReady;
        others.erase(own);
    }
    const int playerCount = std::ssize(players), otherCount = std::ssize(others);
    // While there is room, one extra row stands for the open seat: two others make three rows, the
    // last marked NotJoin. A full room gets no such row.
    ItemEnemy.Resize(playerCount < kRoomCapacity ? otherCount + 1 : otherCount);
    for (int i = 0; i < otherCount; ++i)
        FillCell(ItemEnemy[i], others[i], i);
    if (playerCount < kRoomCapacity)
        ItemEnemy[otherCount].Type = EPlayer::NotJoin;

    UpdateReadyInfo(std::ranges::count(players, true, &VyperPacket::PlayerPacket::IsReady));
    ItemRoom[0].PeopleNumsInfo = fmt::format("{}/{}", playerCount, kRoomCapacity);
    ItemRoom[0].TotalCurrencyNumsInfo = WaitingRoom::Pool(playerCount).ToString();
}

void Lobby_LumoraWattingRoom::UpdateReadyInfo(int readyCount) {
    // An unchanged count starts no new tween, so the comparison comes before SetReadyCount. With a
    // FastStartMax of 4, three ready players move the bar to 0.75.
    if (readyCount != FastStartNums)
        Animate(this, FastStartNumPer, static_cast<float>(readyCount) / FastStartMax).SetEase(EaseType::InQuad);
    SetReadyCount(readyCount);
}

void Lobby_LumoraWattingRoom::OnCountDown(int time) {
    // The first positive time becomes the full length: after a first 20, a later 15 moves the bars
    // to 0.75. Until then the share is 0, which avoids dividing by zero.
    if (TimeMax <= 0) {
        TimeMax = time;
        TimePer = 1;
    }
    Time = time;
    TimeInfo = std::to_string(time);
    const float left = TimeMax > 0 ? static_cast<float>(time) / TimeMax : 0;
    Animate(this, TimePer, left);
    Animate(this, ItemRoom[0].TimePer, left);
}

void Lobby_LumoraWattingRoom::Ready() {
    if (!IsOpen || IsReadyToGameing)
        return;
    IsRequestReady = true;
    UseBusyClock(true);
    // Asks for the opposite of the last state the server reported, so the same button also takes
    // the ready back.
    LobbyClient().PlayerReady(!IsReady);
}

void Lobby_LumoraWattingRoom::Exit() {
    if (!IsOpen || !CanUseExit)
        return;
    Close();
    LobbyClient().LeaveRoom();
}

void Lobby_LumoraWattingRoom::OnEnterGameRoom() {
    // From here Ready and ExpressionWindow refuse to act, and the lowered CanUseExit stops Exit,
    // so the player cannot leave during the move.
    IsReadyToGameing = true;
    IsRequestReady = false;
    CanUseExit = false;
    ItemRoom[0].InBattle = true;
    WaitingRoom::MoveToMatch();
}

void Lobby_LumoraWattingRoom::UpdateItemExpression() {
    const auto& emoticons = UserServer::Table.Emoji.GetAllRow();
    ItemExpression.Resize(std::ssize(emoticons));
    for (int i = 0; i < ItemExpression.Count(); ++i) {
        auto& cell = ItemExpression[i];
        cell.Type = ESelect::Preview;
        cell.Index = i;
        cell.ID = emoticons[i].ID;
        cell.AnimNoneName = emoticons[i].ID + "_non";
        cell.AnimIdleName = emoticons[i].ID + "_Idle01";
        cell.Preview = [this, i] { PreviewExpression(i); };
        // Takes no index: what is sent is the emoticon under preview, not the cell pressed.
        cell.Select = [this] { SelectExpression(); };
    }
}

void Lobby_LumoraWattingRoom::ExpressionWindow() {
    if (!IsOpen || IsReadyToGameing)
        return;
    // Runs on opening and on closing, so no choice is carried over from one showing to the next.
    EndPreview();
    IsShowExpressionWindow = !IsShowExpressionWindow;
    for (int i = 0; IsShowExpressionWindow && i < ItemExpression.Count(); ++i)
        ShowExpression(i, ESelect::Preview);
}

void Lobby_LumoraWattingRoom::PreviewExpression(int index) {
    if (!IsOpen)
        return;
    // Puts the former cell back to rest first, so at most one is enlarged and looping.
    EndPreview();
    ShowExpression(index, ESelect::Selecting);
    NowUseItemExpression = index;
}

void Lobby_LumoraWattingRoom::SelectExpression() {
    if (!IsOpen || !NowUseItemExpression)
        return;
    // Sends the animation's name, not the row's ID; OnEmoticon compares with the same name on
    // arrival.
    LobbyClient().SendEmoticon(ItemExpression[*NowUseItemExpression].AnimIdleName);
    EndPreview();
}

void Lobby_LumoraWattingRoom::EndPreview() {
    if (const std::optional<int> previewed = std::exchange(NowUseItemExpression, std::nullopt))
        ShowExpression(*previewed, ESelect::Preview);
}

// A selected cell loops its idle animation at 0.8 scale; a resting one plays the other animation
// without looping at 0.6.
void Lobby_LumoraWattingRoom::ShowExpression(int index, ESelect type) {
    auto& cell = ItemExpression[index];
    const bool moves = type == ESelect::Selecting;
    cell.Type = type;
    PlayOn("Grid_Expression", index, moves ? cell.AnimIdleName : cell.AnimNoneName, moves)
        .SetLocalScale(moves ? kPreviewScale : kRestingScale);
}

void Lobby_LumoraWattingRoom::OnEmoticon(int slotID, const std::string& emoticonID) {
    // The name comes from another player.
    bool isKnown = false;
    // Only a name from the player's own table goes on to be played as an animation.
    for (const auto& cell : ItemExpression)
        isKnown |= cell.AnimIdleName == emoticonID;
    if (!isKnown)
        return;

    if (ItemPlayerMe.Count() > 0 && ItemPlayerMe[0].SlotID == slotID)
        PlayOn("Grid_Me", 0, emoticonID, false);
    for (const auto& cell : ItemEnemy)
        if (cell.Type == EPlayer::Enemy && cell.SlotID == slotID)
            PlayOn("Grid_Enemy", cell.Index, emoticonID, false);
}

// A single EmojiPreview on the window, made on first use, serves all grids. The cell's object is
// returned so that the caller can scale it.
SceneObject& Lobby_LumoraWattingRoom::PlayOn(std::string_view grid, int cell, const std::string& animation,
                                             bool isLoop) {
    SceneObject& place = MarkedObject(grid).Child(cell);
    Object().GetOrAdd<EmojiPreview>().Use(animation, place, isLoop);
    return place;
}

} // namespace Vyperon
