// The component types of the lobby's feature windows.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterLobbyFeatureComponents(ComponentRegistry& registry);

} // namespace Vyperon
