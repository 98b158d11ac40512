/*
 * Builds object trees from JSON or by cloning, and keeps the loaded templates by name. A tree
 * grows below a holder outside the scene in two steps, first objects and components, then
 * component fields, so that references find their targets whatever the order. When it is complete,
 * Publish or Activate brings it to life, and hooks never meet a half-built tree.
 * Template::Prototype reads a template at first use, which may in turn load the templates it
 * names.
 */
#include "engine/scene/tree_builder.h"

#include "engine/assets/assets.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"

namespace Vyperon {
namespace {

void ForEachIn(const JsonReader& json, std::string_view key, const std::function<void(const JsonReader&)>& visit) {
    if (const auto list = json.Find(key))
        for (std::size_t i = 0; i < list->Size(); ++i)
            visit(list->At(i));
}

const ComponentRegistry::Entry& TypeOf(const JsonReader& component) {
    const std::string name = component.Require("type").Text();
    const ComponentRegistry::Entry* entry = Engine::Current().Components().Find(name);
    if (!entry)
        component.Fail("unknown component type \"" + name + "\"");
    // Relies on Fail throwing, as the entry is null after a miss.
    return *entry;
}

const SceneObject& PrototypeNamedBy(const JsonReader& name) {
    try {
        // An AssetError, such as for a template that contains itself, is turned into an error at
        // the place in the JSON that names the template.
        return name.As<Template>().Prototype();
    } catch (const AssetError& error) {
        name.Fail(error.what());
    }
}

// The loaded templates, each below a holder of its own.
struct Prototypes : EngineService {
    std::unordered_map<std::string, TreeBuilder::Holder> byName;
    // The templates being read right now, outermost first, kept to detect a template that contains
    // itself.
    std::vector<std::string> loading;
};

} // namespace

TreeBuilder::Holder TreeBuilder::MakeHolder() {
    // Made directly rather than by Create, which would put it into the current scene. It is never
    // switched on, so what hangs below it stays inactive.
    return Holder(new SceneObject(""));
}

TreeBuilder::Holder TreeBuilder::ReadScene(std::string_view json, std::string_view source) {
    Holder holder = MakeHolder();
    ReadJsonText(json, {.strict = true, .source = source}, [&](const JsonReader& file) {
        // "about" tells developers what a scene that the game never opens is for, and "login" that it needs an account.
        file.CheckKeys({"objects", "about", "login"});
        const JsonReader list = file.Require("objects");
        std::vector<JsonReader> objects;
        for (std::size_t i = 0; i < list.Size(); ++i)
            objects.push_back(list.At(i));
        ReadObjects(objects, *holder);
    });
    return holder;
}

TreeBuilder::Holder TreeBuilder::ReadTemplate(std::string_view json, std::string_view source) {
    Holder holder = MakeHolder();
    // The whole text is one object, so the holder ends up with exactly one child. Callers rely on
    // this when they take Child(0).
    ReadJsonText(json, {.strict = true, .source = source},
                 [&](const JsonReader& file) { ReadObjects({file}, *holder); });
    return holder;
}

// Fields come in a second pass, so that a reference may lead to an object further down the file.
void TreeBuilder::ReadObjects(const std::vector<JsonReader>& objects, SceneObject& holder) {
    // One builder serves both passes, because its map leads from the JSON of a component to the
    // component made for it.
    TreeBuilder builder;
    for (const JsonReader& object : objects)
        builder.ReadShape(object, holder);
    for (const JsonReader& object : objects)
        builder.ReadFields(object);
}

void TreeBuilder::ReadShape(const JsonReader& json, SceneObject& parent) {
    json.CheckKeys(
        {"name", "template", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    const auto base = json.Find("template");
    // The template's clone comes first and the keys below then override its values. Children
    // listed in the JSON are added to those of the template, not matched with them by name.
    SceneObject& object = base ? Clone(PrototypeNamedBy(*base), parent) : SceneObject::Create("", &parent);
    json.Read("name", object.name_);
    json.Read("tag", object.tag_);
    json.Read("active", object.activeSelf_);
    json.Read("position", object.localPosition_);
    json.Read("rotation", object.localRotation_);
    json.Read("scale", object.localScale_);
    if (const auto layer = json.Find("layer"))
        object.layer_ = static_cast<int>(layer->Integer(0, 31));

    // Counted before any component is added, so that only those from the template can be matched.
    // Two entries of one type make two components on a plain object, but both change the same one
    // if the template already has that type.
    const std::size_t inheritedCount = object.components_.size();
    ForEachIn(json, "components", [&](const JsonReader& each) { ReadComponent(each, object, inheritedCount); });
    ForEachIn(json, "children", [&](const JsonReader& each) { ReadShape(each, object); });
}

// A type that the object has from its template is changed rather than added again.
void TreeBuilder::ReadComponent(const JsonReader& json, SceneObject& object, std::size_t inheritedCount) {
    const ComponentType& type = *TypeOf(json).type;
    Component* component = nullptr;
    for (std::size_t i = 0; i < inheritedCount && !component; ++i)
        if (object.components_[i]->type_ == &type)
            component = object.components_[i].get();
    if (!component)
        component = &object.Attach(type);
    json.Read("enabled", component->enabled_);
    // The address of the raw JSON is the key, so the parsed text must stay in place until
    // ReadFields has looked it up.
    components_[&json.Raw()] = component;
}

void TreeBuilder::ReadFields(const JsonReader& json) {
    ForEachIn(json, "components", [&](const JsonReader& each) {
        Component& component = *components_.at(&each.Raw());
        // The component's object becomes the origin from which ResolveReference follows relative
        // paths.
        TypeOf(each).readFields(each.WithOrigin(component.Object()), component);
    });
    ForEachIn(json, "children", [&](const JsonReader& each) { ReadFields(each); });
}

SceneObject& TreeBuilder::Clone(const SceneObject& source, SceneObject& parent) {
    // The copy grows apart from the parent. If the parent lies within the source, the walk over
    // the source's children would otherwise run into the copy itself. An error on the way also
    // leaves the parent untouched.
    const Holder holder = MakeHolder();
    CloneMap clones;
    SceneObject& clone = CloneShape(source, *holder, clones);
    // Fields are copied once the whole tree has its counterparts in the map, since a field may
    // refer to an object further down.
    clone.CopyComponentFields(source, clones);
    return parent.Adopt(clone.Detach());
}

// Copies one object and, by recursion, those below it. Whether the source is kept across scenes is
// not copied, and active_ is left for activation to settle.
SceneObject& TreeBuilder::CloneShape(const SceneObject& source, SceneObject& parent, CloneMap& clones) {
    SceneObject& clone = SceneObject::Create(source.name_, &parent);
    clones[&source] = &clone;
    clone.tag_ = source.tag_;
    clone.layer_ = source.layer_;
    clone.activeSelf_ = source.activeSelf_;
    clone.localPosition_ = source.localPosition_;
    clone.localRotation_ = source.localRotation_;
    clone.localScale_ = source.localScale_;
    clone.CopyComponents(source, clones);
    for (const auto& child : source.children_)
        CloneShape(*child, clone, clones);
    return clone;
}

SceneObject* TreeBuilder::Publish(SceneObject& holder, SceneObject& parent) {
    const std::vector<SceneObject*> objects = holder.Children();
    std::vector<Component*> affected;
    // All objects join the parent before any component is refreshed, so the first hook already
    // finds the whole set in place.
    for (SceneObject* object : objects)
        parent.Adopt(object->Detach()).SpreadActive(affected);
    // Sorted across all objects together: orders 5, 0, 5 become 0, 5, 5, with equal ones left in
    // the order they were gathered.
    std::ranges::stable_sort(affected, {}, [](const Component* component) { return component->type_->order; });
    for (Component* component : affected)
        component->Refresh();
    return objects.empty() ? nullptr : objects.front();
}

SceneObject& ResolveReference(const JsonReader& reader) {
    const std::string path = reader.Text();
    SceneObject* found = reader.Options().origin;
    if (found && (path.starts_with('/') || path.starts_with('#'))) {
        SceneObject* roots = TreeBuilder::HolderOf(*found);
        // "/Hall/Door" is followed from the top of the tree, "#Door" finds the first object of
        // that name at any depth, and other paths such as "../Door" start at the origin. Without
        // an origin the reference fails.
        found = path[0] == '/' ? roots->Find(path.substr(1)) : roots->FindDescendant(path.substr(1));
    } else if (found) {
        found = found->Find(path);
    }
    if (!found)
        reader.Fail("no object at \"" + path + "\"");
    return *found;
}

Template Template::Define(std::string name, std::string_view json) {
    TreeBuilder::Holder holder = TreeBuilder::ReadTemplate(json, name);
    if (holder->Child(0).Name().empty())
        holder->Child(0).SetName(name);
    // Stored after reading has succeeded, so broken JSON leaves an earlier template of that name
    // in place. Success replaces it, and references to the old prototype must not be used any
    // more.
    Engine::Service<Prototypes>().byName[name] = std::move(holder);
    return name;
}

bool Template::Exists() const {
    // Does not load anything, so a template that exists may still fail to be read.
    return Engine::Service<Prototypes>().byName.contains(name_) || Assets::Find("templates", name_);
}

const SceneObject& Template::Prototype() const {
    Prototypes& prototypes = Engine::Service<Prototypes>();
    if (const auto loaded = prototypes.byName.find(name_); loaded != prototypes.byName.end())
        return loaded->second->Child(0);

    const std::string path = Assets::Require("templates", name_);
    // If A contains B and B contains A, the list holds A and B when A is asked for again, and the
    // error ends the recursion.
    if (std::ranges::count(prototypes.loading, name_))
        throw AssetError(path + " contains itself");
    prototypes.loading.push_back(name_);
    // A shared_ptr calls its deleter even for a null pointer, so the name is taken off the list on
    // return and on a throw alike.
    const std::shared_ptr<void> whenDone(nullptr, [&](void*) { prototypes.loading.pop_back(); });
    // The right side of an assignment is evaluated first, so the map gets its entry only after the
    // read has succeeded. A failure leaves no empty holder behind for the lookup above to find.
    SceneObject& prototype = (prototypes.byName[name_] = TreeBuilder::ReadTemplate(Assets::Read(path), path))->Child(0);
    if (prototype.Name().empty())
        prototype.SetName(name_);
    return prototype;
}

void ReadJson(const JsonReader& reader, Template& value) {
    value = reader.As<std::string>();
}

SceneObject& Instantiate(const SceneObject& source, SceneObject* parent) {
    SceneObject& clone = TreeBuilder::Clone(source, parent ? *parent : Scenes::Top());
    TreeBuilder::Activate(clone);
    return clone;
}

SceneObject& Instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation, SceneObject* parent) {
    SceneObject& clone = TreeBuilder::Clone(source, parent ? *parent : Scenes::Top());
    // Set after the clone has its parent, so these are world values, and before activation, so
    // OnCreated and OnEnabled already see them.
    clone.SetPosition(position);
    clone.SetRotation(rotation);
    TreeBuilder::Activate(clone);
    return clone;
}

SceneObject& InstantiateJson(std::string_view json, std::string_view source, SceneObject* parent) {
    // Dereferencing is sound because ReadTemplate yields one object, and Publish returns null just
    // for an empty holder.
    return *TreeBuilder::Publish(*TreeBuilder::ReadTemplate(json, source), parent ? *parent : Scenes::Top());
}

} // namespace Vyperon
