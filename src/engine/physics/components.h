// The physics components that scene files may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace Vyperon
