// The list of every component type that the game's scenes, templates and layouts may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterComponentTypes(ComponentRegistry& registry);

} // namespace Vyperon
