/*
 * Asks the server for the heroes on offer, lists them as cells and shows the chosen one in the
 * preview and the info panel. A query or a refresh leads to CreateHeroList, which fills the cells
 * through ShopFloor's FillOffer and then hands the remaining time to ShowOffer. ShopFloor reaches
 * this floor through the overrides in the class, such as Choose and Purchase. NowUseHero is the
 * state they share: ChooseHero sets it, and a finished purchase reads it to refresh the window's
 * IsBought.
 */
#include "ui/shops/lobby_shop_hero.h"

#include "foundation/tables/tables.h"
#include "ui/lobby/lobby_self.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

namespace {

constexpr float kRequerySeconds = 1.5f;
constexpr float kInteractionDelaySeconds = 2;
// An offset from the middle of the right edge, where FirstInit anchors the panel; the negative x
// moves it inwards.
const Vec2 kInfoPanelPlace{-40, -70};

} // namespace

void Lobby_Shop_Hero_Hero_Context::Init(int index, const std::string& skinId) {
    const SnakeTable::Row row = UserServer::Table.Snake.GetByID(skinId);
    Index = index;
    ID = skinId;
    Icon = FaceOf(skinId);
    SetPrice(row.BuyDiamond);
    Name = row.Name();
    NowUseAnimName = "Open";
    // Rank counts from zero, so a rank of 2 is three stars and CardLv 2, and a rank of 4 is five
    // stars and CardLv 3.
    const int stars = static_cast<int>(row.Rank) + 1;
    CardLv = stars <= 2 ? 1 : stars > 4 ? 3 : 2;
    // Ownership comes from the account, as the server's list carries skin ids alone.
    IsBought = AccountSkinExtension::HasSkin(Account::Current().Snake.Skin, skinId);
    // Each stripe is a single row that carries the star count in Nums, not a row for each star.
    // The two differ only in IsLight.
    for (auto* stripe : {&ItemLightStar, &ItemDarkStar}) {
        stripe->Resize(1);
        (*stripe)[0].IsLight = stripe == &ItemLightStar;
        (*stripe)[0].Nums = stars;
        (*stripe)[0].IsBrilliant = false;
    }
    IsSelecting = IsUnSelect = false;
}

void Lobby_Shop_Hero_Hero_Context::Select(bool isSelecting) {
    ShopFloor_Goods_Context::Select(isSelecting);
    for (auto* stripe : {&ItemLightStar, &ItemDarkStar})
        for (Lobby_Shop_Hero_Hero_Star_Context& star : *stripe)
            star.IsBrilliant = isSelecting;
}

Lobby_Shop_Hero::Lobby_Shop_Hero()
    : ShopFloor(UITheme_EWindow::Lobby_Shop_Hero,
                {"Brann_Dialog_001", "Brann_Dialog_002", "Brann_Dialog_003", "Brann_Dialog_004", "Brann_Dialog_005"},
                UIWorld::Lobby_Shop_Hero_GoodIndex, kRequerySeconds) {
    AddCommand("BuyHero", this, &Lobby_Shop_Hero::BuyHero);
    AddCommand("Touch", this, &Lobby_Shop_Hero::TouchHero);
    AddCommand("RotateHero", this, &Lobby_Shop_Hero::RotateHero);
    AddCommand("InitRotateHero", this, &Lobby_Shop_Hero::InitRotateHero);
}

void Lobby_Shop_Hero::FirstInit() {
    // The abilities and skills stand to the right of the preview.
    info_ = Instantiate(Template("HeroInfo"), &Object()).Get<HeroInfo>();
    // The panel is optional: if the template gives no HeroInfo, the floor works without it, and
    // each later use tests info_ again.
    if (auto* panel = info_ ? info_->Object().Get<Widget>() : nullptr) {
        panel->AnchorMin = panel->AnchorMax = panel->Pivot = Vec2(1, 0.5f);
        panel->SetAnchoredPosition(kInfoPanelPlace);
    }
}

void Lobby_Shop_Hero::OpenInit() {
    if (info_)
        info_->Object().SetActive(true);
    // Reset before the query, which may return at once without sending anything when there is no
    // network.
    RequestType = CommonTheme::ERequest::UnUse;
    QuerySnakeShop();
    // TouchHero tests this flag, so a touch has no effect until the timer has set it.
    RestartInvoke("GetReadyCanUseHeroInteraction", kInteractionDelaySeconds, [this] { CanUseHeroInteraction = true; });
    SetSkeletalDialogContent();
}

// The panel is an object of its own, which the window's hiding does not reach.
void Lobby_Shop_Hero::Close() {
    ShopFloor::Close();
    if (info_)
        info_->Object().SetActive(false);
}

void Lobby_Shop_Hero::OnPause(bool isPaused) {
    // The offer lasts only for a while and may have run out during the pause, so it is asked for
    // again on return.
    if (!isPaused)
        QuerySnakeShop();
}

HeroPreview& Lobby_Shop_Hero::Preview() {
    // Made on first use and kept in the handle. The template must carry a HeroPreview, since the
    // result is dereferenced.
    if (!preview_)
        preview_ = Instantiate(Template("HeroPreview")).Get<HeroPreview>();
    return *preview_;
}

