/*
 * Enters nine component types in the registry, each under a string equal to its class name. The
 * string is a separate literal, so renaming a class does not change the name that the component is
 * registered under.
 */
#include "ui/shops/hero_components.h"

#include "engine/scene/component_registry.h"
#include "ui/shops/hero_info.h"
#include "ui/shops/hero_preview.h"
#include "ui/shops/hero_shop_self.h"
#include "ui/shops/hero_shop_windows.h"
#include "ui/shops/rental_shop_self.h"
#include "ui/shops/skin_icon_carousel.h"

namespace Vyperon {

void RegisterHeroShopComponents(ComponentRegistry& registry) {
    registry.Add<HeroInfo>("HeroInfo");
    registry.Add<HeroPreview>("HeroPreview");
    registry.Add<HeroShop_Equipment>("HeroShop_Equipment");
    registry.Add<HeroShop_HeroInfo>("HeroShop_HeroInfo");
    registry.Add<HeroShop_Self>("HeroShop_Self");
    registry.Add<RentalShop_Self>("RentalShop_Self");
    registry.Add<ShowCaseControl>("ShowCaseControl");
    registry.Add<SkinIconLock>("SkinIconLock");
    registry.Add<SkinShelf>("SkinShelf");
}

} // namespace Vyperon
