// Makes object trees from JSON or from other trees. Internal to the scene.
#pragma once

#include "engine/core/json.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

// Trees are put together below an inactive holder, where no hook runs, and enter the scene only when they are whole.
class TreeBuilder {
public:
    using Holder = std::unique_ptr<SceneObject>;

    static Holder MakeHolder();
    // Both throw JsonError. A scene file is {"objects": [...]}, a template file one object.
    static Holder ReadScene(std::string_view json, std::string_view source);
    static Holder ReadTemplate(std::string_view json, std::string_view source);
    static SceneObject& Clone(const SceneObject& source, SceneObject& parent);

    // Moves the holder's objects below the parent and runs their first hooks. Gives the first of them.
    static SceneObject* Publish(SceneObject& holder, SceneObject& parent);
    static void Activate(SceneObject& object) { object.UpdateActive(); }
    static SceneObject* HolderOf(SceneObject& object) { return object.Root().parent_; }

private:
    static SceneObject& CloneShape(const SceneObject& source, SceneObject& parent, CloneMap& clones);
    static void ReadObjects(const std::vector<JsonReader>& objects, SceneObject& holder);
    void ReadShape(const JsonReader& json, SceneObject& parent);
    void ReadComponent(const JsonReader& json, SceneObject& object, std::size_t inheritedCount);
    void ReadFields(const JsonReader& json);

    std::unordered_map<const Json*, Component*> components_;
};

} // namespace Vyperon
