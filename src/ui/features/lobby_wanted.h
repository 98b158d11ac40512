// Posting a bounty on another player, at one of five levels that each cost their diamonds.
#pragma once

#include "ui/lobby/lobby_support.h"
#include "userserver/commands/reward_commands.h"

namespace Vyperon {

struct Lobby_Wanted_Item_Context : DataContext {
    Property<EPostRewardLevel> PostRewardLevel{this, "PostRewardLevel"};
    Property<std::string> RewardAmount{this, "RewardAmount"};
    // Highlighted as the level to post.
    Property<bool> IsUse{this, "IsUse"};
    Property<bool> IsEnoughAmount{this, "IsEnoughAmount"};
    Command ChoiceRewardLevel{this, "ChoiceRewardLevel"};

    void Init(EPostRewardLevel level);
};

struct Lobby_Wanted_Context : DataContext {
    Property<std::string> WantedName{this, "WantedName"};
    Property<std::string> Diamond{this, "Diamond"};
    Nested<Lobby_Wanted_Item_Context> NowUseWanted{this, "NowUseWanted"};
    Property<EPostRewardLevel> PostRewardLevel{this, "PostRewardLevel"};
    Collection<Lobby_Wanted_Item_Context> ItemWanted{this, "ItemWanted"};

    void Init();
};

class Lobby_Wanted final : public FrontDialog<Lobby_Wanted_Context> {
public:
    // The levels offered, dearest first.
    static constexpr std::array rewardLevelList{EPostRewardLevel::God, EPostRewardLevel::Dragon,
                                                EPostRewardLevel::Ghost, EPostRewardLevel::Tiger,
                                                EPostRewardLevel::Wolf};
    Lobby_Wanted();

    void Show_Lobby_Wanted(const std::string& name);
    // A second tap on the chosen level takes the choice back.
    void ChoiceRewardLevel(int index);
    void PostReward();

private:
    void OpenInit() override;
    void CreateItem();
};

} // namespace Vyperon
