/*
 * Fills the two windows that end a match from the statistics board, the own snake and the result
 * packet, and leads the player out again. ResultWindow, their shared base, starts either a
 * one-time tip or a count-down; when the count-down runs out, OnCountedDown takes the same road as
 * the window's own way back. Opening copies the board into the rows, so later changes to it do not
 * reach them. The rewards come by a notice of their own, apart from the opening.
 */
#include "ui/match/game_play_results.h"

#include "engine/core/log.h"
#include "foundation/tables/tables.h"
#include "foundation/text/term_store.h"
#include "match/snake/dudav_izave.h"
#include "match/world/match_notices.h"
#include "match/world/score_and_environment.h"
#include "match/world/snake_manager.h"
#include "network/gameserver/game_server.h"
#include "network/packets/records.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/process_theme.h"
#include "ui/framework/record_page_theme.h"
#include "ui/framework/ui_const.h"
#include "ui/match/hud_support.h"
#include "userserver/account/account.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {
namespace {

using LocalizationLgg::GetText;
using Board = GamePlayStatistics::leaderBoard;

// Gives an empty list while there are no statistics, so callers need no null check. Otherwise the
// reference leads into the live board and is meant for use at once.
const std::vector<Board>& Rows() {
    static const std::vector<Board> none;
    return GamePlayStatistics::_ ? GamePlayStatistics::_->currentLeaderBoardList : none;
}

// Ranks count from 1, so rank 2 is index 1. Rank 0, an own snake that is not listed, gives null,
// as does a rank past the end.
const Board* RowAt(int rank) {
    return rank >= 1 && rank <= std::ssize(Rows()) ? &Rows()[rank - 1] : nullptr;
}

void RecordPage(RecordPageTheme::Page page) {
    if (const auto record = UIWorld::RecordPageTheme())
        record->RecordPage(page);
}

// An id of neither table is a picture's name. One that its table lacks shows no picture.
std::string IconOf(const std::string& id) {
    try {
        switch (CommonTheme::GetTable_EquipOrProp(id)) {
        case CommonTheme::EItem::Equip:
            return UserServer::Table.Equip.GetByID(id).Icon;
        case CommonTheme::EItem::Prop:
            return UserServer::Table.Prop.GetByID(id).Icon;
        default:
            return id;
        }
    } catch (const std::invalid_argument& error) {
        Log::Error("The reward {} has no icon: {}", id, error.what());
        return "";
    }
}

} // namespace

template <class Context>
std::string ResultWindow<Context>::Caption() const {
    return GetText(captionTerm_);
}

template <class Context>
void ResultWindow<Context>::StartCountDownOrTip() {
    SaveTheme::PlayNums = SaveTheme::PlayNums() + 1;
    if (SaveTheme::NeedUse_GamePlay_LeaderBoard_Teach01() == "true") {
        // Cleared as soon as the tip is due, so the next result starts the count-down. This time
        // none is started, and the window stays until the player chooses.
        SaveTheme::NeedUse_GamePlay_LeaderBoard_Teach01 = "";
        this->RestartInvoke("UseTeach", kTipSeconds, [] {
            ProcessTheme::UseTeach("GamePlay_LeaderBoard_001", Common_Teach::TeachGroup::Lobby01);
        });
        return;
    }
    // The first tick comes after 2 s and shows 20, then one follows each second: 0 is shown at 22
    // s, and at 23 s the value falls to -1 and OnCountedDown runs.
    Timer_Back = kCountDownStart;
    CancelBackTimer();
    this->CallRepeating("UpdateBackTimer", kFirstTickSeconds, 1, [this] { UpdateBackTimer(); });
}

template <class Context>
void ResultWindow<Context>::UpdateBackTimer() {
    if (--Timer_Back < 0) {
        CancelBackTimer();
        OnCountedDown();
    } else {
        SetCaption(fmt::format("{} ({})", Caption(), Timer_Back));
    }
}

template <class Context>
void ResultWindow<Context>::TryPlayAgain() {
    // Stopped first, or the count-down could still lead to the room list after the player has
    // asked for another match.
    CancelBackTimer();
    MatchExits::PlayAgain(OwnRank() == 1);
}

void GamePlay_Settlement_Player_Context::Init(EPlayer type, int rank, const Board& data) {
    Type = type;
    RoomType = UIWorld::JoinRoomType;
    Rank = rank;
    RankInfo = CommonTheme::GetRankInfo(rank);
    Avatar = FaceOf(data.skinName);
    Name = data.nickname;
    CurrencyIcon = ImageConst::GetCurrencyIcon(UIWorld::JoinRoomType);
    CurrencyNums = CommonTheme::DigitalConversion(data.diamond);
    CentralPoolNums = CommonTheme::DigitalConversion(DudavIzaveScoreManager::ServerBounce);
    IsTopThree = rank >= 1 && rank <= 3;
}

