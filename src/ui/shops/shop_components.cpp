/*
 * Adds the shop windows' eight component types to the registry it is given, each under its class
 * name as text.
 */
#include "ui/shops/shop_components.h"

#include "engine/scene/component_registry.h"
#include "ui/shops/item_id.h"
#include "ui/shops/lobby_cat_house.h"
#include "ui/shops/lobby_shop.h"
#include "ui/shops/lobby_shop_diamond.h"
#include "ui/shops/lobby_shop_hero.h"
#include "ui/shops/lobby_shop_prop.h"

namespace Vyperon {

void RegisterShopComponents(ComponentRegistry& registry) {
    // The name is a literal of its own, so renaming a class does not change the name it is
    // registered under.
    registry.Add<ItemID>("ItemID");
    registry.Add<Lobby_CatHouse>("Lobby_CatHouse");
    registry.Add<Lobby_CatHouseEvent>("Lobby_CatHouseEvent");
    registry.Add<Lobby_Shop>("Lobby_Shop");
    registry.Add<Lobby_Shop_Self>("Lobby_Shop_Self");
    registry.Add<Lobby_Shop_Hero>("Lobby_Shop_Hero");
    registry.Add<Lobby_Shop_Prop>("Lobby_Shop_Prop");
    registry.Add<Lobby_Shop_Diamond>("Lobby_Shop_Diamond");
}

} // namespace Vyperon
