// Leaves that test and change blackboard values, watch the own snake's state, and send rebirths and skills.
// A missing value reads as 0 or false.
#pragma once

#include "bots/nodes/leaf_node.h"

namespace Vyperon::Bots {

// CheckNumberNode uses these values as indexes into its outcomes, so the two orders must stay the
// same.
enum class ECompareLogicType { Less, Greater, Equal, LessAndEqual, GreaterAndEqual };
enum class EModifyLogicType { Minus, Plus, Multiply, Divide };
enum class DistributionType { Uniform, Gaussian };
enum class RandomValueType { Integer, Float };

template <class Self, class T>
struct CheckNumberNode : LeafNode<Self> {
    BlackboardName Name;
    T Value{};
    ECompareLogicType CompareType{};
    // Lists the settings for a binary stream in a fixed order. Node and stream are both templates,
    // so the one list can serve reading and writing. Reordering it changes the form of stored
    // brains.
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.Value, node.CompareType); }

    EBehaviourResult Run(IAIBot*, float) override {
        const T stored = this->template Recall<T>(Name);
        // All five answers are worked out, and CompareType picks one. With 3 stored and a Value of
        // 5 they are true, false, false, true, false, so LessAndEqual, index 3, succeeds. A number
        // outside the enum, which a file may hold, fails instead of reading past the array. Floats
        // are compared exactly.
        const bool outcomes[] = {(stored < Value), (stored > Value), stored == Value, stored <= Value, stored >= Value};
        const auto type = static_cast<std::size_t>(CompareType);
        return SuccessIf(type < std::size(outcomes) && outcomes[type]);
    }
};

struct CheckFloatNode final : CheckNumberNode<CheckFloatNode, float> {
    VY_FIELDS(Name, Value, CompareType)
};

struct CheckIntNode final : CheckNumberNode<CheckIntNode, int> {
    VY_FIELDS(Name, Value)
};

struct CheckFlagNode final : LeafNode<CheckFlagNode> {
    BlackboardName Name;
    bool Value = false;
    VY_FIELDS(Name, Value)
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.Value); }
    // A flag that was never set reads as false, so a check for false succeeds on it.
    EBehaviourResult Run(IAIBot*, float) override { return SuccessIf(Recall<bool>(Name) == Value); }
};

struct SetFlagNode final : LeafNode<SetFlagNode> {
    BlackboardName Name;
    bool Flag = false;
    VY_FIELDS(Name, Flag)
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.Flag); }
    EBehaviourResult Run(IAIBot*, float) override { return Remember(Name, Flag); }
};

struct SetFloatNode final : LeafNode<SetFloatNode> {
    BlackboardName Name;
    float Value = 0;
    VY_FIELDS(Name, Value)
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.Value); }
    EBehaviourResult Run(IAIBot*, float) override { return Remember(Name, Value); }
};

struct SetIntNode final : LeafNode<SetIntNode> {
    // JSON members match in case, so a JSON brain writes "name" and "value" for this node, but
    // "Name" and "Value" for SetFloatNode.
    BlackboardName name;
    int value = 0;
    VY_FIELDS(name, value)
    static void Stored(auto& node, auto& stream) { stream(node.name, node.value); }
    EBehaviourResult Run(IAIBot*, float) override { return Remember(name, value); }
};