void GamePlay_Settlement_Prop_Context::Init(const std::string& id, int nums) {
    ID = id;
    Icon = IconOf(id);
    IsShowAddIcon = false;
    UpdateNums(nums);
}

// The number and its text change together here, so that they cannot drift apart.
void GamePlay_Settlement_Prop_Context::UpdateNums(int nums) {
    Num = nums;
    NumInfo = "x" + std::to_string(nums);
}

void GamePlay_Settlement_Achievement_Context::Init() {
    Icon = ImageConst::GetAchievementIcon(UIWorld::JoinRoomType);
    Lv = 1;
    Exp = 0;
    ExpMax = 100;
    ExpPer = 0;
    AddExp = 0;
    ExpInfo = "EXP+0";
    // Runs AddExp from 0 to ExpMax, and derives the text and the bar from each step: at 50 of 100
    // they are "EXP+50" and 0.5. The max keeps the division from meeting a zero, and the casts
    // keep it from rounding down to whole numbers.
    Tweens::To(
        &ContextLife(), [this] { return *AddExp; },
        [this](int value) {
            AddExp = value;
            ExpInfo = "EXP+" + std::to_string(value);
            ExpPer = static_cast<float>(Exp + value) / static_cast<float>(std::max(1, *ExpMax));
        },
        *ExpMax, kFillSeconds);
}

GamePlay_Settlement::GamePlay_Settlement()
    : ResultWindow(UITheme_EWindow::GamePlay_Settlement, "GamePlay_Settlement_002") {
    AddCommand("Back", this, &GamePlay_Settlement::Back);
    AddCommand("BackLobby", this, &GamePlay_Settlement::BackLobby);
    AddCommand("ContinueGame", this, &GamePlay_Settlement::ContinueGame);
}

void GamePlay_Settlement::AddAction() {
    MatchNotices::ResultArrived.Add(this, &GamePlay_Settlement::UpdateItemProp);
}

// Leaves ItemProp alone, since the result may have filled it before the window opened, and
// clearing it here would lose the rewards.
void GamePlay_Settlement::OpenInit() {
    const int rank = OwnRank();
    Sponsor = "X0";
    Wanted = "X0";
    BackInfo = Caption();
    IsWin = rank == 1;
    CanUseGift = false;

    ItemMe.Resize(1);
    if (const Board* own = RowAt(rank))
        ItemMe[0].Init(CommonTheme::EPlayer::Me, rank, *own);
    ItemEnemy.Clear();
    // Fresh rows start as NotJoin and stay so when the board is short. With own rank 2 on a board
    // of four, places 1, 3 and 4 fill the first three rows, and the last two remain NotJoin.
    ItemEnemy.Resize(GamePlay_Settlement_Context::kOtherRows);
    int row = 0;
    for (int place = 1; place <= std::ssize(Rows()) && row < ItemEnemy.Count(); ++place)
        if (place != rank)
            ItemEnemy[row++].Init(CommonTheme::EPlayer::Enemy, place, Rows()[place - 1]);
    ItemAchievement.Resize(1);
    ItemAchievement[0].Init();
    StartCountDownOrTip();
}

// Builds the rewards anew from each result: first the prize for the top rank, then what the packet
// lists for the own slot. The first depends on the rank the statistics hold when the packet
// arrives.
void GamePlay_Settlement::UpdateItemProp(const VyperPacket::GameResultPacket& result) {
    ItemProp.Clear();
    if (OwnRank() == 1 && !result.TopRankItemID.empty())
        AddProp(result.TopRankItemID, result.TopRankItemNum);
    const int own = World::GameServer() ? World::GameServer()->SelfSlot() : -1;
    for (const auto& gamer : result.Gamers)
        if (gamer && gamer->Slot == own) {
            if (!gamer->ItemID.empty())
                AddProp(gamer->ItemID, gamer->ItemNum);
            break;
        }
}

// Merges rewards of the same id: a top prize of 5 and an own reward of 3 of one item make a single
// row "x8".
void GamePlay_Settlement::AddProp(const std::string& id, int amount) {
    for (GamePlay_Settlement_Prop_Context& row : ItemProp)
        if (row.ID == id)
            return row.UpdateNums(row.Num + amount);
    ItemProp.Add().Init(id, amount);
}

void GamePlay_Settlement::RecordReturn() const {
    RecordPage(OwnRank() == 1 ? RecordPageTheme::Page::ReturnWin : RecordPageTheme::Page::ReturnLose);
}

