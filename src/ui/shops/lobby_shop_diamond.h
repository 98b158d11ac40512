// The shop's second basement: six diamond packs for money from the platform's store, and two for the partner app's
// rubies, beside a guide, Ossie.
#pragma once

#include "ui/shops/shop_floor.h"

namespace Vyperon {

struct Lobby_Shop_Diamond_Goods_Context : DataContext {
    VY_NESTED_ENUM(EType, int, NT01, NT02, NT03, NT04, NT05, NT06, Lumora01, Lumora02);

    Property<EType> Type{this, "Type"};
    Property<CommonTheme::EColor> FxColor{this, "FxColor"};
    Property<std::string> ID{this, "ID"};
    Property<std::string> ProductID{this, "ProductID"};
    Values::ERuby LumoraProductType = Values::ERuby::Ruby10;
    Property<std::string> Reward{this, "Reward"};
    Property<std::string> RewardPlus{this, "RewardPlus"};
    Property<std::string> RewardTotal{this, "RewardTotal"};
    // Taiwan dollars or rubies.
    Property<int> Cost{this, "Cost"};
    Property<std::string> CostInfo{this, "CostInfo"};
    Property<bool> IsChoose{this, "IsChoose"};
    Command Choose{this, "Choose"};

    // Throws for a cash pack without a row in the shop table.
    void Init(EType type);
    bool IsCash() const { return Type != EType::Lumora01 && Type != EType::Lumora02; }

private:
    void CashGoods();
    void LumoraGoods();
};

struct Lobby_Shop_Diamond_Context : DataContext {
    using EType = Lobby_Shop_Diamond_Goods_Context::EType;

    Property<EType> RewardType{this, "RewardType"};
    Property<std::string> Reward{this, "Reward"};
    Property<std::string> RewardPlus{this, "RewardPlus"};
    Property<std::string> Cost{this, "Cost"};
    // False for a cash pack where the platform has no store.
    Property<bool> CanBuy{this, "CanBuy"};
    Nested<Lobby_Shop_Diamond_Goods_Context> NowUseGoods{this, "NowUseGoods"};
    Collection<Lobby_Shop_Diamond_Goods_Context> ItemGoods{this, "ItemGoods"};
};

class Lobby_Shop_Diamond final : public GuidedWindow<Lobby_Shop_Diamond_Context> {
public:
    using Goods = Lobby_Shop_Diamond_Goods_Context;
    static constexpr std::array SellGoods{EType::NT01,     EType::NT02, EType::NT03, EType::NT04,
                                          EType::Lumora01, EType::NT05, EType::NT06, EType::Lumora02};
    // How long a store purchase may take before the player is told.
    static constexpr float kWaitRespondSeconds = 15;

    Lobby_Shop_Diamond();

    void ChooseDiamondGoods(Goods& goods);
    void BuyGoods();
    void ShowReward(const BigInt& diamonds);
    bool WaitRespond = false;

private:
    void FirstInit() override;
    void OpenInit() override;
    void UpdateItemGoods();
    void BuyCashGoods(const Goods& goods);
    void BuyLumoraGoods(const Goods& goods);
    void CheckWaitRespond();
};

} // namespace Vyperon
