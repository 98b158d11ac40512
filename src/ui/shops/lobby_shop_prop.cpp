/*
 * Offers props and equipment in one list, and shows the chosen one's stars and texts in the detail
 * panel. Query and refresh both lead to CreatePropList, which fills the cells and hands the
 * remaining time to ShowOffer. Where the hero floor reports a failure, this one turns to
 * ErrorPropList, which sends a built-in list down the same path. Purchase runs the buying command
 * and then marks the cell and the window as bought.
 */
#include "ui/shops/lobby_shop_prop.h"

#include "foundation/tables/tables.h"
#include "ui/framework/helpers/info_window.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

namespace {

constexpr float kRequerySeconds = 1;

// Gives both tables one shape, so the cells and the panel need not know which table an id is from.
// An id of neither kind is logged and gives an empty item.
ShopItem ShopItemOf(const std::string& id) {
    switch (CommonTheme::GetTable_EquipOrProp(id)) {
    case CommonTheme::EItem::Equip:
        return UserServer::Table.Equip.GetItem(id);
    case CommonTheme::EItem::Prop:
        return UserServer::Table.Prop.GetItem(id);
    default:
        Log::Debug("道具商店的商品編號錯誤");
        return {};
    }
}

} // namespace

void Item_Lobby_Shop_Prop_Context::Init(const std::string& id, bool isBought) {
    const ShopItem item = ShopItemOf(id);
    ID = id;
    Icon = id;
    Rarity = item.Rarity;
    SetPrice(item.BuyDiamond);
    Name = item.Name;
    Desc = item.Desc;
    NowUseAnimName = "Open";
    // Comes from the server's list, unlike the hero floor, which looks in the account.
    IsBought = isBought;
    IsSelecting = IsUnSelect = false;
}

Lobby_Shop_Prop::Lobby_Shop_Prop()
    : ShopFloor(UITheme_EWindow::Lobby_Shop_Prop,
                {"Tilda_Dialog_001", "Tilda_Dialog_002", "Tilda_Dialog_003", "Tilda_Dialog_004", "Tilda_Dialog_005",
                 "Tilda_Dialog_006"},
                UIWorld::Lobby_Shop_Prop_GoodIndex, kRequerySeconds) {
    AddCommand("BuyProp", this, &Lobby_Shop_Prop::BuyProp);
}

void Lobby_Shop_Prop::OpenInit() {
    RequestType = CommonTheme::ERequest::UnUse;
    QueryPropShop();
    SetSkeletalDialogContent();
}

void Lobby_Shop_Prop::QueryPropShop() {
    StartLoading();
    Exchange(
        QueryPropsShop(), [this](const QueryPropsShop::Result& result) { CreatePropList(result); },
        [this](ECode, const std::string&) { ErrorPropList(); });
}

void Lobby_Shop_Prop::RefreshPropsShop(bool useTicket) {
    const auto offer = SendRefresh<QueryPropsShop>(useTicket, [](ECode code, const std::string& message) {
        Log::Info("QueryPropsShop.Refresh Fail. ECode = {0} ，Msg = {1}", EnumName(code), message);
    });
    // No offer means the built-in list replaces what was on show.
    offer ? CreatePropList(*offer) : ErrorPropList();
}

void Lobby_Shop_Prop::ErrorPropList() {
    ClearRefreshEdge();
    QueryPropsShop::Result fallback;
    for (const auto& [id, isBought] : FakePropList)
        fallback.PropsList[id] = isBought;
    // The built-in list has no time from the server, so the count-down gets the clock's error
    // time.
    fallback.RemainTime = ShopClock::kCountDownErrorTime;
    CreatePropList(fallback, true);
}

