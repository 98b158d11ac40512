// The combat components that scene files may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterCombatComponents(ComponentRegistry& registry);

} // namespace Vyperon
