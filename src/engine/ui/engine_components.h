// Makes the engine's own components known to scene and template files.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace Vyperon
