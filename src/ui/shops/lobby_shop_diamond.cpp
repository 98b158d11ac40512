/*
 * Sells diamonds through two paths, cash packs bought from the platform's store and ruby packs
 * exchanged by a server command. The goods rows are filled once from the shop table and the
 * constants below, and each opening chooses again the row whose position UIWorld remembers.
 * Choosing a row copies its texts into the window and works out CanBuy; BuyGoods then takes the
 * path that the row's type calls for. Both paths finish in callbacks that may run after the window
 * has gone, so they hold a Handle and copied values, and end in ShowReward and a line from the
 * guide.
 */
#include "ui/shops/lobby_shop_diamond.h"

#include "engine/device/device.h"
#include "foundation/tables/tables.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_reward.h"
#include "userserver/commands/binding_commands.h"
#include "userserver/session/game_system.h"
#include "userserver/session/in_app_purchase.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

namespace {

using EType = Lobby_Shop_Diamond_Goods_Context::EType;

// A pack's price in Taiwan dollars and its bonus diamonds follow from its store tier.
struct Tier {
    // Appended to Device::kPackageId, this must equal the row's ProductID exactly.
    const char* suffix;
    int price;
    // Already contained in the table's GetDiamond, so it is taken off there to show the base
    // amount.
    int bonus;
};
constexpr Tier kTiers[] = {{".tier1", 33, 0},      {".tier5", 170, 300},     {".tier10", 330, 2000},
                           {".tier20", 670, 6000}, {".tier40", 1320, 15000}, {".tier60", 3290, 49000}};

struct RubyPack {
    Values::ERuby rubies;
    int reward, bonus;
};
// Reward and bonus are separate here, so the total is their sum: 15000 + 4000 = 19000 for Ruby10,
// and 200000 + 188000 = 388000 for Ruby100.
constexpr RubyPack kRubyPacks[] = {{Values::ERuby::Ruby10, 15000, 4000}, {Values::ERuby::Ruby100, 200000, 188000}};

std::string Plus(const BigInt& bonus) {
    return "+" + CommonTheme::DigitalComma(bonus);
}

// Needs no window, so the purchase callbacks can take the clock away even when the shop has gone.
void HideClock() {
    CommonTheme::Common_Loading().UseClock(false);
}

} // namespace

void Lobby_Shop_Diamond_Goods_Context::Init(EType type) {
    // Type has to be set before IsCash is asked, as IsCash reads it.
    Type = type;
    IsChoose = false;
    IsCash() ? CashGoods() : LumoraGoods();
}

void Lobby_Shop_Diamond_Goods_Context::CashGoods() {
    // The shop table counts from one and the enum from zero: NT01 gives "U001" and NT06 gives
    // "U006".
    ID = fmt::format("U{:03}", static_cast<int>(*Type) + 1);
    const ShopRow row = UserServer::Table.Shop.GetByID(ID);
    ProductID = row.ProductID;
    FxColor = CommonTheme::EColor::Blue;
    LumoraProductType = Values::ERuby::Ruby10;
    for (const Tier& tier : kTiers) {
        if (row.ProductID != Device::kPackageId + std::string(tier.suffix))
            continue;
        Cost = tier.price;
        // For a ".tier10" row with a GetDiamond of 12000, the base is 12000 - 2000 = 10000, the
        // bonus 2000 and the total 12000. A tier without a bonus shows an empty text instead of
        // "+0".
        Reward = CommonTheme::DigitalComma(row.GetDiamond - tier.bonus);
        RewardPlus = tier.bonus == 0 ? "" : Plus(tier.bonus);
        RewardTotal = CommonTheme::DigitalComma(row.GetDiamond);
        CostInfo = fmt::format("TWD {}", tier.price);
    }
    // The store's own price text wins over the "TWD" one whenever the store has it, so this must
    // come after the loop.
    if (const auto store = World::IAPMgr(); store && store->HasPriceName(ProductID))
        CostInfo = store->GetPriceName(ProductID);
}

