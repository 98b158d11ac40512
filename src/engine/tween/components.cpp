/*
 * Enters the three tween component types in the registry, each under its own class name as the
 * text key.
 */
#include "engine/tween/components.h"

#include "engine/scene/component_registry.h"
#include "engine/tween/tween_component.h"

namespace Vyperon {

void RegisterTweenComponents(ComponentRegistry& registry) {
    registry.Add<TweenPosition>("TweenPosition");
    registry.Add<TweenRotation>("TweenRotation");
    registry.Add<TweenScale>("TweenScale");
}

} // namespace Vyperon
