// The component types of the match's windows.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterMatchWindowComponents(ComponentRegistry& registry);

} // namespace Vyperon
