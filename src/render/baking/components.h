// The component types of the mesh bakers and their helpers, for scene files.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterBakingComponents(ComponentRegistry& registry);

} // namespace Vyperon
