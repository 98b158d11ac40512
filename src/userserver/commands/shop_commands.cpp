/*
 * Applies the results of shop, backpack, equipment and naming commands to the local account, and
 * keeps the static flags that hold purchases back. Each BeforeOk copies what the result states
 * outright and works out the rest itself, such as a spent ticket. A query's OpenBuying raises the
 * flags that the matching Refusal reads, so a shop has to be queried before anything can be bought
 * from it.
 */
#include "userserver/commands/shop_commands.h"

#include "userserver/account/account_rules.h"

namespace Vyperon {
namespace {

constexpr const char* kSnakeShopNotQueried = "No Snakes For Account. Use API:(QuerySnakeShop) First.";

// A result may name what this copy of the account does not hold; such a write is skipped.

void TakeOne(Account& account, const std::string& itemId) {
    // A count of 1 becomes 0 and its entry stays; a count of 0 is left alone, so it cannot go
    // negative here.
    if (int* count = account.Items.IDNums.Find(itemId); count && *count > 0)
        --*count;
}

// An empty heroType marks the piece as worn by nobody.
void SetWearer(Account& account, const std::string& pieceKey, const std::string& heroType) {
    if (Equips* piece = account.Items.Equipment.Find(pieceKey))
        piece->EquipOnSnake = heroType;
}

// The whole entry is overwritten, so hero has to be complete and not just the changed fields.
void ReplaceHero(Account& account, const SnakeData& hero) {
    if (SnakeData* held = AccountSkinExtension::GetHeroByTypeId(account.Snake.Skin, hero.TypeID))
        *held = hero;
}

} // namespace

void WriteJson(JsonWriter writer, EQueryString value) {
    writer.Text(EnumName(value));
}

void QueryPropsShop::OpenBuying() {
    BuyProps::canUseBuyProps = true;
}

// ShopQuery::RequestAsync raises the same flag; setting it twice changes nothing.
void QueryPropsShop::BeforeOk(const Result& result, Account& account) const {
    OpenBuying();
    // ShopOffer brings the diamond balance but no item counts, so the spent ticket is taken off
    // here.
    if (UseTicket)
        TakeOne(account, RefreshTicketID);
    account.Info.Diamond_BigInt = result.Diamond_BigInt;
}

void QuerySnakeShop::OpenBuying() {
    // One snake query opens both heroes and skins, which is why their refusals share a text.
    BuySnake::canUseBuySnake = BuySkin::canUseBuySkin = true;
}

void QuerySnakeShop::BeforeOk(const Result& result, Account& account) const {
    OpenBuying();
    if (UseTicket)
        TakeOne(account, kRefreshTicketID);
    account.Info.Diamond_BigInt = result.Diamond_BigInt;
}

const char* BuyProps::Refusal() {
    return canUseBuyProps ? nullptr : "No Props For Account. Use API:(QueryPropsShop) First.";
}

void BuyProps::BeforeOk(const Result& result, Account& account) const {
    account.Info.Diamond_BigInt = result.Diamond_BigInt;
    // Replaces all items at once, so the bought amount must not be added on top.
    account.Items = result.AccountItems;
}

const char* BuySnake::Refusal() {
    return canUseBuySnake ? nullptr : kSnakeShopNotQueried;
}

void BuySnake::BeforeOk(const Result& result, Account& account) const {
    account.Info.Diamond_BigInt = result.Diamond_BigInt;
    account.Snake = result.AccountSnake;
}

const char* BuySkin::Refusal() {
    return canUseBuySkin ? nullptr : kSnakeShopNotQueried;
}

void BuySkin::BeforeOk(const Result& result, Account& account) const {
    account.Info.Diamond_BigInt = result.Diamond_BigInt;
    account.Snake = result.Snake;
}

void UseProps::BeforeOk(const Result& result, Account& account) const {
    // GetResource is a gain, not a balance: 500 diamonds and a gain of 30 make 530. Applying one
    // result twice would count it twice.
    account.Info.Diamond_BigInt += result.GetResource;
    account.Snake.Skin.IDs = result.IDs;
    account.Items.Equipment = result.Equips;
    account.Items.Buff = result.Buff;
    // The result replaces equipment and buffs but not Items.IDNums, so the used item is lowered
    // here.
    TakeOne(account, PropsID);
}

void ChangeEquip::BeforeOk(const Result& result, Account& account) const {
    SetWearer(account, OldEquipKey, "");
    // This has to run before SetWearer below names the new wearer, because it asks whether the
    // piece was worn until now. If A takes a piece from B, B is replaced by oldSnakeData, then A
    // by newSnakeData, and only then does the piece name A. When both keys are the same piece, the
    // release above has emptied the wearer and B's step is skipped.
    if (result.oldSnakeData && !account.Items.Equipment.ValueOr(NewEquipKey).EquipOnSnake.empty())
        ReplaceHero(account, *result.oldSnakeData);
    ReplaceHero(account, result.newSnakeData);
    SetWearer(account, NewEquipKey, TypeID);
}

void TakeOffEquip::BeforeOk(const Result& result, Account& account) const {
    SetWearer(account, OldEquipKey, "");
    // The hero is found by the TypeID inside snakedata, not by the command's own TypeID.
    ReplaceHero(account, result.snakedata);
}

void ChangeSkin::BeforeOk(const Result& result, Account& account) const {
    AccountSkin& skin = account.Snake.Skin;
    // Only the hero's default skin depends on this lookup; the two account-wide fields below are
    // written either way.
    if (SnakeData* hero = AccountSkinExtension::GetHeroByTypeId(skin, SnakeTypeID))
        hero->DefaultSkinID = result.NewEquipID;
    skin.EquipID = result.NewEquipID;
    skin.AlreadyEquipedIDs = result.AlreadyEquipedIDs;
}

void ChangePlayerName::BeforeOk(const Result& result, Account& account) const {
    account.Info.Diamond_BigInt = result.Diamond_BigInt;
    account.Info.ChangeNameTicket = result.ChangeNameTicket;
    // The name comes from the result and not from NewName, so the account shows what the server
    // answered.
    account.Info.Name = result.Name;
}

} // namespace Vyperon
