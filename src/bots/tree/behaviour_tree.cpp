/*
 * Runs composites by handing the bot and the time step down to their children and folding the
 * results into one, and assembles trees from flat steps. The builder keeps a stack of open
 * composites, the last of which takes the next node. Children run in the order they were added.
 */
#include "bots/tree/behaviour_tree.h"

namespace Vyperon::Bots {

using enum EBehaviourResult;

EBehaviourResult IDecorate::RunWhile(EBehaviourResult goOn, IAIBot* arg, float deltaTime) {
    for (const NodePointer& child : Children)
        if (const EBehaviourResult result = child->Run(arg, deltaTime); result != goOn)
            return result;
    return goOn;
}

EBehaviourResult Entry::Run(IAIBot* arg, float deltaTime) {
    if (Children.empty())
        throw BrainError("the Entry has no child");
    return Children.front()->Run(arg, deltaTime);
}

EBehaviourResult Negative::Run(IAIBot* arg, float deltaTime) {
    const EBehaviourResult result = Children.empty() ? Failure : Children.front()->Run(arg, deltaTime);
    return result == Running ? Running : SuccessIf(result == Failure);
}

EBehaviourResult Parallel::Run(IAIBot* arg, float deltaTime) {
    // The count carries over between runs: with MaxFailNum 3 and one failing child, the third run
    // is the first to fail.
    for (const NodePointer& child : Children)
        failCount += child->Run(arg, deltaTime) == Failure;
    return SuccessIf(MaxFailNum < 0 || failCount < MaxFailNum);
}

BehaviourTreeBuilder& BehaviourTreeBuilder::AddNode(const NodePointer& node) {
    if (!start)
        start = node;
    else if (open_.empty())
        return *this;
    else
        open_.back()->AddNext(node);
    // A leaf is not opened, so the next node becomes its sibling. After a leaf as root, nothing is
    // open and later nodes are ignored.
    if (auto composite = std::dynamic_pointer_cast<IDecorate>(node))
        open_.push_back(std::move(composite));
    return *this;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::End() {
    if (open_.size() > 1)
        open_.pop_back();
    return *this;
}

} // namespace Vyperon::Bots
