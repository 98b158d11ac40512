// The rank lists, by what is ranked and over which period, with the signed-in player's own place. A row opens that
// player's profile.
#pragma once

#include "ui/lobby/lobby_support.h"
#include "userserver/commands/profile_commands.h"

namespace Vyperon {

using Values::ESortMode;

struct Lobby_Leaderboard_Player_Context : DataContext {
    Property<ERankMode> Type{this, "Type"};
    Property<CommonTheme::ERank> Rank{this, "Rank"};
    Property<std::string> Ranking{this, "Ranking"};
    Property<std::string> SkinIcon{this, "SkinIcon"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Score{this, "Score"};
    Property<bool> IsMe{this, "IsMe"};
    Command ShowPlayerMeInfo{this, "ShowPlayerMeInfo"};
    Command ShowOtherPlayerInfo{this, "ShowOtherPlayerInfo"};

    void Init(ERankMode mode, const QueryLeaderBoard::Rank& rank);
    // The own place is written short, and shows the account's face and name.
    void InitMine(ERankMode mode, const QueryLeaderBoard::Rank& rank);
};

struct Lobby_Leaderboard_RankModeTag_Context : DataContext {
    Property<ERankMode> Type{this, "Type"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Desc{this, "Desc"};
    Property<bool> IsUsing{this, "IsUsing"};
    Command UseTag{this, "UseTag"};

    void Init(ERankMode mode);
};

struct Lobby_Leaderboard_TimeModeTag_Context : DataContext {
    Property<ETimeMode> Type{this, "Type"};
    Property<std::string> Name{this, "Name"};
    Property<bool> IsUsing{this, "IsUsing"};
    Command UseTag{this, "UseTag"};

    void Init(ETimeMode mode);
};

struct Lobby_Leaderboard_Context : DataContext {
    VY_NESTED_ENUM(EStatus, int, Loading, NoHave, Have);

    Property<ERankMode> RankMode{this, "RankMode"};
    Property<ETimeMode> TimeMode{this, "TimeMode"};
    Property<ESortMode> SortMode{this, "SortMode"};
    Property<EStatus> Status{this, "Status"};
    Nested<Lobby_Leaderboard_RankModeTag_Context> NowUseRankModeTag{this, "NowUseRankModeTag"};
    Nested<Lobby_Leaderboard_TimeModeTag_Context> NowUseTimeModeTag{this, "NowUseTimeModeTag"};
    Property<bool> IsShowTag{this, "IsShowTag"};
    Collection<Lobby_Leaderboard_RankModeTag_Context> ItemRankModeTag{this, "ItemRankModeTag"};
    Collection<Lobby_Leaderboard_TimeModeTag_Context> ItemTimeModeTag{this, "ItemTimeModeTag"};
    Collection<Lobby_Leaderboard_Player_Context> ItemPlayerList{this, "ItemPlayerList"};
    // The signed-in player alone.
    Collection<Lobby_Leaderboard_Player_Context> ItemPlayer{this, "ItemPlayer"};
};

class Lobby_Leaderboard final : public FrontDialog<Lobby_Leaderboard_Context> {
public:
    static constexpr std::array kTimeModes{ETimeMode::Total, ETimeMode::Monthly, ETimeMode::Weekly, ETimeMode::Daily};

    Lobby_Leaderboard();

    void UseRankModeTag(int index, bool isUpdatePlayerList);
    void UseTimeModeTag(int index, bool isUpdatePlayerList = true);
    void RequestPlayerList();
    void Refresh();
    void ReShowTag();
    void ShowPlayerMeInfo();
    void ShowOtherPlayerInfo(const std::string& name);

private:
    void OpenInit() override;
    void CreateRankModeTag();
    void CreateTimeModeTag();
    template <class Row>
    void WireRow(Row& row);
};

} // namespace Vyperon
