// Leaves that find things around the bot's head, pick one as the target, and check that it is still there.
#pragma once

#include "bots/nodes/leaf_node.h"

namespace Vyperon::Bots {

// The sequence of the values matters: KeyOf counts its rows of weights from Diamond_Big_Small, and
// a binary brain stores the bare number. New values belong at the end, with a new row of weights.
enum class EItemOrder {
    Distance,
    Distance_Descending,
    Diamond_Big_Small,
    Big_Diamond_Small,
    Big_Small_Diamond,
    Small_Big_Diamond,
    Small_Diamond_Big,
    Diamond_Small_Big
};
// Binary brains store these as numbers too. Wealth weighs a player's stake against the distance.
enum class ESnakeOrder { Distance, Distance_Descending, Wealth };

struct ItemSearchSetting {
    float Range = 0;
    EItemFilter ItemFilter{};
    VY_FIELDS(Range, ItemFilter)
};

struct PlayerSearchSetting {
    float Range = 0;
    ESnakeFilter SnakeFilter{};
    VY_FIELDS(Range, SnakeFilter)
};

// Both searches store their list even when it is empty, and then fail.
struct SearchItemNode final : LeafNode<SearchItemNode> {
    BlackboardName Name;
    ItemSearchSetting Setting;
    VY_FIELDS(Name, Setting)
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.Setting.Range, node.Setting.ItemFilter); }
    EBehaviourResult Run(IAIBot* arg, float) override;
};

struct SearchPlayerNode final : LeafNode<SearchPlayerNode> {
    // Importing a binary brain leaves this default untouched. If a JSON brain sets another name,
    // the AvoidNode that uses the list must name the same one.
    BlackboardName Name = kDefaultObstacleList;
    PlayerSearchSetting Setting;
    VY_FIELDS(Name, Setting)
    static void Stored(auto& node, auto& stream) { stream(node.Setting.Range, node.Setting.SnakeFilter); }
    EBehaviourResult Run(IAIBot* arg, float) override;
};

// Stores the candidate that comes first in an order; an unknown order takes the first of the list.
template <class Order>
struct LockTargetNode : LeafNode<LockTargetNode<Order>> {
    // CandidateList is read and Name is written.
    BlackboardName CandidateList, Name;
    // The zero value is Distance in both orders, so the nearest candidate wins by default.
    Order Setting{};
    VY_FIELDS(CandidateList, Name, Setting)
    static void Stored(auto& node, auto& stream) { stream(node.CandidateList, node.Name, node.Setting); }
    EBehaviourResult Run(IAIBot* arg, float) override;
};

struct LockItemTargetNode final : LockTargetNode<EItemOrder> {
    EBehaviourResult Run(IAIBot* arg, float deltaTime) override;
};

// Without an override, a missing CandidateList name throws BrainError here, whereas
// LockItemTargetNode fails.
struct LockPlayerTargetNode final : LockTargetNode<ESnakeOrder> {};

struct CancelLockNode final : LeafNode<CancelLockNode> {
    BlackboardName Name;
    VY_FIELDS(Name)
    static void Stored(auto& node, auto& stream) { stream(node.Name); }
    // Overwrites the target with null, which Recall cannot tell from a name never written.
    // ApproachNode throws on such a target.
    EBehaviourResult Run(IAIBot*, float) override { return Remember(Name, SimObjectPointer()); }
};

struct TrackItemNode final : LeafNode<TrackItemNode> {
    BlackboardName Name;
    // The filter is not in this list, so it is set through the binary form or by code.
    VY_FIELDS(Name)
    EItemFilter ItemFilter{};
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.ItemFilter); }
    EBehaviourResult Run(IAIBot* arg, float) override {
        // The recalled pointer is a temporary that lives until the call returns, so the raw
        // pointer stays valid during the check. It is null after CancelLockNode.
        return SuccessIf(Need(arg, "bot").CheckItemObject(Recall<SimObjectPointer>(Name).get(), ItemFilter));
    }
};

struct TrackPlayerNode final : LeafNode<TrackPlayerNode> {
    BlackboardName Name;
    VY_FIELDS(Name)
    ESnakeFilter SnakeFilter{};
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.SnakeFilter); }
    EBehaviourResult Run(IAIBot* arg, float) override {
        // As in TrackItemNode, a target that is gone from the blackboard is passed on as null.
        return SuccessIf(Need(arg, "bot").CheckSnakeObject(Recall<SimObjectPointer>(Name).get(), SnakeFilter));
    }
};

} // namespace Vyperon::Bots
