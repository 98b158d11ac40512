/*
 * Instantiates a list of templates in order, then attaches the copies marked as children and moves
 * them to their parent's origin.
 */
#include "foundation/util/instance_creation.h"

#include "engine/scene/scenes.h"

namespace Vyperon {

void InstanceCreation::OnCreated() {
    if (!ParentObject)
        ParentObject = &Object();
}

void InstanceCreation::CreateInstance() {
    struct InstanceContext {
        Handle<SceneObject> Instance, ParentObject;
    };
    std::vector<InstanceContext> children;

    for (const InstancingPrefabContext& entry : InstancingPrefabContexts) {
        if (!entry.IntancingPrefab || (entry.Unique && Scenes::Find(entry.IntancingPrefab.Name())))
            continue;
        const Handle<SceneObject> copy = &Instantiate(entry.IntancingPrefab);
        // A singleton's second copy destroys itself as it is created.
        if (!copy)
            continue;
        // The Unique check searches by this name, so a later unique entry for the same template
        // finds this copy if it is active.
        copy->SetName(entry.IntancingPrefab.Name());
        copy->SetActive(!entry.InitialDeactivated);
        // An entry's own parent takes precedence over the component's ParentObject.
        if (entry.AsChild)
            children.push_back({copy, entry.ParentObject ? entry.ParentObject : ParentObject});
    }

    for (const auto& [instance, parent] : children) {
        instance->SetParent(parent);
        instance->SetLocalPosition(Vec3(0));
    }
}

} // namespace Vyperon
