// The foundation's component types that scenes and templates may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterFoundationComponents(ComponentRegistry& registry);

} // namespace Vyperon
