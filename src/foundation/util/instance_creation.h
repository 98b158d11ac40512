// Places copies of templates when its scene starts, such as the services that every scene needs once.
#pragma once

#include "engine/scene/template.h"

namespace Vyperon {

struct InstancingPrefabContext {
    Template IntancingPrefab;
    // Only when no active object has the template's name.
    bool Unique = false;
    bool AsChild = false;
    // Empty means the component's own ParentObject.
    Handle<SceneObject> ParentObject;
    bool InitialDeactivated = false;
    VY_FIELDS(IntancingPrefab, Unique, AsChild, ParentObject, InitialDeactivated)
};

class InstanceCreation final : public Component {
public:
    std::vector<InstancingPrefabContext> InstancingPrefabContexts;
    // This object, unless set.
    Handle<SceneObject> ParentObject;
    VY_FIELDS(InstancingPrefabContexts, ParentObject)

    void CreateInstance();

    void OnCreated() override;
    void OnStart() override { CreateInstance(); }
};

} // namespace Vyperon
