// The render components that scene files may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace Vyperon
