// The match's components that scene files may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterMatchComponents(ComponentRegistry& registry);

} // namespace Vyperon
