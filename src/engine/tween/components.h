// The tween component types that scenes and templates may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterTweenComponents(ComponentRegistry& registry);

} // namespace Vyperon
