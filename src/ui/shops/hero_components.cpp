#include "ui/shops/hero_components.h"

#include "engine/scene/component_registry.h"
#include "ui/shops/hero_info.h"
#include "ui/shops/hero_preview.h"
#include "ui/shops/skin_icon_carousel.h"

namespace Vyperon {

void RegisterHeroShopComponents(ComponentRegistry& registry) {
    registry.Add<HeroInfo>("HeroInfo");
    registry.Add<HeroPreview>("HeroPreview");
    registry.Add<ShowCaseControl>("ShowCaseControl");
    registry.Add<SkinIconLock>("SkinIconLock");
}

} // namespace Vyperon
