// Registers the early prototype's component types.
#pragma once

namespace Vyperon {

class ComponentRegistry;
void RegisterPrototypeComponents(ComponentRegistry& registry);

} // namespace Vyperon
