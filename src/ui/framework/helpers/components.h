// The small components that layouts attach to their items.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterUiHelperComponents(ComponentRegistry& registry);

} // namespace Vyperon