void GamePlay_Settlement::Back() {
    if (!IsOpen)
        return;
    // The count-down must not fire a second exit once this one is under way.
    CancelBackTimer();
    RecordReturn();
    MatchExits::ToRoomList();
}

// Unlike Back, this leaves the room itself and then loads the lobby scene. The queued view has to
// be cleared before the scene moves.
void GamePlay_Settlement::BackLobby() {
    if (!IsOpen)
        return;
    CancelBackTimer();
    RecordReturn();
    MatchExits::LeaveRoom();
    // The lobby's main view, and not a room list that an earlier road queued and the lobby never took.
    UIWorld::NextOpenUI.clear();
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

void GamePlay_Settlement::ContinueGame() {
    if (IsOpen)
        TryPlayAgain();
}

GamePlay_LeaderBoard::GamePlay_LeaderBoard()
    : ResultWindow(UITheme_EWindow::GamePlay_LeaderBoard, "GamePlay_LeaderBoard_002") {
    AddCommand("BackLobby", this, &GamePlay_LeaderBoard::BackLobby);
    AddCommand("ContinueGame", this, &GamePlay_LeaderBoard::ContinueGame);
}

void GamePlay_LeaderBoard::OpenInit() {
    using ERank = ERankType;
    const auto rankType = [](int place) {
        return place == 1 ? ERank::First : place == 2 ? ERank::Second : place == 3 ? ERank::Third : ERank::Other;
    };
    const int rank = OwnRank();
    const int pot = DudavIzaveScoreManager::ServerBounce;
    const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    // Taken from the own snake and not from the board, so it is 0 when that snake is gone.
    const int diamonds = own ? own->playerDiamond : 0;

    JoinRoomType = UIWorld::JoinRoomType;
    Avatar = FaceOf(Account::Current().Snake.Skin.EquipID);
    Rank = std::to_string(rank);
    BackLobbyRemainInfo = Caption();
    RankType = rankType(rank);
    // The pot is shown only to a first place that also carries diamonds; the loop below applies
    // the same rule to the others.
    HaveCurrencyType = diamonds > 0 && rank == 1 && pot > 0 ? EHaveCurrencyType::MyAndCenter : EHaveCurrencyType::My;

    ItemOtherPlayer.Clear();
    // Picks three of the top four besides the own place: own rank 2 gives 1, 3 and 4, own rank 6
    // gives 1, 2 and 3. A place the board lacks still counts as one of the three, so nobody
    // further down takes its spot.
    for (int place = 1, shown = 0; place <= 4 && shown < 3; ++place) {
        if (place == rank)
            continue;
        ++shown;
        const Board* row = RowAt(place);
        if (!row) {
            Log::Debug("The result board has no place {}.", place);
            continue;
        }
        auto& other = ItemOtherPlayer.Add();
        other.RankType = rankType(place);
        other.HaveCurrencyType =
            place == 1 && row->diamond > 0 && pot > 0 ? EHaveCurrencyType::MyAndCenter : EHaveCurrencyType::My;
        other.JoinRoomType = UIWorld::JoinRoomType;
        other.Avatar = FaceOf(row->skinName);
        other.Currency = std::to_string(row->diamond);
        other.CentralCurrency = "+" + std::to_string(pot);
        other.Name = row->nickname;
    }
    // The tween's functions outlive this call. They refer to the property passed in, not to a
    // local, while the end value is handed over by copy.
    const auto countUp = [this](Property<int>& shown, int end, float delay) {
        shown = 0;
        Tweens::To(
            &ContextLife(), [&shown] { return *shown; }, [&shown](int value) { shown = value; }, end, kCountSeconds)
            .SetEase(EaseType::OutQuad)
            .SetDelay(delay);
    };
    countUp(Currency, diamonds, kCurrencyDelay);
    countUp(CentralCurrency, pot, kPotDelay);
    StartCountDownOrTip();
}

// Despite its name this leads to the room list. The top three are recorded as a win here, whereas
// the settlement counts only the first place.
void GamePlay_LeaderBoard::BackLobby() {
    if (!IsOpen)
        return;
    CancelBackTimer();
    RecordPage(OwnRank() >= 1 && OwnRank() <= 3 ? RecordPageTheme::Page::ReturnWin : RecordPageTheme::Page::ReturnLose);
    MatchExits::ToRoomList();
}

void GamePlay_LeaderBoard::ContinueGame() {
    if (IsOpen)
        TryPlayAgain();
}

// The template's methods are defined in this source file, so each context needs its instantiation
// here; a further result window without one would fail to link.
template class ResultWindow<GamePlay_Settlement_Context>;
template class ResultWindow<GamePlay_LeaderBoard_Context>;

} // namespace Vyperon
