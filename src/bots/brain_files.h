// Reads and writes brains: behaviour trees stored as binary records or as JSON. See docs/bots.md for the forms.
// A brain that cannot be read throws BrainError.
#pragma once

#include "bots/tree/behaviour_tree.h"

namespace Vyperon::Bots::AIBrainUtilities {

inline constexpr std::size_t kMaxDepth = 64;

// Every node gets the blackboard. A binary record of an unknown kind is skipped, without its settings.
BehaviourTreeBuilder& Import(BehaviourTreeBuilder& builder, IBrainCache* cache, std::string_view bytes);
BehaviourTreeBuilder& FromJson(BehaviourTreeBuilder& builder, IBrainCache* cache, std::string_view json);
// Without a blackboard.
NodePointer FromJson(std::string_view json);

std::string Export(const BehaviourTreeBuilder& builder);
std::string ToJson(const NodePointer& tree);

// Pre-order; a null marks the end of a composite's children.
void Traversal(const NodePointer& tree, const std::function<void(const IBehaviourNode*)>& callback);

// Empty for a kind that brains cannot hold.
std::string GetTypeName(const IBehaviourNode& node);

} // namespace Vyperon::Bots::AIBrainUtilities
