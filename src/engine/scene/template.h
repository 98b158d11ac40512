// Ready-made object trees, kept in content/templates/ and cloned into the scene.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class JsonReader;

// Names a template: "Pellet" is the asset templates/**/Pellet.json. It is loaded at first use. In JSON it is its name.
class Template {
public:
    Template() = default;
    Template(std::string name) : name_(std::move(name)) {}
    Template(const char* name) : name_(name) {}
    // Makes a template of JSON text, for trees that have no file. Throws JsonError.
    static Template Define(std::string name, std::string_view json);

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Template&) const = default;
    bool Exists() const;

    // The tree that instances are cloned from. It is in no scene and none of its hooks run, but its fields can be
    // read: `skill->Get<SkillBase>()->Range`. Throws AssetError or JsonError.
    const SceneObject& Prototype() const;
    const SceneObject* operator->() const { return &Prototype(); }
    operator const SceneObject&() const { return Prototype(); }

private:
    std::string name_;
};

void ReadJson(const JsonReader& reader, Template& value);

// Clones a template or an object with its listed fields; references within the tree lead to the clones. The clone
// keeps its source's name. OnCreated and OnEnabled run inside the call, after the clone has its parent and placement.
SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation = {},
                         SceneObject* parent = nullptr);

// Builds one object tree, written as in a template file. `source` names the text in errors. Throws JsonError.
SceneObject& InstantiateJson(std::string_view json, std::string_view source, SceneObject* parent = nullptr);

} // namespace Vyperon
