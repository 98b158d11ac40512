// The component types of the lobby and its rooms.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterLobbyComponents(ComponentRegistry& registry);

} // namespace Vyperon
