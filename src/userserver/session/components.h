// The component types of the login and the player's session that scenes may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterUserServerComponents(ComponentRegistry& registry);

} // namespace Vyperon
