// The shop's ground floor: the heroes that the server offers the player for a while, one of them turning in a 3D
// preview beside its abilities and skills, with a count-down to the next offer and a guide, Brann.
#pragma once

#include "ui/shops/hero_info.h"
#include "ui/shops/hero_preview.h"
#include "ui/shops/shop_floor.h"

namespace Vyperon {

struct Lobby_Shop_Hero_Hero_Star_Context : DataContext {
    Property<bool> IsLight{this, "IsLight"};
    Property<int> Nums{this, "Nums"};
    Property<bool> IsBrilliant{this, "IsBrilliant"};
};

struct Lobby_Shop_Hero_Hero_Context : ShopFloor_Goods_Context {
    Property<int> Index{this, "Index"};
    // The card's frame: 1 for up to two stars, 2 for three or four, 3 above.
    Property<int> CardLv{this, "CardLv"};
    Collection<Lobby_Shop_Hero_Hero_Star_Context> ItemLightStar{this, "ItemLightStar"};
    Collection<Lobby_Shop_Hero_Hero_Star_Context> ItemDarkStar{this, "ItemDarkStar"};

    // Throws for a skin without a row.
    void Init(int index, const std::string& skinId);
    void Select(bool isSelecting) override;
};

struct Lobby_Shop_Hero_Context : ShopFloor_Context {
    Nested<Lobby_Shop_Hero_Hero_Context> NowUseHero{this, "NowUseHero"};
    Property<bool> CanUseHeroInteraction{this, "CanUseHeroInteraction"};
    Collection<Lobby_Shop_Hero_Hero_Context> ItemHero{this, "ItemHero"};
};

class Lobby_Shop_Hero final : public ShopFloor<Lobby_Shop_Hero_Context, Lobby_Shop_Hero_Hero_Context> {
public:
    using EAnimName = ShowCaseControl::EAnimName;
    using Cell = Lobby_Shop_Hero_Hero_Context;

    // Degrees a second for each unit that the turn handle moves.
    static constexpr float RotateSpeed_Hero = 24000;

    Lobby_Shop_Hero();

    void QuerySnakeShop();
    void RefreshSnakeShop(bool useTicket);
    void BuyHero() { AskToBuy(); }
    void ChooseHero(Cell& cell);
    void TouchHero();
    // The turn handle's value, from 0 to 1 across the preview; a drag begins where InitRotateHero left it.
    void RotateHero(float value);
    void InitRotateHero() { RecordRotatePer = 0; }
    HeroPreview& Preview();

    void Close() override;
    void OnPause(bool isPaused) override;

private:
    void FirstInit() override;
    void OpenInit() override;
    Collection<Cell>& Cells() override { return ItemHero; }
    Nested<Cell>& Chosen() override { return NowUseHero; }
    void QueryShop() override { QuerySnakeShop(); }
    void RefreshShop(bool useTicket) override { RefreshSnakeShop(useTicket); }
    void Choose(Cell& cell) override { ChooseHero(cell); }
    void Purchase(const std::string& id) override;
    // Without a ticket, a spent offer has no refresh.
    void CannotRefresh() override {}

    void CreateHeroList(const QuerySnakeShop::Result& result);
    void UpdateItemHero(const QuerySnakeShop::Result& result);
    void onBuySnakeOK(const std::string& id);

    bool IsFirstShowHero = true;
    float RecordRotatePer = 0;
    Handle<HeroPreview> preview_;
    Handle<HeroInfo> info_;
};

} // namespace Vyperon
