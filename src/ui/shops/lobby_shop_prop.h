// The shop's first basement: the props and pieces of equipment that the server offers the player for a while, the
// chosen one in a detail panel with its stars, a count-down to the next offer and a guide, Tilda.
#pragma once

#include "ui/shops/hero_info.h"
#include "ui/shops/shop_floor.h"

namespace Vyperon {

struct Item_Lobby_Shop_Prop_Context : ShopFloor_Goods_Context {
    Property<PropsTable::EPropsType> Type{this, "Type"};
    Property<ERarity> Rarity{this, "Rarity"};
    Property<std::string> Desc{this, "Desc"};

    // An "EQ" id is a piece of equipment, another "E" id a prop. Throws for one without a row.
    void Init(const std::string& id, bool isBought);
};

struct Lobby_Shop_Prop_Context : ShopFloor_Context {
    Property<std::string> Icon{this, "Icon"};
    Property<std::string> PropName{this, "PropName"};
    Property<std::string> PropDesc{this, "PropDesc"};
    Property<ERarity> Rarity{this, "Rarity", ERarity::Level_1};
    Nested<Item_Lobby_Shop_Prop_Context> NowUseProp{this, "NowUseProp"};
    Collection<Item_Lobby_Shop_Prop_Context> ItemProp{this, "ItemProp"};
    // One for each level of the chosen good's rarity.
    Collection<Star_Context> ItemPropInfoStar{this, "ItemPropInfoStar"};
};

class Lobby_Shop_Prop final : public ShopFloor<Lobby_Shop_Prop_Context, Item_Lobby_Shop_Prop_Context> {
public:
    using Cell = Item_Lobby_Shop_Prop_Context;

    // What is shown when the server gives no offer.
    static inline const std::vector<std::pair<std::string, bool>> FakePropList{
        {"E0001", true}, {"E0002", true}, {"E0003", false}, {"E0004", true}, {"E0005", true}};

    Lobby_Shop_Prop();

    void QueryPropShop();
    void RefreshPropsShop(bool useTicket);
    void BuyProp() { AskToBuy(); }
    void ChooseProp(Cell& cell);
    void UpdatePropInfo(const std::string& id);

private:
    void OpenInit() override;
    Collection<Cell>& Cells() override { return ItemProp; }
    Nested<Cell>& Chosen() override { return NowUseProp; }
    void QueryShop() override { QueryPropShop(); }
    void RefreshShop(bool useTicket) override { RefreshPropsShop(useTicket); }
    void Choose(Cell& cell) override { ChooseProp(cell); }
    void Purchase(const std::string& id) override;
    void CannotRefresh() override;

    void CreatePropList(const QueryPropsShop::Result& result, bool isFallback = false);
    void UpdateItemProp(const QueryPropsShop::Result& result);
    void ErrorPropList();
};

} // namespace Vyperon