void Lobby_Shop_Diamond_Goods_Context::LumoraGoods() {
    const RubyPack& pack = kRubyPacks[Type == EType::Lumora01 ? 0 : 1];
    ID = ProductID = "";
    FxColor = CommonTheme::EColor::Red;
    LumoraProductType = pack.rubies;
    Cost = static_cast<int>(pack.rubies);
    Reward = CommonTheme::DigitalComma(pack.reward);
    RewardPlus = Plus(pack.bonus);
    RewardTotal = CommonTheme::DigitalComma(pack.reward + pack.bonus);
    CostInfo = std::to_string(static_cast<int>(pack.rubies));
}

Lobby_Shop_Diamond::Lobby_Shop_Diamond()
    : GuidedWindow(UITheme_EWindow::Lobby_Shop_Diamond, {"Ossie_Dialog_001", "Ossie_Dialog_002", "Ossie_Dialog_003",
                                                         "Ossie_Dialog_004", "Ossie_Dialog_005", "Ossie_Dialog_006"}) {
    AddCommand("BuyGoods", this, &Lobby_Shop_Diamond::BuyGoods);
}

void Lobby_Shop_Diamond::FirstInit() {
    UpdateItemGoods();
}

void Lobby_Shop_Diamond::UpdateItemGoods() {
    ItemGoods.Resize(std::ssize(SellGoods));
    // Positions follow SellGoods, not the enum: position 4 is Lumora01, and NT05 comes after it at
    // 5. The remembered index is such a position, so reordering SellGoods changes which pack it
    // means.
    for (int i = 0; i < ItemGoods.Count(); ++i) {
        Goods& goods = ItemGoods[i];
        goods.Init(SellGoods[i]);
        goods.Choose = [this, &goods] { ChooseDiamondGoods(goods); };
    }
    NowUseGoods = nullptr;
}

void Lobby_Shop_Diamond::OpenInit() {
    int& index = UIWorld::Lobby_Shop_Diamond_GoodIndex;
    // The index is a reference, so the clamped value is stored back in UIWorld. With eight goods
    // the range is 0 to 7, and a remembered 12 becomes 7. The clamp needs at least one row, which
    // FirstInit provides.
    index = std::clamp(index, 0, ItemGoods.Count() - 1);
    ChooseDiamondGoods(ItemGoods[index]);
    SetSkeletalDialogContent();
}

void Lobby_Shop_Diamond::ChooseDiamondGoods(Goods& goods) {
    if (!IsOpen)
        return;
    // The old row is cleared before the new one is set, so choosing the same row twice leaves it
    // chosen.
    if (Goods* previous = NowUseGoods.Get())
        previous->IsChoose = false;
    for (int i = 0; i < ItemGoods.Count(); ++i)
        if (&ItemGoods[i] == &goods) {
            NowUseGoods = std::static_pointer_cast<Goods>(ItemGoods.Rows()[i]);
            UIWorld::Lobby_Shop_Diamond_GoodIndex = i;
        }
    goods.IsChoose = true;
    Marked("MainGoods").SetTrigger("Switch");
    Marked("BuyInfo").SetTrigger("Action");
    RewardType = goods.Type;
    Cost = goods.CostInfo;
    Reward = goods.Reward;
    RewardPlus = goods.RewardPlus;
    const auto store = World::IAPMgr();
    // Ruby packs can always be pressed, and the balance is checked on buying; a cash pack needs a
    // store that says it can buy.
    CanBuy = !goods.IsCash() || (store && store->CanBuy());
}

void Lobby_Shop_Diamond::BuyGoods() {
    const Goods* goods = NowUseGoods.Get();
    if (!IsOpen || !goods)
        return;
    goods->IsCash() ? BuyCashGoods(*goods) : BuyLumoraGoods(*goods);
}

