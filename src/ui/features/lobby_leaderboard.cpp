/*
 * Shows a leaderboard chosen by two strips of tabs, one for what is ranked and one for the period.
 * The chosen tabs set RankMode and TimeMode, and RequestPlayerList sends both in one query. Its
 * answer fills the list and a separate row for the player's own place, then sets the status to
 * Have or NoHave. A row's commands open the player's own profile, or ask for another player's data
 * by name and show that.
 */
#include "ui/features/lobby_leaderboard.h"

#include "ui/features/lobby_personal_information.h"
#include "ui/features/social_support.h"
#include "ui/framework/scene_managers.h"
#include "userserver/session/event_info.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

namespace {

using EStatus = Lobby_Leaderboard_Context::EStatus;

// The own place from here on is written short.
constexpr int kFirstUncountedRank = 1000;

// The text keys of a tab's name and description, found by mode and not by position, so the order
// here is free.
struct RankModeTerms {
    ERankMode mode;
    const char *name, *desc;
};
constexpr RankModeTerms kRankModeTerms[] = {
    {ERankMode::Diamond, "Lobby_Leaderboard_005", "Lobby_Leaderboard_Desc_005"},
    {ERankMode::Ruby, "Lobby_Leaderboard_011", "Lobby_Leaderboard_Desc_011"},
    {ERankMode::Event, "Lobby_Leaderboard_010", "Lobby_Leaderboard_Desc_010"},
    {ERankMode::SumKillNums, "Lobby_Leaderboard_006", "Lobby_Leaderboard_Desc_006"},
    {ERankMode::SurvivalTime, "Lobby_Leaderboard_008", "Lobby_Leaderboard_Desc_008"},
};

// The event board is offered only while its notice is active. It goes last so that the other tabs
// keep their indexes, and Diamond stays at 0, the tab that OpenInit chooses.
std::vector<ERankMode> RankModes() {
    std::vector<ERankMode> modes{ERankMode::Diamond, ERankMode::Ruby, ERankMode::SumKillNums, ERankMode::SurvivalTime};
    if (World::EventInfo().NoticeOnActive)
        modes.push_back(ERankMode::Event);
    return modes;
}

} // namespace

void Lobby_Leaderboard_Player_Context::Init(ERankMode mode, const QueryLeaderBoard::Rank& rank) {
    Ranking = std::to_string(rank.mRank);
    Type = mode;
    Rank = CommonTheme::GetRank(rank.mRank);
    SkinIcon = FaceOf(rank.mEquipID);
    Name = rank.mName;
    Score = CommonTheme::DigitalComma(rank.mScore);
    // Players are matched by name, as the account's name is what there is to compare with.
    IsMe = rank.mName == Account::Current().Info.Name;
}

// Init comes first because the lines after it replace some of what it sets. A place of 999 is
// written as it is, 1000 becomes 999+, and 0 or less becomes a dash. Name and skin come from the
// account, not from the answer.
void Lobby_Leaderboard_Player_Context::InitMine(ERankMode mode, const QueryLeaderBoard::Rank& rank) {
    Init(mode, rank);
    Ranking = rank.mRank >= kFirstUncountedRank ? "999+" : rank.mRank <= 0 ? "-" : std::to_string(rank.mRank);
    SkinIcon = FaceOf(Account::Current().Snake.Skin.EquipID);
    Name = Account::Current().Info.Name;
    IsMe = true;
}

void Lobby_Leaderboard_RankModeTag_Context::Init(ERankMode mode) {
    Type = mode;
    IsUsing = false;
    // A mode that is not in the table leaves the name and description as they were.
    for (const RankModeTerms& terms : kRankModeTerms)
        if (terms.mode == mode) {
            Name = GetText(terms.name);
            Desc = GetText(terms.desc);
        }
}

void Lobby_Leaderboard_TimeModeTag_Context::Init(ETimeMode mode) {
    static constexpr const char* kNames[] = {"Lobby_Leaderboard_001", "Lobby_Leaderboard_002", "Lobby_Leaderboard_003",
                                             "Lobby_Leaderboard_004"};
    Type = mode;
    IsUsing = false;
    // The names start at Daily, so the index is the mode's value less 1. That fits only while
    // Daily is 1 and the modes up to Total follow one another; a mode outside the range keeps its
    // old name.
    if (mode >= ETimeMode::Daily && mode <= ETimeMode::Total)
        Name = GetText(kNames[static_cast<int>(mode) - 1]);
}

Lobby_Leaderboard::Lobby_Leaderboard() : FrontDialog(UITheme_EWindow::Lobby_Leaderboard) {
    AddCommand("Refresh", this, &Lobby_Leaderboard::Refresh);
    AddCommand("ReShowTag", this, &Lobby_Leaderboard::ReShowTag);
}

