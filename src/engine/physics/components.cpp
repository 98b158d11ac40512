/*
 * Registers the four concrete physics components under their class names; the abstract Collider
 * cannot be created and has no entry.
 */
#include "engine/physics/components.h"

#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<Rigidbody>("Rigidbody");
    registry.Add<SphereCollider>("SphereCollider");
}

} // namespace Vyperon
