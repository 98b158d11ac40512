/*
 * Turns behaviour trees into binary records or JSON and back. Both readers look up a node's type
 * name in one registry, make the node, let it read its settings and add it to the builder, where a
 * composite stays open until End closes it. Both writers walk a finished tree. In the binary form
 * a flag stands before each record: true for a node, false for the end of a composite's children.
 */
#include "bots/brain_files.h"

#include "bots/nodes/blackboard_nodes.h"
#include "bots/nodes/steering_nodes.h"
#include "bots/nodes/target_nodes.h"
#include "engine/core/json.h"

namespace Vyperon::Bots::AIBrainUtilities {
namespace {

constexpr int kHeader = 1;

// The functions that hide a node's class behind the common interface. The two for settings cast
// without a check, so they may be given only a node of the kind they were registered for.
struct NodeKind {
    NodePointer (*make)();
    void (*readSettings)(const JsonReader&, IBehaviourNode&);
    void (*writeSettings)(JsonWriter, const IBehaviourNode&);
};
using NodeKinds = std::map<std::string, NodeKind, std::less<>>;

// Members match in case, and others are ignored.
template <class Settings>
void ReadSettings(const JsonReader& json, Settings& settings) {
    // A member that is absent from the JSON leaves the field at its default. Nested records are
    // read field by field, so a partly given one keeps its other defaults too.
    ForEachField(settings, [&]<class Field>(std::string_view name, Field& field) {
        if (const auto member = json.Find(name)) {
            if constexpr (Record<Field>)
                ReadSettings(*member, field);
            else
                member->Read(field);
        }
    });
}

template <class... Nodes>
NodeKinds KindsOf() {
    // Expands to one entry for each class. The lambdas capture nothing, which lets them become
    // plain function pointers. The key has to equal the node's own TypeName, since KindOf looks
    // nodes up by that.
    return {{SimpleTypeName(typeid(Nodes)),
             {[]() -> NodePointer { return std::make_shared<Nodes>(); },
              [](const JsonReader& json, IBehaviourNode& node) { ReadSettings(json, static_cast<Nodes&>(node)); },
              [](JsonWriter json, const IBehaviourNode& node) { json.Write(static_cast<const Nodes&>(node)); }}}...};
}

// A name in a brain leads to a class only through this registry.
const NodeKind* FindKind(std::string_view name) {
    // Built once, at the first lookup. A new class of node must be listed here before a brain can
    // hold it; until then FromJson refuses its name and ToJson throws.
    static const NodeKinds NameNodeDict =
        KindsOf<Entry, Selector, Sequence, Parallel, Negative, DetectRayNode, ApproachNode, AvoidNode,
                DetectBoundaryNode, HangAroundNode, InputAngleNode, TrackItemNode, TrackPlayerNode, SearchItemNode,
                SearchPlayerNode, LockItemTargetNode, LockPlayerTargetNode, CancelLockNode, CheckFlagNode,
                CheckFloatNode, CheckIntNode, SetFlagNode, SetFloatNode, SetIntNode, ModifyFloatNode, ModifyIntNode,
                DeltaTimeNode, RandomNode, OnStateGainedNode, OnStateKeepNode, OnStateLoseNode, RebirthNode,
                SkillNode>();
    const auto kind = NameNodeDict.find(name);
    return kind == NameNodeDict.end() ? nullptr : &kind->second;
}

const NodeKind& KindOf(const IBehaviourNode& node) {
    if (const NodeKind* kind = FindKind(node.TypeName()))
        return *kind;
    throw BrainError("a brain cannot hold a " + node.TypeName());
}

void Add(BehaviourTreeBuilder& builder, const NodePointer& node, IBrainCache* cache) {
    node->BrainCache = cache;
    // Tested after the node is added, so a depth of 64 passes and 65 throws. ReadNode adds a node
    // before it goes into the children, so this also bounds its recursion.
    if (builder.AddNode(node).OpenDepth() > kMaxDepth)
        throw BrainError("the brain is nested too deeply");
}

void ReadNode(const JsonReader& json, BehaviourTreeBuilder& builder, IBrainCache* cache) {
    const JsonReader name = json.Require("TypeName");
    const NodeKind* kind = FindKind(name.Text());
    if (!kind)
        name.Fail("unknown kind of node");
    const NodePointer node = kind->make();
    kind->readSettings(json, *node);
    // The node must be added before its children are read, as the builder puts what follows into
    // the composite that is open.
    Add(builder, node, cache);
    // A leaf opens nothing, so it returns before End, which would otherwise close its parent. A
    // composite reaches End even when "Children" is absent or null.
    if (!dynamic_cast<IDecorate*>(node.get()))
        return;
    if (const auto children = json.Find("Children"); children && !children->IsNull())
        for (std::size_t i = 0; i < children->Size(); ++i)
            ReadNode(children->At(i), builder, cache);
    builder.End();
}

void WriteNode(JsonWriter json, const IBehaviourNode& node) {
    KindOf(node).writeSettings(json, node);
    json.Member("TypeName").Text(node.TypeName());
    if (const auto* composite = dynamic_cast<const IDecorate*>(&node)) {
        const JsonWriter children = json.Member("Children");
        // Begun outside the loop, so a composite without children still gets an array.
        children.BeginArray();
        for (const NodePointer& child : composite->Children)
            WriteNode(children.Append(), *child);
    }
}

} // namespace

BehaviourTreeBuilder& Import(BehaviourTreeBuilder& builder, IBrainCache* cache, std::string_view bytes) {
    BrainReader read(bytes);
    int header = 0;
    read(header);
    while (!read.AtEnd()) {
        bool isNode = false;
        read(isNode);
        if (!isNode) {
            // Closes the innermost open composite, so that the next record becomes its sibling and
            // not its child.
            builder.End();
            continue;
        }
        BlackboardName typeName;
        read(typeName);
        if (const NodeKind* kind = FindKind(*typeName)) {
            const NodePointer node = kind->make();
            node->Import(read);
            Add(builder, node, cache);
        }
    }
    return builder;
}

BehaviourTreeBuilder& FromJson(BehaviourTreeBuilder& builder, IBrainCache* cache, std::string_view json) {
    try {
        ReadJsonText(json, {.strict = true}, [&](const JsonReader& root) { ReadNode(root, builder, cache); });
    } catch (const JsonError& error) {
        // Callers then need to catch only BrainError, whichever form the brain had.
        throw BrainError(error.what());
    }
    return builder;
}

NodePointer FromJson(std::string_view json) {
    BehaviourTreeBuilder builder;
    return FromJson(builder, nullptr, json).Build();
}

std::string Export(const BehaviourTreeBuilder& builder) {
    BrainWriter write;
    write(kHeader);
    // A Sequence of two leaves gives the flags true, true, true, false, with a type name and
    // settings after each true. Import turns the last flag into End.
    Traversal(builder.Build(), [&](const IBehaviourNode* node) {
        write(node != nullptr);
        if (node) {
            write(BlackboardName(GetTypeName(*node)));
            node->Export(write);
        }
    });
    // The move is written out because a member of a local is not moved by itself on return; the
    // bytes would be copied.
    return std::move(write.bytes);
}

std::string ToJson(const NodePointer& tree) {
    return WriteJsonText([&](JsonWriter json) {
        if (tree)
            WriteNode(json, *tree);
    });
}

void Traversal(const NodePointer& tree, const std::function<void(const IBehaviourNode*)>& callback) {
    if (!tree)
        return;
    callback(tree.get());
    if (const auto* composite = dynamic_cast<const IDecorate*>(tree.get())) {
        for (const NodePointer& child : composite->Children)
            Traversal(child, callback);
        // Sent for an empty composite too, but not after a leaf. Export relies on it: without the
        // mark, a reader could not tell a composite's next sibling from another child.
        callback(nullptr);
    }
}

std::string GetTypeName(const IBehaviourNode& node) {
    return FindKind(node.TypeName()) ? node.TypeName() : "";
}

} // namespace Vyperon::Bots::AIBrainUtilities
