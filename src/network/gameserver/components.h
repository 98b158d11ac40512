// The component types of the game-server link.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterGameServerComponents(ComponentRegistry& registry);

} // namespace Vyperon
