// The developer demos that scene files may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterDemoComponents(ComponentRegistry& registry);

} // namespace Vyperon