void Lobby_Shop_Prop::CreatePropList(const QueryPropsShop::Result& result, bool isFallback) {
    Log::Debug("===(Prop)CanRefresh=>{}", result.CanRefresh);
    const auto remain = FillOffer(result, [this](const auto& offer) { UpdateItemProp(offer); });
    if (!remain)
        return;
    // An empty offer is replaced by the built-in list once. The isFallback flag stops the two
    // methods from calling each other without end: if that list is empty too, the request is
    // marked as failed. The void cast gives both branches the same type.
    if (ItemProp.Count() == 0)
        return isFallback ? void(RequestType = CommonTheme::ERequest::Fail) : ErrorPropList();
    ShowOffer(*remain);
}

void Lobby_Shop_Prop::UpdateItemProp(const QueryPropsShop::Result& result) {
    ItemProp.Resize(static_cast<int>(result.PropsList.size()));
    int i = 0;
    // PropsList is keyed by id and has no positions, so i counts the cells along in the
    // container's own order.
    for (const auto& [id, isBought] : result.PropsList) {
        Log::Debug("tempKey[i]=>{},r.PropsList[tempKey[i]]=>{}", id, isBought);
        Cell& cell = ItemProp[i++];
        cell.Init(id, isBought);
        cell.Choose = [this, &cell] { ChooseProp(cell); };
    }
}

void Lobby_Shop_Prop::ChooseProp(Cell& cell) {
    // The old cell is released first, so choosing the same one again leaves it selected.
    if (Cell* previous = NowUseProp.Get())
        previous->Select(false);
    Remember(cell);
    SetChosen(cell);
    cell.Select(true);
    IsBought = *cell.IsBought;
    UpdatePropInfo(cell.ID);
    Marked("ItemInfoPanel").SetTrigger("Open");
}

void Lobby_Shop_Prop::UpdatePropInfo(const std::string& id) {
    const ShopItem item = ShopItemOf(id);
    const bool isEquip = CommonTheme::GetTable_EquipOrProp(id) == CommonTheme::EItem::Equip;
    // Equipment shows its Contents in the panel, a prop its description; the info window below
    // gets the description for both.
    PropDesc = isEquip ? UserServer::Table.Equip.GetByID(id).Contents() : item.Desc;
    // The rarity's number is the star count itself, so 3 gives three stars, without the one that
    // the hero floor adds to a rank.
    ItemPropInfoStar.Resize(static_cast<int>(item.Rarity));
    Icon = id;
    PropName = item.Name;
    Rarity = item.Rarity;
    Marked<UIInfoWindowUser>("ItemInfo").Context = item.Desc;
    Marked("MainGoods").SetTrigger("Switch");
}

void Lobby_Shop_Prop::CannotRefresh() {
    UIWorld::CommonTheme()->CurrencyNotEnough(RefreshCost, CommonTheme::ECurrency::Diamond);
}

void Lobby_Shop_Prop::Purchase(const std::string& id) {
    // The id may belong to either table, so it is refused only when both lack it.
    if (!UserServer::Table.Prop.HasByID(id) && !UserServer::Table.Equip.HasByID(id))
        return Log::Error("Buy ID({}) Error.", id);
    BuyProps command;
    command.PropsID = id;
    command.BuyNums = 1;
    const bool isBought = RunCurrencyCommand(
        command, [](const BuyProps::Result& result) { Log::Info("BuyProps.Result=>success=>{}", result.BuyPropsID); },
        [](ECode code, const std::string& message) {
            Log::Info("BuyProps.Result=>false=> Code: {} Msg: {}", EnumName(code), message);
        });
    if (!isBought)
        return;
    // The cell is looked up by id, and there is none to mark if the offer has changed since.
    if (Cell* cell = FindCell(id))
        cell->IsBought = true;
    // Another prop may be chosen by now, so the flag is taken from the chosen cell and not from
    // the one bought.
    IsBought = NowUseProp.Get() && *NowUseProp->IsBought;
    UseSkeletalDialog("Talk_01", GetText("Tilda_BuyDialog_001"));
}

} // namespace Vyperon
