// The component types of the heroes' windows and scenes: the carousel, the preview, the hero-shop and rental scenes.
#pragma once

namespace Vyperon {

class ComponentRegistry;

void RegisterHeroShopComponents(ComponentRegistry& registry);

} // namespace Vyperon