void Lobby_Shop_Hero::QuerySnakeShop() {
    if (!CommonTheme::CheckNetwork())
        return;
    StartLoading();
    // The command type needs its Vyperon:: prefix because the method of the same name hides it
    // inside the class. A name before "::", as in QuerySnakeShop::Result, skips functions and
    // needs none.
    Exchange(
        Vyperon::QuerySnakeShop(), [this](const QuerySnakeShop::Result& result) { CreateHeroList(result); },
        [this](ECode code, const std::string& message) {
            Log::Info("QuerySnakeShop.Request Fail. ECode = {0} ，Msg = {1}", EnumName(code), message);
            Log::Info("QuerySnakeShop異常 的英雄清單");
            ClearRefreshEdge();
            if (IsOpen)
                RequestType = CommonTheme::ERequest::Fail;
        });
}

void Lobby_Shop_Hero::RefreshSnakeShop(bool useTicket) {
    const auto offer = SendRefresh<Vyperon::QuerySnakeShop>(useTicket, [this](ECode code, const std::string& message) {
        Log::Info("QuerySnakeShop.Refresh Fail. ECode = {0} ，Msg = {1}", EnumName(code), message);
        ClearRefreshEdge();
        if (IsOpen)
            RequestType = CommonTheme::ERequest::Fail;
        CommonTheme::ConfirmWindow(GetText("Message_063"));
    });
    // A failed refresh has already been reported by the callback, and the heroes on show stay as
    // they are.
    if (offer)
        CreateHeroList(*offer);
}

void Lobby_Shop_Hero::CreateHeroList(const QuerySnakeShop::Result& result) {
    Log::Debug("===CanRefresh=>{}", result.CanRefresh);
    const auto remain = FillOffer(result, [this](const auto& offer) { UpdateItemHero(offer); });
    if (!remain)
        return;
    // An offer without heroes counts as a failure, as there would be nothing to choose.
    if (ItemHero.Count() == 0) {
        RequestType = CommonTheme::ERequest::Fail;
        return CommonTheme::ConfirmWindow("商店刷新異常");
    }
    ShowOffer(*remain);
}

void Lobby_Shop_Hero::UpdateItemHero(const QuerySnakeShop::Result& result) {
    ItemHero.Resize(std::ssize(result.SnakeList));
    for (int i = 0; i < ItemHero.Count(); ++i) {
        Cell& cell = ItemHero[i];
        cell.Init(i, result.SnakeList[i]);
        cell.Choose = [this, &cell] { ChooseHero(cell); };
    }
}

void Lobby_Shop_Hero::ChooseHero(Cell& cell) {
    // Unselecting comes first, so choosing the same cell again leaves it selected.
    if (Cell* previous = NowUseHero.Get())
        previous->Select(false);
    Remember(cell);
    SetChosen(cell);
    cell.Select(true);
    IsBought = *cell.IsBought;

    const std::string id = cell.ID;
    Preview().Use(id, true);
    if (info_) {
        info_->UpdateBasicAbility(id, true);
        info_->UpdateSkill(id);
        info_->SetIsShowEquip(false);
    }
    // Show_01 greets the first hero chosen in this window's lifetime, and Change_01 each later
    // one, as the flag is never set again.
    Preview().UseAnimCrossFadeQueued(std::exchange(IsFirstShowHero, false) ? EAnimName::Show_01 : EAnimName::Change_01,
                                     EAnimName::Idle_01);
}

void Lobby_Shop_Hero::TouchHero() {
    if (IsOpen && CanUseHeroInteraction)
        Preview().UseAnimCrossFadeQueued(EAnimName::Touch_01, EAnimName::Idle_01);
}

void Lobby_Shop_Hero::RotateHero(float value) {
    // Turns by the change since the last value: from 0.50 to 0.51 gives -0.01 * 24000 = -240. Zero
    // means that no value is recorded yet, so the first call of a drag only records and the hero
    // does not jump.
    if (RecordRotatePer != 0)
        Preview().UseRotate(-(value - RecordRotatePer) * RotateSpeed_Hero);
    RecordRotatePer = value;
}

void Lobby_Shop_Hero::Purchase(const std::string& id) {
    if (!UserServer::Table.Snake.HasByID(id))
        return Log::Error("ID({0}) Error.", id);
    // Tested against the account at the moment of buying, not the cell, which may have been filled
    // earlier.
    if (AccountSkinExtension::HasSkin(Account::Current().Snake.Skin, id))
        return Log::Error("Already own that Skin({0})", id);
    BuySnake command;
    command.SkinID = id;
    command.Discount = false;
    const bool isBought = RunCurrencyCommand(
        command, [](const BuySnake::Result& result) { Log::Info("BuySnake Ok, {}", result.Msg); },
        [](ECode code, const std::string& message) { Log::Info("Fail:{0},Message:{1}", EnumName(code), message); });
    if (isBought)
        onBuySnakeOK(id);
}

void Lobby_Shop_Hero::onBuySnakeOK(const std::string& id) {
    // The purchase already stands at this point; a closed window merely skips the display.
    if (!IsOpen)
        return;
    if (Cell* cell = FindCell(id))
        cell->IsBought = true;
    // The window's flag belongs to the chosen hero, who need not be the one just bought, so it is
    // read from NowUseHero and not simply set.
    IsBought = NowUseHero.Get() && *NowUseHero->IsBought;
    Preview().UseAnim(EAnimName::Touch_01);
    Model().Lobby_Self().UpdateIsHaveNewHeroOrSkin();
    UseSkeletalDialog("Talk_01", GetText("Brann_BuyDialog_001"));
}

} // namespace Vyperon