// The row is the one chosen at the press, whatever the player chooses while the store answers.
void Lobby_Shop_Diamond::BuyCashGoods(const Goods& goods) {
    if (CommonTheme::IsPcPlatform())
        return CommonTheme::ConfirmWindow("此功能電腦版不提供。");
    const auto store = World::IAPMgr();
    if (!store)
        return;
    // Each purchase waits for its own answer.
    RestartInvoke("CheckWaitRespond", kWaitRespondSeconds, [this] { CheckWaitRespond(); });
    // Marks an answer as outstanding. Whichever comes first, a callback or the timer, clears it,
    // and the timer speaks up only if it is still set.
    WaitRespond = true;
    CommonTheme::Common_Loading().UseClock(true);
    const Handle<Lobby_Shop_Diamond> self(this);
    // Copied because the answer comes later, when the row behind the reference may no longer be
    // there.
    const std::string shopId = goods.ID;
    store->Buy(
        goods.ProductID,
        [self, shopId](const std::string&, const std::string& purchaseJson, const std::string& receipt) {
            if (self)
                self->WaitRespond = false;
            HideClock();
            // An empty purchase ends here without a message; only the clock is taken away.
            if (purchaseJson.empty())
                return;
            // The purchase is handed in before the window is looked at, so it goes through even
            // when the player has left the shop. Only the popup and the guide's line need the
            // window.
            if (!World::GameSystem()->InAppPurchase(shopId, purchaseJson, receipt))
                return CommonTheme::ConfirmWindow(GetText("Lobby_Shop_014"));
            if (!self)
                return;
            self->ShowReward(UserServer::Table.Shop.GetByID(shopId).GetDiamond);
            self->UseSkeletalDialog("Talk_01", GetText("Ossie_BuyDialog_001"));
        },
        [self](const std::string& error) {
            Log::Warning("The store refused the purchase: {}", error);
            if (self)
                self->WaitRespond = false;
            HideClock();
            CommonTheme::ConfirmWindow(GetText("Lobby_Shop_014"));
        });
}

// Reports the wait without cancelling the purchase: an answer that comes later still runs its
// callback and can bring the reward.
void Lobby_Shop_Diamond::CheckWaitRespond() {
    if (!std::exchange(WaitRespond, false))
        return;
    HideClock();
    CommonTheme::ConfirmWindow(GetText("Lobby_Shop_020"));
}

void Lobby_Shop_Diamond::BuyLumoraGoods(const Goods& goods) {
    // Checked before the question is asked, so a player short of rubies gets the currency message
    // instead of a confirmation.
    if (Account::Current().Info.Ruby < goods.Cost)
        return UIWorld::CommonTheme()->CurrencyNotEnough(CommonTheme::ECurrency::Ruby);
    CommonTheme::AskWindow(PriceQuestion(*goods.Cost, "Message_020"), [self = Handle<Lobby_Shop_Diamond>(this),
                                                                       rubies = goods.LumoraProductType] {
        LumoraRubyToDiamond command;
        command.Ruby = rubies;
        // Read just before the command, so the popup shows what the account really gained: 5000
        // before and 24000 after gives 19000. The callback writes gain by reference, which relies
        // on it running before RunCurrencyCommand returns.
        const BigInt before = Account::Current().Info.Diamond_BigInt;
        BigInt gain;
        const bool isChanged = RunCurrencyCommand(
            command, [&](const LumoraRubyToDiamond::Result& result) { gain = result.Info.Diamond_BigInt - before; },
            [](ECode, const std::string& message) {
                Log::Error("{}", message);
                HideClock();
                CommonTheme::ConfirmWindow(GetText("Lobby_Shop_014"));
            });
        if (!isChanged || !self)
            return;
        self->ShowReward(gain);
        self->UseSkeletalDialog("Talk_01", GetText("Ossie_BuyDialog_002"));
    });
}

void Lobby_Shop_Diamond::ShowReward(const BigInt& diamonds) {
    Common_Reward& popup = UIWorld::UITheme_CommonScene()->Common_Reward();
    // The popup is shared through UIWorld, so rewards left in it from an earlier use are cleared
    // first.
    popup.ItemReward.Clear();
    popup.MessageType = Common_Reward::EMessageType::Purchase;
    popup.AddReward(GetText("Common_Reward_001"), ImageConst::DiamondIcon, "x" + CommonTheme::DigitalComma(diamonds));
    popup.Open();
}

} // namespace Vyperon
