// The rewards that come with time: the daily and the night one, the pass's diamonds, and two on activity days.
#pragma once

#include "foundation/tables/reward_tables.h"
#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct Lobby_Bouns_Reward_Reward_Context : DataContext {
    Property<std::string> ID{this, "ID"};
    // The rarity's frame.
    Property<std::string> BG{this, "BG"};
    Property<std::string> Icon{this, "Icon"};
    Property<std::string> NumInfo{this, "NumInfo"};
};

struct Lobby_Bouns_Reward_Context : DataContext {
    VY_NESTED_ENUM(ERewardType, int, Daily, Night, Ticket, Activity, Activity2);

    Property<ERewardType> Type{this, "Type"};
    Property<CommonTheme::EReceiveType> ReceiveStatus{this, "ReceiveStatus"};
    // The pass's line, with colour markup.
    Property<std::string> Info{this, "Info"};
    Property<std::string> Diamond{this, "Diamond"};
    Property<std::string> TimeInfo{this, "TimeInfo"};
    // Off for an activity row outside its days.
    Property<bool> CanUse{this, "CanUse"};
    Collection<Lobby_Bouns_Reward_Reward_Context> ItemReward{this, "ItemReward"};
    Command ReceiveReward{this, "ReceiveReward"}, BuyTicket{this, "BuyTicket"};

    // Fills the row from the account.
    void Init(ERewardType type);

private:
    void InitTicket();
    // The cells of the items that a reward row of the tables gives.
    void ShowItems(const RewardRow& reward);
};

struct Lobby_Bouns_Context : DataContext {
    // One for each type, in that order.
    Collection<Lobby_Bouns_Reward_Context> ItemReward{this, "ItemReward"};
};

class Lobby_Bouns final : public FrontDialog<Lobby_Bouns_Context> {
public:
    using ERewardType = Lobby_Bouns_Reward_Context::ERewardType;

    Lobby_Bouns();

    // Whether the lobby's badge is lit.
    static bool GetIsHaveBouns();
    void ReceiveReward(ERewardType type);
    void BuyTicket();

private:
    void OpenInit() override;
    void CreateAllReward();
};

} // namespace Vyperon
