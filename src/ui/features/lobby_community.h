// The community: who posted bounties on the player, the bounties collected, who to take revenge on, and who follows
// whom. Each tab reads its list when it is chosen; a row opens that player's profile.
#pragma once

#include "ui/lobby/lobby_support.h"
#include "userserver/commands/profile_commands.h"

namespace Vyperon {

struct Lobby_Community_Tag_Context : DataContext {
    VY_NESTED_ENUM(ETag, int, Wanted, Reward, Revenge, Attention);
    Property<ETag> Type{this, "Type"};
    Property<std::string> Name{this, "Name"};
    Property<bool> IsUsing{this, "IsUsing"};
    Command UseTag{this, "UseTag"};

    void Init(ETag kind);
};

// What every row has: the other player, whose profile it opens.
struct Lobby_Community_Row_Context : DataContext {
    Property<std::string> Name{this, "Name"};
    Property<bool> IsFriend{this, "IsFriend"};
    Vyperon::PlayerData PlayerData;
    Command ShowInfo{this, "ShowInfo"};
};

struct Lobby_Community_Wanted_Player_Context : Lobby_Community_Row_Context {
    Property<std::string> PostedDiamond{this, "PostedDiamond"};
    Property<std::string> RemainDiamond{this, "RemainDiamond"};

    void Init(const QueryPlayerData::Reward& reward);
};

struct Lobby_Community_Reward_Player_Context : Lobby_Community_Row_Context {
    Property<std::string> Time{this, "Time"};
    Property<std::string> Amount{this, "Amount"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<CommonTheme::ECurrency> CurrencyType{this, "CurrencyType"};

    void Init(const QueryPlayerData::GetpostRewardRecord& record);
};

struct Lobby_Community_Player_Context : Lobby_Community_Row_Context {
    Property<CommonTheme::ECurrency> CurrencyType{this, "CurrencyType"};
    Property<std::string> Time{this, "Time"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<std::string> Amount{this, "Amount"};

    void Init(CommonTheme::ECurrency currency, const QueryPlayerData::RevengeList& record);
};

struct Lobby_Community_Attention_Player_Context : Lobby_Community_Row_Context {
    Property<std::string> Time{this, "Time"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<std::string> Amount{this, "Amount"};
    Property<EEventStatus> AttentionStatus{this, "AttentionStatus"};
    // The time, and who follows whom.
    Property<std::string> TimeInfo{this, "TimeInfo"};

    void Init(const InteractionEvents& event);
};

struct Lobby_Community_Context : DataContext {
    using ETag = Lobby_Community_Tag_Context::ETag;
    VY_NESTED_ENUM(ETitleStytle, int, Top, Bottom);

    Property<ETag> Tag{this, "Tag"};
    Nested<Lobby_Community_Tag_Context> NowUseTag{this, "NowUseTag"};
    Property<ETitleStytle> TitleStytle{this, "TitleStytle"};
    Property<std::string> WhoPostMeRewardTotal{this, "WhoPostMeRewardTotal"};
    Property<std::string> WantedLevel{this, "WantedLevel"};
    // A list that was never read shows no empty state.
    Property<bool> IsHaveWantedList{this, "IsHaveWantedList", true};
    Property<bool> IsHaveRewardList{this, "IsHaveRewardList", true};
    Property<bool> IsHaveRevengeList{this, "IsHaveRevengeList", true};
    Property<bool> IsHaveAttentionList{this, "IsHaveAttentionList", true};
    Property<bool> IsShowTag{this, "IsShowTag"};
    Collection<Lobby_Community_Tag_Context> ItemTopTag{this, "ItemTopTag"};
    Collection<Lobby_Community_Tag_Context> ItemBottomTag{this, "ItemBottomTag"};
    Collection<Lobby_Community_Wanted_Player_Context> ItemWantedList{this, "ItemWantedList"};
    Collection<Lobby_Community_Reward_Player_Context> ItemRewardList{this, "ItemRewardList"};
    Collection<Lobby_Community_Player_Context> ItemRevengeList{this, "ItemRevengeList"};
    Collection<Lobby_Community_Attention_Player_Context> ItemAttentionList{this, "ItemAttentionList"};
};

class Lobby_Community final : public FrontDialog<Lobby_Community_Context> {
public:
    using ETag = Lobby_Community_Context::ETag;

    // The tabs of the two strips. Only the follow list is offered.
    static constexpr std::array<ETag, 0> List_TagTop{};
    static constexpr std::array List_TagBottom{ETag::Attention};

    Lobby_Community() : FrontDialog(UITheme_EWindow::Lobby_Community) {
        AddCommand("ReShowTag", this, &Lobby_Community::ReShowTag);
    }

    void UseTag(Lobby_Community_Tag_Context& tab);
    void InitWindowData(ETag kind);
    // From the events that the account holds, whether or not the window is open.
    void RefreshAttList();
    void ShowInfo(const PlayerData& playerData);
    void ReShowTag();
    // One for each digit past the third, and at least 1.
    static std::string processWantedLv(int total);

private:
    void OpenInit() override;
    void CreateTag();
    void QueryList(ETag kind);
    template <class Row, class Record, class... Leading>
    void Fill(Collection<Row>& rows, const std::vector<Record>& records, Leading... leading);
    void UpdateIsHaveWantedList() { IsHaveWantedList = ItemWantedList.Count() > 0; }
    void UpdateIsHaveRewardList() { IsHaveRewardList = ItemRewardList.Count() > 0; }
    void UpdateIsHaveRevengeList() { IsHaveRevengeList = ItemRevengeList.Count() > 0; }
    void UpdateIsHaveAttentionList() { IsHaveAttentionList = ItemAttentionList.Count() > 0; }
};

} // namespace Vyperon