void Lobby_Leaderboard::OpenInit() {
    SortMode = ESortMode::desc;
    CreateRankModeTag();
    // Both first tabs are chosen without a query, since each choice would otherwise send one, the
    // first before TimeMode was set. The single request below then goes out with both modes ready.
    UseRankModeTag(0, false);
    CreateTimeModeTag();
    UseTimeModeTag(0, false);
    RequestPlayerList();
    ReShowTag();
}

void Lobby_Leaderboard::CreateRankModeTag() {
    const std::vector<ERankMode> modes = RankModes();
    ItemRankModeTag.Resize(std::ssize(modes));
    for (int index = 0; index < std::ssize(modes); ++index) {
        ItemRankModeTag[index].Init(modes[index]);
        ItemRankModeTag[index].UseTag = [this, index] { UseRankModeTag(index, true); };
    }
}

void Lobby_Leaderboard::CreateTimeModeTag() {
    ItemTimeModeTag.Resize(std::ssize(kTimeModes));
    for (int index = 0; index < std::ssize(kTimeModes); ++index) {
        ItemTimeModeTag[index].Init(kTimeModes[index]);
        ItemTimeModeTag[index].UseTag = [this, index] { UseTimeModeTag(index); };
    }
}

void Lobby_Leaderboard::UseRankModeTag(int index, bool isUpdatePlayerList) {
    // The strip's length varies with the event tab, so the index is checked against the rows that
    // exist now.
    if (!IsOpen || index < 0 || index >= ItemRankModeTag.Count())
        return;
    RankMode = *ChooseTag(NowUseRankModeTag, ItemRankModeTag, index).Type;
    if (isUpdatePlayerList)
        RequestPlayerList();
}

void Lobby_Leaderboard::UseTimeModeTag(int index, bool isUpdatePlayerList) {
    if (!IsOpen || index < 0 || index >= ItemTimeModeTag.Count())
        return;
    TimeMode = *ChooseTag(NowUseTimeModeTag, ItemTimeModeTag, index).Type;
    if (isUpdatePlayerList)
        RequestPlayerList();
}

template <class Row>
void Lobby_Leaderboard::WireRow(Row& row) {
    // Call this only after Init or InitMine: the second command keeps a copy of the name as it is
    // at this moment, and that name is what the profile query asks for.
    row.ShowPlayerMeInfo = [this] { ShowPlayerMeInfo(); };
    row.ShowOtherPlayerInfo = [this, name = *row.Name] { ShowOtherPlayerInfo(name); };
}

// A list that cannot be read stays Loading, over the rows that were shown.
void Lobby_Leaderboard::RequestPlayerList() {
    Status = EStatus::Loading;
    RunCommand(
        QueryLeaderBoard{{}, RankMode, TimeMode},
        [this](const QueryLeaderBoard::Result& result) {
            ItemPlayerList.Resize(std::ssize(result.PlayerDatas));
            for (int index = 0; index < std::ssize(result.PlayerDatas); ++index) {
                ItemPlayerList[index].Init(RankMode, result.PlayerDatas[index]);
                WireRow(ItemPlayerList[index]);
            }
            // The player's own row is a collection of one, filled even when the list is empty. It
            // does not count for the status below, which looks at the list alone.
            ItemPlayer.Resize(1);
            ItemPlayer[0].InitMine(RankMode, result.My);
            WireRow(ItemPlayer[0]);
            Status = ItemPlayerList.Count() == 0 ? EStatus::NoHave : EStatus::Have;
        },
        [](ECode code, const std::string& message) {
            LogRequestFail("QueryLeaderBoard", code, message);
            Log::Info("{}", message);
        });
}

void Lobby_Leaderboard::Refresh() {
    if (IsOpen)
        RequestPlayerList();
}

void Lobby_Leaderboard::ReShowTag() {
    // Goes through false so that setting true is a change each time.
    IsShowTag = false;
    IsShowTag = true;
}

void Lobby_Leaderboard::ShowPlayerMeInfo() {
    Model().UseWindow(UITheme_EWindow::Lobby_PersonalInformation);
}

void Lobby_Leaderboard::ShowOtherPlayerInfo(const std::string& name) {
    // A row holds no profile data, so it is asked for when the row is pressed. Unlike a failed
    // list, a failure here is also shown to the player.
    RunCommand(
        QueryLeaderBoard_PlayerData{{}, name},
        [this](const QueryLeaderBoard_PlayerData::Result& result) {
            Model().Lobby_PersonalInformation().ShowOtherPlayerData(result.PlayerData);
        },
        [](ECode code, const std::string& message) {
            LogRequestFail("QueryLeaderBoard_PlayerData", code, message);
            CommonTheme::ConfirmWindow(message);
        });
}

} // namespace Vyperon
