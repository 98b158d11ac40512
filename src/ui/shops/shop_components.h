// The component types of the lobby's shop windows.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterShopComponents(ComponentRegistry& registry);

} // namespace Vyperon
