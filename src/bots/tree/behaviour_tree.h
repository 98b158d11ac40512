// Behaviour trees: the node contract, the composites, and the builder that assembles a tree from a flat list of steps.
#pragma once

#include "bots/tree/brain_cache.h"
#include "bots/tree/brain_stream.h"
#include "engine/core/type_name.h"

#include <functional>

namespace Vyperon::Bots {

class IAIBot;

enum class EBehaviourResult { Running, Failure, Success };

inline EBehaviourResult SuccessIf(bool condition) {
    return condition ? EBehaviourResult::Success : EBehaviourResult::Failure;
}

// A node's field list holds the settings that a JSON brain may set.
class IBehaviourNode {
public:
    VY_FIELDS()
    virtual ~IBehaviourNode() = default;

    // Set by the loader.
    IBrainCache* BrainCache = nullptr;

    std::string TypeName() const { return SimpleTypeName(typeid(*this)); }
    // Throws BrainError when the node lacks a name, a target or the bot.
    virtual EBehaviourResult Run(IAIBot* arg, float deltaTime) = 0;
    virtual void Export(BrainWriter&) const {}
    virtual void Import(BrainReader&) {}
};

using NodePointer = std::shared_ptr<IBehaviourNode>;

// A composite. None remembers a running child: each run starts at the first.
class IDecorate : public IBehaviourNode {
public:
    std::vector<NodePointer> Children;

    virtual void AddNext(NodePointer node) { Children.push_back(std::move(node)); }

protected:
    // Gives the first result that differs from `goOn`, or that one.
    EBehaviourResult RunWhile(EBehaviourResult goOn, IAIBot* arg, float deltaTime);
};

// A composite whose only child is replaced by the next one added.
class SingleChildNode : public IDecorate {
public:
    void AddNext(NodePointer node) override { Children = {std::move(node)}; }
};

struct Entry final : SingleChildNode {
    EBehaviourResult Run(IAIBot* arg, float deltaTime) override;
};

// Swaps success and failure. Without a child it succeeds.
struct Negative final : SingleChildNode {
    EBehaviourResult Run(IAIBot* arg, float deltaTime) override;
};

struct Selector final : IDecorate {
    EBehaviourResult Run(IAIBot* arg, float dt) override { return RunWhile(EBehaviourResult::Failure, arg, dt); }
};

struct Sequence final : IDecorate {
    EBehaviourResult Run(IAIBot* arg, float dt) override { return RunWhile(EBehaviourResult::Success, arg, dt); }
};

// Runs every child, and fails once that many of them have failed in its whole life.
class Parallel final : public IDecorate {
public:
    explicit Parallel(int maxFailNum = -1) : MaxFailNum(maxFailNum) {}

    // Negative for never.
    int MaxFailNum;
    VY_FIELDS(MaxFailNum)

    EBehaviourResult Run(IAIBot* arg, float deltaTime) override;

private:
    std::int64_t failCount = 0;
};

using OutFunction = std::function<EBehaviourResult(IAIBot* arg, float deltaTime)>;

// For trees built in code.
class ActionNode final : public IBehaviourNode {
public:
    explicit ActionNode(OutFunction func) : func(std::move(func)) {}
    EBehaviourResult Run(IAIBot* arg, float dt) override { return func ? func(arg, dt) : EBehaviourResult::Failure; }

private:
    OutFunction func;
};

class BehaviourTreeBuilder {
public:
    // The first node is the root. A composite takes the nodes that follow it, up to its End.
    BehaviourTreeBuilder& AddNode(const NodePointer& node);
    // The root stays open.
    BehaviourTreeBuilder& End();
    // Null when nothing was added.
    NodePointer Build() const { return start; }
    std::size_t OpenDepth() const { return open_.size(); }

private:
    NodePointer start;
    std::vector<std::shared_ptr<IDecorate>> open_;
};

} // namespace Vyperon::Bots
