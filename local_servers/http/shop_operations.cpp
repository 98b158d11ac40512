// The two shops, the backpack and the heroes' equipment.
#include "engine/device/services.h"
#include "engine/math/random.h"
#include "local_servers/http/user_service.h"
#include "userserver/account/account_rules.h"
#include "userserver/commands/purchase_commands.h"
#include "userserver/commands/shop_commands.h"

namespace Vyperon::LocalServers {
namespace {

using AccountSkinExtension::GetHeroByTypeId;
using AccountSkinExtension::HasSkin;

// An offer stands for one cycle, and a client that asks at its very end gets the next one, so that it never counts down
// less than a moment.
constexpr double kShopCycleMinutes = 180;
constexpr double kShortestWaitSeconds = 2;
constexpr int kRefreshesACycle = 5;
// The price of a cycle's first refresh; each further one costs this much more than the last.
constexpr int kRefreshDiamonds = 50;
constexpr std::size_t kPropsOnOffer = 6;
constexpr std::size_t kHeroesOnOffer = 3;
constexpr int kMostBoughtAtOnce = 99;
constexpr const char* kTicketBuffID = "V001";

// Takes the list by value because it is used up. An id may stand in it several times to be
// likelier, yet is drawn at most once: from A, A, A, B the first draw is A three times in four,
// and then only B is left. Returns fewer than asked when the ids run out.
std::vector<std::string> DrawFrom(std::vector<std::string> ids, std::size_t count) {
    std::vector<std::string> drawn;
    while (drawn.size() < count && !ids.empty()) {
        drawn.push_back(Random::Pick(ids));
        // Erases all copies of the drawn id. The value compared lies in drawn, not in ids, so it
        // stays intact while ids shifts its elements.
        std::erase(ids, drawn.back());
    }
    return drawn;
}

// The state of one shop within the account.
struct Stall {
    // References into the account's shop, so that OpenStall serves both shops and its changes are
    // kept. The struct is filled by position and the first two are both int, so their order
    // matters: next price, then refreshes used.
    int& refreshDiamonds;
    int& refreshes;
    DateTime& ends;
};

// Takes the payment for a refresh, describes the offer, and says whether new goods are to be drawn.
bool OpenStall(Account& me, Stall stall, EQueryString query, bool useTicket, ShopOffer& offer) {
    // Read once, so that the end of the cycle and the remaining time agree.
    const DateTime now = DateTime::UtcNow();
    // With 2 seconds or less to go the cycle counts as over, so the remaining time below is more
    // than 2 seconds in either case.
    const bool hasEnded = now.AddSeconds(kShortestWaitSeconds) >= stall.ends;
    // Runs before the refresh is handled, so a refresh asked for at the turn of a cycle is the
    // first of the new one, at the lowest price.
    if (hasEnded) {
        stall.refreshes = 0;
        stall.ends = now.AddMinutes(kShopCycleMinutes);
    }
    if (query == EQueryString::Refresh) {
        // Tested before anything is charged. Refreshes paid with a ticket count towards the limit
        // too.
        Require(stall.refreshes < kRefreshesACycle, ECode::InputError_ShopRefreshUpperLimit, "No refresh is left");
        ++stall.refreshes;
        // The count already includes this refresh, so the five of a cycle cost 50, 100, 150, 200
        // and 250 diamonds. A ticket replaces the whole price.
        useTicket ? SpendItems(me, kRefreshTicketID, 1) : SpendDiamonds(me, kRefreshDiamonds * stall.refreshes);
    }
    // The price of the next refresh, not of the one just paid: 50 in a new cycle, 100 after one
    // refresh.
    offer.RefreshNeedDiamond = stall.refreshDiamonds = kRefreshDiamonds * (stall.refreshes + 1);
    offer.CanRefresh = stall.refreshes < kRefreshesACycle;
    offer.NextRefreshTime = stall.ends;
    offer.RemainTime = stall.ends - now;
    offer.Discount = 1;
    // Read after the payment, so that the client sees what is left.
    offer.Diamond_BigInt = me.Info.Diamond_BigInt;
    // When false, the caller must keep the stored goods, as the old offer still stands.
    return hasEnded || query == EQueryString::Refresh;
}

void Serve(const Call& call, const QueryPropsShop& input, QueryPropsShop::Result& result) {
    StoredAccount& me = call.Me();
    AccountShop& shop = me.Shop;
    if (OpenStall(me, {shop.RefreshPropsNeedDiamond, shop.PropsRefreshTimes, shop.SalePropsTime}, input.Refresh,
                  input.UseTicket, result)) {
        // A row stands in the draw as many times as it weighs.
        std::vector<std::string> lots;
        // A row of weight 3 enters three lots; one that is not for sale enters none.
        const auto enter = [&](const GoodsRow& row) {
            lots.insert(lots.end(), row.IsBuyable ? row.Weight : 0, row.ID);
        };
        // Props and equipment share one draw, so a row's chance depends on the weights in both
        // tables.
        std::ranges::for_each(call.tables.Prop.GetAllRows(), enter);
        std::ranges::for_each(call.tables.Equip.GetAllRows(), enter);
        // Dropping the old offer also drops its marks of what was bought; the new goods start as
        // false, not yet bought.
        shop.SaleProps.clear();
        for (const std::string& id : DrawFrom(lots, kPropsOnOffer))
            shop.SaleProps[id] = false;
    }
    result.PropsList = shop.SaleProps;
}

void Serve(const Call& call, const QuerySnakeShop& input, QuerySnakeShop::Result& result) {
    StoredAccount& me = call.Me();
    AccountShop& shop = me.Shop;
    if (OpenStall(me, {shop.RefreshNeedDiamond, shop.SnakeRefreshTimes, shop.SaleSnakeTime}, input.Refresh,
                  input.UseTicket, result))
        shop.SaleSnake = DrawFrom(call.tables.Snake.GetAllCanBuyHero(), kHeroesOnOffer);
    // Sent whether or not new heroes were drawn. Buying a hero does not take it off this list;
    // SellSkin refuses it afterwards because it is owned.
    result.SnakeList = shop.SaleSnake;
}

void Serve(const Call& call, const BuyProps& input, BuyProps::Result& result) {
    StoredAccount& me = call.Me();
    const std::string& id = input.PropsID;
    // Three cases in one pointer: null is not on offer, false is on offer, true is already bought.
    // One purchase uses up the offer, whatever the amount.
    bool* isBought = me.Shop.SaleProps.Find(id);
    Require(isBought, ECode::InputError_NotInShop, "Not on offer");
    Require(!*isBought, ECode::InputError_AlReadyBuyProps, "Already bought");
    // The lower bound also guards the price, which would be zero or negative for an amount below
    // 1.
    Require(input.BuyNums >= 1 && input.BuyNums <= kMostBoughtAtOnce, ECode::InputError_BuyNums, "Bad amount");

    const TableSet& tables = call.tables;
    // The offer is drawn from both tables, so the id may belong to either; an id that is no prop
    // is looked up as equipment.
    const BigInt price =
        tables.Prop.HasByID(id) ? tables.Prop.GetByID(id).BuyDiamond : tables.Equip.GetByID(id).BuyDiamond;
    SpendDiamonds(me, price * input.BuyNums);
    // The mark is set through isBought after this call, so GrantItems must leave SaleProps alone
    // or the pointer may no longer hold.
    GrantItems(me, tables, id, input.BuyNums);
    *isBought = true;
    result.Diamond_BigInt = me.Info.Diamond_BigInt;
    result.BuyPropsID = id;
    result.AccountItems = me.Items;
}

// Checks the id before the lookup, since it comes straight from the client, and returns a copy of
// the row.
SnakeRow SkinRow(const Call& call, const std::string& skinId) {
    Require(call.tables.Snake.HasByID(skinId), ECode::InputError_SkinID, "No such skin");
    return call.tables.Snake.GetByID(skinId);
}

// Only what the tables sell: the other skins are earned by playing or knocking out with their hero.
void SellSkin(const Call& call, Account& me, const SnakeRow& skin) {
    // The checks all come before the payment, so a refused sale costs nothing. What each shop
    // demands besides is checked by the callers.
    Require(skin.IsBuyable, ECode::InputError_NotInShop, "The skin is earned, not sold");
    Require(!HasSkin(me.Snake.Skin, skin.ID), ECode::InputError_SkinIDOwnByUser, "Already owned");
    SpendDiamonds(me, skin.BuyDiamond);
    GrantSkin(me, call.tables, skin.ID);
}

// Returns a reference into the account, so what the caller changes on the hero is kept.
SnakeData& OwnedHero(Account& me, const std::string& typeId) {
    SnakeData* hero = GetHeroByTypeId(me.Snake.Skin, typeId);
    Require(hero, ECode::InputError_SnakeID, "The hero is not owned");
    return *hero;
}

void Serve(const Call& call, const BuySnake& input, BuySnake::Result& result) {
    StoredAccount& me = call.Me();
    const SnakeRow skin = SkinRow(call, input.SkinID);
    // Being for sale in the tables is not enough here: the hero must also be among those drawn for
    // the current offer.
    Require(std::ranges::count(me.Shop.SaleSnake, skin.ID), ECode::InputError_NotInShop, "Not on offer");
    SellSkin(call, me, skin);
    result.Diamond_BigInt = me.Info.Diamond_BigInt;
    result.BuyskinID = skin.ID;
    result.AccountSnake = me.Snake;
}

void Serve(const Call& call, const BuySkin& input, BuySkin::Result& result) {
    StoredAccount& me = call.Me();
    const SnakeRow skin = SkinRow(call, input.SkinID);
    // Called only for its check: a skin can be bought only for a hero that the player has. Unlike
    // BuySnake, it need not be on offer.
    OwnedHero(me, skin.Type);
    SellSkin(call, me, skin);
    result.Diamond_BigInt = me.Info.Diamond_BigInt;
    result.BuySkinID = skin.ID;
    result.Snake = me.Snake;
}

const Buff& ExtendTicketBuff(Account& me, const BuffRow& row, int days) {
    // Makes an empty entry when the buff is not held yet, so a first ticket and an extension take
    // the same path.
    Buff& buff = me.Items.Buff[row.ID];
    const DateTime now = DateTime::UtcNow();
    // The right side is built in full before it is assigned, so it can still read the old times.
    // Days are added to whatever is left: with 5 days to go, 30 more end the buff in 35 days; an
    // ended one gets 30 from now. A later NextCanGetTime is kept, so a new ticket does not allow a
    // second claim on the same day.
    buff = {.ID = row.ID,
            .Name = row.Name,
            .Type = static_cast<EBuffType>(row.Type),
            .ShowOnStatus = row.ShowOnStatus,
            .Effect = row.Effect.ToInt(),
            .NextCanGetTime = std::max(buff.NextCanGetTime, now),
            .EndTime = std::max(buff.EndTime, now).AddDays(days)};
    return buff;
}

void Serve(const Call& call, const UseProps& input, UseProps::Result& result) {
    StoredAccount& me = call.Me();
    Require(call.tables.Prop.HasByID(input.PropsID), ECode::InputError_PropsID, "No such prop");
    const PropsRow prop = call.tables.Prop.GetByID(input.PropsID);
    SpendItems(me, prop.ID, 1);

    // Value1 names the effect and Value2 is its number: an amount of diamonds, a count of days, or
    // the rarity to draw from.
    if (prop.Value1 == "AddDiamond") {
        me.Info.Diamond_BigInt += result.GetResource = prop.Value2;
    } else if (prop.Value1 == "TicketBuff") {
        result.GetBuff[kTicketBuffID] = ExtendTicketBuff(me, call.tables.Buff.GetByID(kTicketBuffID), prop.Value2);
    } else {
        std::vector<EquipRow> pieces = call.tables.Equip.GetAllActiveEquip();
        // Leaves only the active pieces of the prop's rarity, each as likely as the others in the
        // draw.
        std::erase_if(pieces, [&](const EquipRow& row) { return static_cast<int>(row.Rarity) != prop.Value2; });
        // Catches an unknown effect as well as a rarity without active pieces, so that nothing is
        // picked from an empty list.
        Require(prop.Value1 == "RandomEquip" && !pieces.empty(), ECode::InputError_PropsUndefine,
                "The prop is not used from the backpack");
        GrantItems(me, call.tables, result.GetItem = Random::Pick(pieces).ID, 1);
    }
    result.IDs = me.Snake.Skin.IDs;
    result.Equips = me.Items.Equipment;
    result.Buff = me.Items.Buff;
}

Equips& HeldPiece(Account& me, const std::string& key) {
    Equips* piece = me.Items.Equipment.Find(key);
    Require(piece, ECode::InputError_DontHaveItem, "The piece is not held");
    return *piece;
}

// A hero's EquipID leads from the slot's name to the piece's key.
SnakeData& TakeOff(Account& me, Equips& piece) {
    // Clears the piece's side of the link and uses the old value to find the wearer, whose side
    // goes next. Both sides must change together, and the piece must be worn when this is called.
    SnakeData& wearer = OwnedHero(me, std::exchange(piece.EquipOnSnake, ""));
    wearer.EquipID.erase(EnumName(piece.Type));
    return wearer;
}

void Serve(const Call& call, const ChangeEquip& input, ChangeEquip::Result& result) {
    StoredAccount& me = call.Me();
    SnakeData& hero = OwnedHero(me, input.TypeID);
    Equips& piece = HeldPiece(me, input.NewEquipKey);
    Require(piece.Type == input.eEquipType, ECode::InputError_EquipTableIDError, "The piece is for another slot");
    // After this, any wearer the piece still has is another hero, so the step below does not strip
    // the one being dressed.
    Require(piece.EquipOnSnake != hero.TypeID, ECode::InputError_AlreadyEquiped, "Already worn");

    // First the piece leaves its old wearer, then the hero's slot is emptied, then the two are
    // joined. If A wears K1 and B wears K2, giving K1 to B leaves A's slot empty and K2 unworn.
    if (!piece.EquipOnSnake.empty())
        result.oldSnakeData = TakeOff(me, piece);
    // Copies the key, because TakeOff erases the entry that it was read from.
    if (const std::string worn = hero.EquipID.ValueOr(EnumName(piece.Type)); !worn.empty())
        TakeOff(me, HeldPiece(me, worn));
    piece.EquipOnSnake = hero.TypeID;
    hero.EquipID[EnumName(piece.Type)] = input.NewEquipKey;
    result.newSnakeData = hero;
}

void Serve(const Call& call, const TakeOffEquip& input, TakeOffEquip::Result& result) {
    StoredAccount& me = call.Me();
    Equips& piece = HeldPiece(me, input.OldEquipKey);
    // The named hero must be the one wearing the piece, so a request based on an outdated view
    // does not undress another.
    Require(piece.EquipOnSnake == input.TypeID, ECode::InputError_SnakeID, "That hero does not wear it");
    result.snakedata = TakeOff(me, piece);
}

void Serve(const Call& call, const ChangeSkin& input, ChangeSkin::Result& result) {
    StoredAccount& me = call.Me();
    AccountSkin& skins = me.Snake.Skin;
    const SnakeRow skin = SkinRow(call, input.NewEquipID);
    Require(HasSkin(skins, skin.ID), ECode::InputError_SkinID, "The skin is not owned");
    // One change sets two things: the skin that this hero wears by default and the player's icon.
    OwnedHero(me, skin.Type).DefaultSkinID = me.Info.Icon = skin.ID;
    // Keeps each skin in the list once, however often the player changes back to it.
    if (!AccountSkinExtension::IsAlreadyEquiped(skins, skin.ID))
        skins.AlreadyEquipedIDs.push_back(skin.ID);
    // Stores the new skin and returns the one it replaces, which the client gets as the old one.
    result.OldEquipID = std::exchange(skins.EquipID, skin.ID);
    result.NewEquipID = skin.ID;
    result.AlreadyEquipedIDs = skins.AlreadyEquipedIDs;
}

// The diamonds come from the pack's row, never from the client, and each store order pays once.
void Serve(const Call& call, const IAPBuy& input, IAPBuy::Result& result) {
    StoredAccount& me = call.Me();
    RequireTestCommands(call);
    Require(call.tables.Shop.HasByID(input.ShopID), ECode::InputError_ShopIDIllegal, "No such pack");
    const ShopRow pack = call.tables.Shop.GetByID(input.ShopID);
    Require(pack.Status != ShopRow::EStatus::Hide, ECode::InputError_ShopIDIllegal, "The pack is not sold");
    const auto purchase = FromJson<StoreBilling::Purchase>(input.PurchaseJson);
    // Ties the order to the chosen pack, so that an order for a small pack does not pay out a
    // large one.
    Require(purchase.productId == pack.ProductID, ECode::InputError_ProductIDDifference,
            "The order is for another pack");
    // Without this, all orders lacking an id would share one entry in CreditedOrders.
    Require(!purchase.orderId.empty(), ECode::InputError_OrderIDEmpty, "The order has no id");
    // The insertion fails when the order is already recorded, so test and record are one step,
    // taken before anything is granted.
    Require(me.CreditedOrders.insert(purchase.orderId).second, ECode::InputError_GoogleOrderUsed,
            "The order was paid out before");
    me.Info.Diamond_BigInt += pack.GetDiamond;
    for (const auto& [id, count] :
         {std::pair(pack.GetItemID1, pack.GetItemNum1), std::pair(pack.GetItemID2, pack.GetItemNum2),
          std::pair(pack.GetItemID3, pack.GetItemNum3)})
        GrantItems(me, call.tables, id, count);
    // Copied last, so that the diamonds and items just granted are included.
    result.Info = me.Info;
    result.Items = me.Items;
}

} // namespace

// Each line ties a command to the overload of Serve that takes it; a command left out here would
// have a handler that the service does not know.
void AddShopOperations(UserService& service) {
    service.Add<QueryPropsShop>(Serve);
    service.Add<QuerySnakeShop>(Serve);
    service.Add<BuyProps>(Serve);
    service.Add<BuySnake>(Serve);
    service.Add<BuySkin>(Serve);
    service.Add<UseProps>(Serve);
    service.Add<ChangeEquip>(Serve);
    service.Add<TakeOffEquip>(Serve);
    service.Add<ChangeSkin>(Serve);
    service.Add<IAPBuy>(Serve);
}

} // namespace Vyperon::LocalServers
