// The window framework's component types: managers, services, common windows and helpers.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterUiFrameworkComponents(ComponentRegistry& registry);

} // namespace Vyperon