// The arithmetic shared by nodes that change a stored number. A derived node supplies only the
// operand: a setting of its own or the frame's time.
template <class Self, class T>
struct ModifyingNode : LeafNode<Self> {
    BlackboardName Name;
    EModifyLogicType ModifyType{};

protected:
    // Dividing by zero fails and writes nothing. Integers are worked out in 64 bits and wrap on the way back.
    EBehaviourResult Modify(T operand) const {
        using Wide = std::conditional_t<std::is_integral_v<T>, std::int64_t, T>;
        // The wide type keeps integer overflow defined. 2000000000 plus 2000000000 is 4000000000
        // here, and the cast back to a 32-bit int stores -294967296. Dividing the smallest int by
        // -1 is likewise worked out without a trap. For floats the type stays as it is.
        const Wide stored = this->template Recall<T>(Name);
        const auto write = [&](Wide result) { return this->Remember(Name, static_cast<T>(result)); };
        switch (ModifyType) {
        case EModifyLogicType::Minus:
            // A name with nothing stored starts from 0, so the first Minus of 5 writes -5.
            return write(stored - operand);
        case EModifyLogicType::Plus:
            return write(stored + operand);
        case EModifyLogicType::Multiply:
            return write(stored * operand);
        case EModifyLogicType::Divide:
            // Integer division drops the fraction towards zero: 7 by 2 gives 3, and -7 by 2 gives
            // -3.
            return operand == 0 ? EBehaviourResult::Failure : write(stored / operand);
        }
        // Reached only with a number outside the enum; the stored value is then left alone.
        return EBehaviourResult::Success;
    }
};

template <class Self, class T>
struct ModifyNumberNode : ModifyingNode<Self, T> {
    T Diff{};
    VY_FIELDS(Name, Diff, ModifyType)
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.Diff, node.ModifyType); }
    EBehaviourResult Run(IAIBot*, float) override { return this->Modify(Diff); }
};

struct ModifyFloatNode final : ModifyNumberNode<ModifyFloatNode, float> {};
struct ModifyIntNode final : ModifyNumberNode<ModifyIntNode, int> {};

// A timer.
struct DeltaTimeNode final : ModifyingNode<DeltaTimeNode, float> {
    VY_FIELDS(Name, ModifyType)
    static void Stored(auto& node, auto& stream) { stream(node.Name, node.ModifyType); }
    // Time counts only in frames in which the tree reaches this node. With Minus, a stored 1.0
    // goes to 0.75 and then 0.5 over two frames of 0.25 seconds; with Plus it counts up. A check
    // node can then test the value.
    EBehaviourResult Run(IAIBot*, float deltaTime) override { return Modify(deltaTime); }
};

// A Gaussian draw is always a float. A uniform one, of either type, lies in [intMin, intMax).
struct RandomNode final : LeafNode<RandomNode> {
    BlackboardName Name;
    VY_FIELDS(Name)
    DistributionType distribution{};
    RandomValueType valueType{};
    int intMin = 0, intMax = 0;
    float mean = 0, sigma = 0;
    static void Stored(auto& node, auto& stream) {
        stream(node.Name, node.distribution, node.valueType, node.intMin, node.intMax, node.mean, node.sigma);
    }
    EBehaviourResult Run(IAIBot*, float) override;
};

// Succeeds when it is as asked whether the previous and the current state hold every bit of `state`.
template <bool heldBefore, bool heldNow>
struct StateNode : LeafNode<StateNode<heldBefore, heldNow>> {
    EGamerState state{};
    static void Stored(auto& node, auto& stream) { stream(node.state); }

    EBehaviourResult Run(IAIBot* arg, float) override {
        const IAIBot& bot = this->Need(arg, "bot");
        // All bits of `state` must be present for it to count as held. With a state of 6, a
        // previous 2 and a current 6, it was not held before (2 & 6 is 2) and is held now, so
        // OnStateGainedNode succeeds. A state of 0 counts as held at all times, so only
        // OnStateKeepNode can succeed with it.
        return SuccessIf(((bot.RecentState() & state) == state) == heldBefore &&
                         ((bot.CurrentState() & state) == state) == heldNow);
    }
};

struct OnStateGainedNode final : StateNode<false, true> {};
struct OnStateKeepNode final : StateNode<true, true> {};
struct OnStateLoseNode final : StateNode<true, false> {};

// These two send at every run, and fail when they cannot.
struct RebirthNode final : LeafNode<RebirthNode> {
    EBehaviourResult Run(IAIBot* arg, float) override;
};

struct SkillNode final : LeafNode<SkillNode> {
    VyperPacket::Skill::Category _skill{};
    static void Stored(auto& node, auto& stream) { stream(node._skill); }
    EBehaviourResult Run(IAIBot* arg, float) override;
};

} // namespace Vyperon::Bots
