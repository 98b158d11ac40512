// The game's own effects and tweens that scene files may name.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterEffectComponents(ComponentRegistry& registry);

} // namespace Vyperon
