// What the leaves of a brain share, and the bot as they see it.
#pragma once

#include "bots/tree/behaviour_tree.h"
#include "bots/world/sim_object.h"

namespace Vyperon::Bots {

class IAIBot {
public:
    virtual ~IAIBot() = default;

    // Free for the bot's owner.
    std::any BotState;

    virtual int Id() const = 0;
    virtual NodePointer Brain() const = 0;
    virtual Vector3 HeadPosition() const = 0;
    virtual Vector3 Velocity() const = 0;
    virtual float Boundary() const = 0;
    virtual float MaxBoundary() const = 0;
    virtual EGamerState CurrentState() const = 0;
    virtual EGamerState RecentState() const = 0;

    // A negative range finds everything. Players are found sphere by sphere, the own included. No filter is applied.
    virtual SimObjects SearchItem(const Vector3& position, float range, EItemFilter filter) const = 0;
    virtual SimObjects SearchPlayer(const Vector3& position, float range, ESnakeFilter filter) const = 0;
    SimObjects SearchAllItems() const { return SearchItem({}, -1, EItemFilter::All); }
    SimObjects SearchAllPlayers() const { return SearchPlayer({}, -1, ESnakeFilter::All); }
    // Whether it is still in the match.
    virtual bool CheckItemObject(const ISimObject* target, EItemFilter filter) const = 0;
    virtual bool CheckSnakeObject(const ISimObject* target, ESnakeFilter filter) const = 0;

    virtual void SendDirect(float angle) = 0;
    // 0 is free, 1 a ticket, 2 the room's currency.
    virtual void SendRebirth(int cost) = 0;
    virtual void SendSkill(VyperPacket::Skill::Category skill) = 0;
};

// `Self` lists the settings of its binary form once, for reading and writing:
//     static void Stored(auto& node, auto& stream) { stream(node.Name, node.Value); }
template <class Self>
class LeafNode : public IBehaviourNode {
public:
    static void Stored(auto&, auto&) {}
    void Export(BrainWriter& writer) const override { Self::Stored(static_cast<const Self&>(*this), writer); }
    void Import(BrainReader& reader) override { Self::Stored(static_cast<Self&>(*this), reader); }

protected:
    template <class T>
    T Recall(const BlackboardName& name) const {
        return Need(BrainCache, "blackboard").template GetValue<T>(Need(name, "name"));
    }
    template <class T>
    EBehaviourResult Remember(const BlackboardName& name, T value) const {
        Need(BrainCache, "blackboard").SetValue(Need(name, "name"), std::move(value));
        return EBehaviourResult::Success;
    }
    // Null when nothing has been searched for under the name.
    const SimObjects* RecallList(const BlackboardName& name) const {
        return Need(BrainCache, "blackboard").template Peek<SimObjects>(Need(name, "name"));
    }

    auto& Need(const auto& maybe, const char* what) const {
        if (!maybe)
            throw BrainError(TypeName() + " has no " + what);
        return *maybe;
    }
};

// The binary form gives SearchPlayerNode and AvoidNode no name; they meet under this one.
inline constexpr const char* kDefaultObstacleList = "Obstacles";

} // namespace Vyperon::Bots
