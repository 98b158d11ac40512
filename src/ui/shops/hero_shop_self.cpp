/*
 * Drives the hero shop's main window, from the row of owned heroes down to the request that equips
 * a skin. Opening fills the row and starts timers that centre the equipped hero and then show it.
 * From then on each frame compares the carousel's middle with the hero last shown, and a change
 * refills the skin slots, picks a skin and refreshes the model, panels and fight button. Picking
 * an owned skin records it in the account as that hero's default, while equipping waits for the
 * server's answer before the rows are redrawn. Carousel rows are keyed by basic skin, so other
 * skin ids are mapped to it before a row is looked up.
 */
#include "ui/shops/hero_shop_self.h"

#include "engine/core/log.h"
#include "engine/ui/widgets.h"
#include "foundation/tables/tables.h"
#include "foundation/text/term_store.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/ui_world.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/shops/hero_shop_windows.h"
#include "ui/shops/shop_floor.h"
#include "userserver/account/account.h"
#include "userserver/commands/shop_commands.h"
#include "userserver/session/save_theme.h"

#include <charconv>

namespace Vyperon {
namespace {

using AccountSkinExtension::HasSkin;
using AccountSkinExtension::IsAlreadyEquiped;
using EEquip = CommonTheme::EEquip;
using EPerformance = CommonTheme::EPerformance;

constexpr int kSkinSlots = 5;
// Values of the hero table's Class column: the first fills up to five skin slots, the second only
// one.
constexpr int kFullClass = 0, kSingleClass = 1;
// A hero has one star more than its Rank value, so rank value 3 gives 4 stars and is the lowest to
// turn gold.
constexpr int kGoldStars = 4;
// Counted from the opening of the window. Choosing the equipped hero has to come before showing
// it, so the first delay must stay the shorter of the two.
constexpr float kChooseEquipHeroSeconds = 0.2f, kShowHeroSeconds = 0.5f, kInteractionSeconds = 2;

// Looked up in the current account on every call and returned by reference, so nothing here goes
// stale and changes land in the account itself.
AccountSkin& Skins() {
    return Account::Current().Snake.Skin;
}

// The type is common to a hero's skins, so comparing types tells whether a hero is in battle
// whichever of its skins is worn. An id the table lacks gives an empty type.
std::string EquippedType() {
    const std::string& equipped = Skins().EquipID;
    return UserServer::Table.Snake.HasByID(equipped) ? UserServer::Table.Snake.GetByID(equipped).Type : "";
}

// Needed before FindHero, whose rows carry basic skin ids only. An id the table lacks gives an
// empty string.
std::string BasicSkinOf(const std::string& skinId) {
    return UserServer::Table.Snake.HasByID(skinId) ? UserServer::Table.Snake.GetByID(skinId).BasicSkinID : "";
}

// The hero's recorded skin when it is one of its own; the basic skin for a hero without a record, or whose record
// names no skin or another hero's.
std::string DefaultSkinOf(const SnakeTable::Row& hero) {
    const SnakeData* record = AccountSkinExtension::GetHeroByTypeId(Skins(), hero.Type);
    const std::string recorded = record ? record->DefaultSkinID : "";
    // HasByID comes first so that GetByID is asked only for an id that exists.
    const bool isOwn =
        UserServer::Table.Snake.HasByID(recorded) && UserServer::Table.Snake.GetByID(recorded).Type == hero.Type;
    return isOwn ? recorded : hero.ID;
}

// The number is accepted only when digits fill the rest of the id: with prefix "S", "S012" gives
// 12, while "S", "S12a" and a value too large for an int give nothing.
std::optional<int> NumberAfter(std::string_view prefix, std::string_view id) {
    int number = 0;
    if (!id.starts_with(prefix))
        return std::nullopt;
    const auto [end, error] = std::from_chars(id.data() + prefix.size(), id.data() + id.size(), number);
    return error == std::errc() && end == id.data() + id.size() ? std::optional(number) : std::nullopt;
}

} // namespace

// Also called again on a row already listed, after a change of skin, to redraw its state; the
// caller then passes the row's own index and id back.
void HeroShop_Self_Hero_Context::Init(int index, const std::string& heroId) {
    const SnakeTable::Row row = UserServer::Table.Snake.GetByID(heroId);
    const SnakeData* record = AccountSkinExtension::GetHeroByTypeId(Skins(), row.Type);
    const bool isOwned = HasSkin(Skins(), heroId);
    Index = index;
    ID = heroId;
    TypeID = row.Type;
    Icon = DefaultSkinOf(row) + "_f";
    Name = row.Name();
    // Being in battle is tested by type, so the row counts as equipped even when another skin of
    // the hero than the basic one is worn.
    Type = row.Type == EquippedType() ? EEquip::Equiped : isOwned ? EEquip::UnEquip : EEquip::Locked;
    const int stars = static_cast<int>(row.Rank) + 1;
    IsGold = stars >= kGoldStars;
    ItemStar.Resize(stars);
    for (HeroShop_Self_Hero_Star_Context& star : ItemStar)
        star.IsGold = *IsGold;
    IsNew = isOwned && !IsAlreadyEquiped(Skins(), heroId);
    // A hero without a record, or with a level below 1, is shown as level 1.
    Lv = "Lv" + std::to_string(record ? std::max(record->Lv, 1) : 1);
}

// Fills a slot from the table and the account, but leaves the selection flags alone;
// ChooseDefaultSkinIcon settles those afterwards.
void HeroShop_Self_SkinInfo_Skin_Context::Init(const std::string& skinId) {
    const SnakeTable::Row row = UserServer::Table.Snake.GetByID(skinId);
    const bool isOwned = HasSkin(Skins(), skinId);
    ID = skinId;
    Icon = skinId + "_f";
    // Compares the exact skin, unlike the hero rows, which compare types, so just the worn skin is
    // marked as equipped and not its siblings.
    Type = !isOwned ? EEquip::Locked : skinId == Skins().EquipID ? EEquip::Equiped : EEquip::UnEquip;
    IsNew = isOwned && !IsAlreadyEquiped(Skins(), skinId);

    using EUnlockType = SnakeTable::EUnlockType;
    const AccountSnake& snake = Account::Current().Snake;
    const bool byPlays = row.UnlockType == EUnlockType::UnlockByPlayNumber;
    const bool byKills = row.UnlockType == EUnlockType::UnlockByKillNumber;
    // Other ways of unlocking, and a threshold of nothing, have no progress to tell.
    if ((!byPlays && !byKills) || row.UnlockValue <= 0) {
        UnlockInfo = UnlockValue = "";
        UnlockPer = 0;
        return;
    }
    // Plays and kills are counted per hero type, not per skin. With 30 plays and an UnlockValue of
    // 120, the texts show "30 / 120" and UnlockPer becomes 0.25.
    const int count = byPlays ? AccountSnakeExtension::GetSkinPlayNums(snake, row.Type)
                              : AccountSnakeExtension::GetSkinKillNums(snake, row.Type);
    const std::string label = LocalizationLgg::GetText(byPlays ? "HeroShop_Self_015" : "HeroShop_Self_016");
    const std::string progress = std::to_string(count) + " / " + std::to_string(row.UnlockValue);
    UnlockValue = progress;
    UnlockPer = static_cast<float>(count) / static_cast<float>(row.UnlockValue);
    UnlockInfo = label + ": (" + progress + ")";
}

// Leaves both selection flags off, a third state besides selected and unselected, and an empty ID,
// by which SelectSkin and ChooseDefaultSkinIcon recognise a slot without a skin.
void HeroShop_Self_SkinInfo_Skin_Context::InitEmpty() {
    ID = Icon = UnlockInfo = UnlockValue = "";
    Type = EEquip::Null;
    IsNew = false;
    UnlockPer = 0;
    IsSelecting = IsUnSelect = false;
}

void HeroShop_Self_SkinInfo_Skin_Context::SetSelected(bool isSelected) {
    IsUnSelect = !isSelected;
    IsSelecting = isSelected;
}

void HeroShop_Self_SkinInfo_Skin_Context::InitIsNeverSelect() {
    IsNeverSelect = true;
    IsUnSelect = IsSelecting = false;
}

HeroShop_Self::HeroShop_Self() : WindowView(UITheme_EWindow::HeroShop_Self) {
    AddCommand("Exit", this, &HeroShop_Self::Exit);
    AddCommand("Touch", this, &HeroShop_Self::Touch);
    AddCommand("HeroFight", this, &HeroShop_Self::HeroFight);
    AddCommand("Store", this, &HeroShop_Self::Store);
    // ShowHeroInfo and ShowSkinInfo each have an overload that takes a bool; the cast picks the
    // one without arguments, which toggles.
    AddCommand("ShowHeroInfo", this, static_cast<void (HeroShop_Self::*)()>(&HeroShop_Self::ShowHeroInfo));
    AddCommand("ShowSkinInfo", this, static_cast<void (HeroShop_Self::*)()>(&HeroShop_Self::ShowSkinInfo));
    AddCommand("SwitchShowHelmetInfo", this, &HeroShop_Self::SwitchShowHelmetInfo);
    AddCommand("SwitchShowTailInfo", this, &HeroShop_Self::SwitchShowTailInfo);
    AddCommand("SwitchShowArtifactInfo", this, &HeroShop_Self::SwitchShowArtifactInfo);
    AddCommand("HideEquipmentInfo", this, &HeroShop_Self::HideEquipmentInfo);
    AddCommand("UnlockAllSkin", this, &HeroShop_Self::UnlockAllSkin);
    AddCommand("HeroDragEnd", this, &HeroShop_Self::HeroDragEnd);
    AddCommand("InitRotateHero", this, &HeroShop_Self::InitRotateHero);
    AddCommand("RotateHero", this, &HeroShop_Self::RotateHero);
}

// The lock has to exist before Configure, which takes a reference to it. The content's functions
// look up strip_ and the rows when called, so they are set once here and stay right when the hero
// list is refilled.
void HeroShop_Self::FirstInit() {
    lock_ = &Object().Add<SkinIconLock>();
    Carousel_Hero.Configure(kHeroStep, kIconLift, *lock_);
    strip_ = &Marked<ScrollWidget>("HeroStrip");
    lock_->Content = CarouselContent();
}

SkinIconContent HeroShop_Self::CarouselContent() {
    // Worked out on each call, since the number of heroes changes with UpdateItemHero.
    const auto width = [this] { return Carousel_Hero.ContentWidth(ItemHero.Count()); };
    // The content's middle, from the middle of the view; the list scrolls by its left edge.
    const auto position = [this, width] {
        // With a content 1000 wide in a view of 600, offset 0 gives 500 - 300 - 0 = 200, and
        // offset 200 gives 0, the content centred.
        return strip_ ? Vec2(width() / 2 - strip_->Size().x / 2 - strip_->Offset().x, 0) : Vec2(0);
    };
    return {.Count = [this] { return ItemHero.Count(); },
            .Icon = [this](int i) -> SkinIconSizeCorrection& { return ItemHero[i]; },
            .Width = width,
            .Position = position,
            .SetPosition =
                [this, width](Vec2 to) {
                    // The inverse of the position above, so the two must change together: 200 goes
                    // back to offset 500 - 300 - 200 = 0.
                    if (strip_)
                        strip_->SetOffset({width() / 2 - strip_->Size().x / 2 - to.x, 0});
                },
            .SetScrollable =
                [this](bool on) {
                    if (strip_)
                        strip_->SetInteractive(on);
                }};
}

// Rows are filled before the timers start, because ChooseEquipHero searches them and ShowHero does
// nothing without them.
void HeroShop_Self::OpenInit() {
    Avatar = NowEquipID() + "_f";
    CanUseHeroInfo = CanUseSkinInfo = CanUseHelmetInfo = CanUseTailInfo = CanUseArtifactInfo = true;
    UpdateItemHero();
    RestartInvoke("ChooseEquipHero", kChooseEquipHeroSeconds, &HeroShop_Self::ChooseEquipHero);
    RestartInvoke("ShowNormalTemplate", kShowHeroSeconds, &HeroShop_Self::ShowNormalTemplate);
    RestartInvoke("ShowHero", kShowHeroSeconds, &HeroShop_Self::ShowHero);
    RestartInvoke("GetReadyCanUseHeroInteraction", kInteractionSeconds, [this] { CanUseHeroInteraction = true; });
}

// Lists owned heroes in three passes: those not yet worn, then the one in battle, then the rest.
// With A, B and D owned out of A to D, B in battle and D never worn, the row reads D, B, A, and C
// is left out.
void HeroShop_Self::UpdateItemHero() {
    // A copy: the table keeps its own list.
    std::vector<std::string> HeroBasicIDs = UserServer::Table.Snake.GetAllActiveHero();
    std::vector<std::string> listed;
    // Moves matching ids out of the remaining ones, so a hero taken by an earlier pass can't be
    // listed twice. The table's order is kept within a pass.
    const auto take = [&](auto&& test, bool onlyOne) {
        for (auto id = HeroBasicIDs.begin(); id != HeroBasicIDs.end();) {
            if (!test(*id)) {
                ++id;
                continue;
            }
            listed.push_back(*id);
            // Erasing invalidates the iterator; the loop goes on from the one returned, which
            // already points at the next id.
            id = HeroBasicIDs.erase(id);
            if (onlyOne)
                return;
        }
    };
    const auto owned = [](const std::string& id) { return HasSkin(Skins(), id); };
    take([&](const std::string& id) { return owned(id) && !IsAlreadyEquiped(Skins(), id); }, false);
    const std::string inBattle = EquippedType();
    take([&](const std::string& id) { return UserServer::Table.Snake.GetByID(id).Type == inBattle; }, true);
    take(owned, false);

    ItemHero.Resize(static_cast<int>(listed.size()));
    for (int i = 0; i < ItemHero.Count(); ++i) {
        ItemHero[i].Init(i, listed[static_cast<std::size_t>(i)]);
        // Holds the index and not the row, so a press reads whatever row stands there at that
        // moment.
        ItemHero[i].Choose = [this, i] { ChooseHero(ItemHero[i]); };
    }
}

// The row stays the property of ItemHero, so callers use the pointer at once and don't keep it.
// Null when no row has the id, for instance for a hero that isn't owned.
HeroShop_Self_Hero_Context* HeroShop_Self::FindHero(const std::string& heroId) const {
    for (HeroShop_Self_Hero_Context& row : ItemHero)
        if (row.ID == heroId)
            return &row;
    Log::Debug("找不到 [{}] 這位英雄。", heroId);
    return nullptr;
}

std::string HeroShop_Self::NowHeroID() const {
    const int index = NowMidSkinIconIndex;
    return index >= 0 && index < ItemHero.Count() ? *ItemHero[index].ID : "";
}

std::string HeroShop_Self::NowHeroTypeID() const {
    const int index = NowMidSkinIconIndex;
    return index >= 0 && index < ItemHero.Count() ? *ItemHero[index].TypeID : "";
}

// The record as it stands, without the check of DefaultSkinOf that the skin belongs to the hero;
// ChooseDefaultSkinIcon covers that by searching the hero's own slots.
std::string HeroShop_Self::NowHeroDefaultSkinID() const {
    const SnakeData* record = AccountSkinExtension::GetHeroByTypeId(Skins(), NowHeroTypeID());
    return record ? record->DefaultSkinID : "";
}

std::string HeroShop_Self::NowEquipID() {
    return Skins().EquipID;
}

// Made on first use and again if the handle has become empty, so callers needn't check for it.
HeroPreview& HeroShop_Self::Preview() {
    if (!preview_)
        preview_ = Instantiate(Template_HeroPreview_Hero).Get<HeroPreview>();
    return *preview_;
}

void HeroShop_Self::ChooseEquipHero() {
    if (HeroShop_Self_Hero_Context* hero = FindHero(BasicSkinOf(NowEquipID())))
        ChooseHero(*hero);
}

// Stops a move in progress before giving the lock its new target. Setting ChooseHeroIndex makes
// FollowCarousel ignore the heroes passed on the way.
void HeroShop_Self::ChooseHero(const HeroShop_Self_Hero_Context& row) {
    ChooseHeroIndex = *row.Index;
    SkinIconLock_Hero().CancelUpdatePos();
    SkinIconLock_Hero().NowIndex = row.Index;
    SkinIconLock_Hero().UpdatePos(true);
}

// Drops an earlier move first, then lets the lock settle from where the anchor stands after the
// drag.
void HeroShop_Self::HeroDragEnd() {
    SkinIconLock_Hero().CancelUpdatePos();
    SkinIconLock_Hero().UseUpdatePos(SkinIconAnchor_Hero());
}

// The carousel moves from the first frame, but the hero information follows it only after ShowHero
// has raised CanUseUpdateHero.
void HeroShop_Self::OnFrame() {
    if (!strip_ || !lock_)
        return;
    Carousel_Hero.Step(lock_->Content);
    if (CanUseUpdateHero)
        FollowCarousel();
}

void HeroShop_Self::FollowCarousel() {
    const int middle = SkinIconAnchor_Hero().NowMidSkinIconIndex;
    // A chosen hero is still being scrolled to. Going from 0 to 3, middles 1 and 2 are skipped; at
    // 3 the mark is cleared and the update below runs once.
    if (ChooseHeroIndex != -1) {
        if (ChooseHeroIndex != middle)
            return;
        ChooseHeroIndex = -1;
    }
    if (NowMidSkinIconIndex == middle || ItemHero.Count() == 0)
        return;
    // Has to be set before the next call, since NowHeroID reads this index.
    NowMidSkinIconIndex = middle;
    UpdateHeroAllInfo(NowHeroID());
    Preview().UseAnimCrossFadeQueued(EAnimName::Change_01, EAnimName::Idle_01);
}

// Shows the hero itself because FollowCarousel reacts only to a changed index: with the stored
// index at 0 and hero 0 in the middle, it would see nothing to do.
void HeroShop_Self::ShowHero() {
    CanUseUpdateHero = true;
    IsShowHero = true;
    if (ItemHero.Count() == 0)
        return;
    UpdateHeroAllInfo(NowHeroID());
    Preview().UseAnimCrossFadeQueued(EAnimName::Show_01, EAnimName::Idle_01);
}

void HeroShop_Self::ShowNormalTemplate() {
    IsShowHero = true;
    ShowHeroInfo(SaveTheme::HeroShop_Self_IsShowHeroInfo());
    ShowSkinInfo(SaveTheme::HeroShop_Self_IsShowSkinInfo());
    ShowHeroIcon(true);
    ShowCenterButtons(true);
    ShowHeroFight(true);
}

// The slots must be filled before a default is chosen, as the choice searches them.
void HeroShop_Self::UpdateHeroAllInfo(const std::string& heroId) {
    ShowNormalTemplate();
    UpdateSkinInfo(heroId);
    ChooseDefaultSkinIcon();
    IsShowEquipmentInfo = SaveTheme::HeroShop_Self_IsShowEquipment();
    // A change of hero reopens the panel at the head slot, whichever slot was shown before.
    if (IsShowEquipmentInfo) {
        ShowEquipType = EEquipType::Head;
        Model().HeroShop_Equipment().ShowEquipList();
        Model().UseWindow(UITheme_EWindow::HeroShop_Equipment);
    }
    Model().HeroShop_HeroInfo().UpdateAbility(true);
}

// Refills the same five slots for any hero, emptying those it doesn't need, so nothing of the
// previous hero remains. An id the table lacks empties them all.
void HeroShop_Self::UpdateSkinInfo(const std::string& heroId) {
    const std::optional<SnakeTable::Row> hero =
        UserServer::Table.Snake.HasByID(heroId) ? std::optional(UserServer::Table.Snake.GetByID(heroId)) : std::nullopt;
    const bool isSingle = hero && (hero->Class == kSingleClass || std::ranges::count(NoSkinHero, heroId) > 0);
    // Another class has no numbering of its skins, and shows none.
    const int skins = !hero ? 0 : isSingle ? 1 : hero->Class == kFullClass ? kSkinSlots : 0;
    const std::optional<int> first = NumberAfter("S", heroId);

    ItemSkinInfoSkin.Resize(kSkinSlots);
    for (int i = 0; i < kSkinSlots; ++i) {
        HeroShop_Self_SkinInfo_Skin_Context& slot = ItemSkinInfoSkin[i];
        // Skins are found by counting up from the basic one, so a full hero's ids must be
        // consecutive: number 6 fills the slots with 6 to 10. A number the table lacks leaves its
        // slot empty.
        const std::string id = first ? "S" + CommonTheme::DigitalZeroConversion(*first + i) : "";
        if (i < skins && UserServer::Table.Snake.HasByID(id))
            slot.Init(id);
        else
            slot.InitEmpty();
        // A press passes needInitRotate as false, while a change of hero and a successful equip
        // pass true.
        slot.Select = [this, i] { SelectSkin(ItemSkinInfoSkin.Share(i), false); };
    }
}

// Shares ownership of the row so that NowChooseSkin can hold it. An empty id finds nothing;
// otherwise it would match the first empty slot.
std::shared_ptr<HeroShop_Self::SkinRow> HeroShop_Self::FindSkinSlot(const std::string& skinId) const {
    for (int i = 0; i < ItemSkinInfoSkin.Count(); ++i)
        if (!skinId.empty() && ItemSkinInfoSkin[i].ID == skinId)
            return ItemSkinInfoSkin.Share(i);
    return nullptr;
}

void HeroShop_Self::ChooseDefaultSkinIcon() {
    // The slots are reused between heroes, so the old choice is dropped first; if no skin can be
    // chosen it stays null and HeroFight does nothing.
    NowChooseSkin = nullptr;
    // The slots hold only the shown hero's skins, so this succeeds just for the hero in battle;
    // others go on to their recorded skin.
    std::shared_ptr<SkinRow> chosen = FindSkinSlot(NowEquipID());
    if (!chosen) {
        const std::string recorded = NowHeroDefaultSkinID();
        chosen = recorded.empty() ? nullptr : FindSkinSlot(recorded);
        if (!recorded.empty() && !chosen)
            Log::Debug("找不到 [{}] 此造型流水號。", recorded);
        // The basic skin when nothing, or nothing of this hero, is recorded.
        if (!chosen && ItemSkinInfoSkin.Count() > 0 && !ItemSkinInfoSkin[0].ID->empty())
            chosen = ItemSkinInfoSkin.Share(0);
    }
    for (int i = 0; i < ItemSkinInfoSkin.Count(); ++i)
        if (ItemSkinInfoSkin.Share(i) != chosen)
            ItemSkinInfoSkin[i].InitIsSelect();
    if (chosen)
        SelectSkin(chosen, true);
}

// The one path by which a skin becomes the chosen one, from a press or as the default. A closed
// window, a null row or an empty slot changes nothing.
void HeroShop_Self::SelectSkin(const std::shared_ptr<SkinRow>& row, bool needInitRotate) {
    if (!IsOpen || !row || row->ID->empty())
        return;
    const std::string id = row->ID;
    // Unselect before select: pressing the chosen slot again makes both the same row, which must
    // end up selected.
    if (SkinRow* previous = NowChooseSkin.Get())
        previous->SetSelected(false);
    NowChooseSkin = row;
    row->SetSelected(true);
    UpdateHeroModel(id, needInitRotate);
    RefreshHeroInfo(id);
    UpdateFightButton(id);
    const bool isOwned = HasSkin(Skins(), id);
    IsShowHeroUnlockInfo = !isOwned;
    HeroUnlockInfo = isOwned ? "" : *row->UnlockInfo;
    Preview().UseAnim(EAnimName::Idle_01);
    RecordSkin(id);
    const SnakeTable::Row skin = UserServer::Table.Snake.GetByID(id);
    // A hero outside battle shows the picked skin on its carousel icon; the one in battle keeps
    // its icon until Equip redraws it.
    if (skin.Type != EquippedType())
        if (HeroShop_Self_Hero_Context* hero = FindHero(skin.BasicSkinID))
            hero->Icon = id + "_f";
}

// Forgets the last drag value too, so the first drag step on a new model only sets a starting
// point.
void HeroShop_Self::UpdateHeroModel(const std::string& skinId, bool needInitRotate) {
    RecordRotatePer = 0;
    Preview().Use(skinId, needInitRotate);
}

void HeroShop_Self::RefreshHeroInfo(const std::string& skinId) {
    HeroShop_HeroInfo& info = Model().HeroShop_HeroInfo();
    info.UpdateSkill(skinId);
    info.UpdateEquip();
}

// Changes the record in the account only and sends no command. A locked skin can be looked at but
// is not recorded.
void HeroShop_Self::RecordSkin(const std::string& skinId) {
    if (!HasSkin(Skins(), skinId))
        return Log::Debug("HeroShop_Self, newEquipID({}) is not own by user.", skinId);
    if (SnakeData* record =
            AccountSkinExtension::GetHeroByTypeId(Skins(), UserServer::Table.Snake.GetByID(skinId).Type))
        record->DefaultSkinID = skinId;
}

void HeroShop_Self::UpdateFightButton(const std::string& skinId) {
    HeroFightButtonType = !HasSkin(Skins(), skinId) ? EPerformance::Lock
                          : skinId == NowEquipID()  ? EPerformance::Using
                                                    : EPerformance::UnUse;
}

void HeroShop_Self::HeroFight() {
    if (IsOpen && NowChooseSkin.Get())
        Equip(NowChooseSkin->ID);
}

// Nothing on screen changes until the server has accepted; a skin that isn't owned is turned away
// before any request.
void HeroShop_Self::Equip(const std::string& skinId) {
    if (!IsOpen)
        return;
    if (!HasSkin(Skins(), skinId))
        return Log::Debug("HeroShop_Self, newEquipID({}) is not own by user.", skinId);
    // Read before sending, because the answer's handler already takes NowEquipID as the new skin.
    const std::string before = NowEquipID();
    ChangeSkin command{{}, std::nullopt, skinId, true};
    command.SnakeTypeID = UserServer::Table.Snake.GetByID(skinId).Type;
    const auto ok = [this, before](const ChangeSkin::Result& result) {
        // A server that leaves the old skin out means the one worn before the press.
        const std::string old = result.OldEquipID.empty() ? before : result.OldEquipID;
        // Both heroes are redrawn, first the one that leaves battle and then the one that enters,
        // so that two rows never stay marked as equipped. The order of the list is not rebuilt.
        if (HeroShop_Self_Hero_Context* hero = FindHero(BasicSkinOf(old)))
            hero->Init(hero->Index, hero->ID);
        Avatar = NowEquipID() + "_f";
        const std::string basic = BasicSkinOf(result.NewEquipID);
        // Refilling the slots moves the equipped mark from the old skin to the new one.
        UpdateSkinInfo(basic);
        if (HeroShop_Self_Hero_Context* hero = FindHero(basic))
            hero->Init(hero->Index, hero->ID);
        UpdateHeroModel(result.NewEquipID, true);
        RefreshHeroInfo(result.NewEquipID);
        Preview().UseAnimCrossFadeQueued(EAnimName::Touch_01, EAnimName::Idle_01);
        HeroFightButtonType = EPerformance::Change;
    };
    const auto fail = [](ECode, const std::string& message) {
        Log::Debug("Wrong Snake");
        ShowHeroShopMessage(LocalizationLgg::GetText("Message_034") + message);
    };
    Exchange(command, ok, fail);
}

void HeroShop_Self::Exit() {
    if (IsOpen)
        UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

void HeroShop_Self::Store() {
    if (IsOpen)
        CommonTheme::OpenHeroShop(UITheme_EWindow::HeroShop_Self);
}

void HeroShop_Self::Touch() {
    Preview().UseAnimCrossFadeQueued(EAnimName::Touch_01, EAnimName::Idle_01);
}

// Every change of hero passes here through ShowNormalTemplate, so an unchanged state returns early
// and doesn't open or close the window again.
void HeroShop_Self::ShowHeroInfo(bool isShow) {
    if (IsShowHeroInfo == isShow)
        return;
    IsShowHeroInfo = isShow;
    SaveTheme::HeroShop_Self_IsShowHeroInfo = isShow;
    isShow ? Model().UseWindow(UITheme_EWindow::HeroShop_HeroInfo)
           : Model().UnUseWindow(UITheme_EWindow::HeroShop_HeroInfo);
}

void HeroShop_Self::ShowSkinInfo(bool isShow) {
    if (IsShowSkinInfo == isShow)
        return;
    IsShowSkinInfo = isShow;
    SaveTheme::HeroShop_Self_IsShowSkinInfo = isShow;
}

// The slot is set before the list is built, and the open state is saved so that UpdateHeroAllInfo
// reopens the panel for the next hero.
void HeroShop_Self::SwitchShowEquipInfo(EEquipType slot) {
    if (!IsOpen)
        return;
    ShowEquipType = slot;
    Model().HeroShop_Equipment().ShowEquipList();
    IsShowEquipmentInfo = true;
    SaveTheme::HeroShop_Self_IsShowEquipment = true;
    Model().UseWindow(UITheme_EWindow::HeroShop_Equipment);
}

void HeroShop_Self::HideEquipmentInfo() {
    if (!IsOpen)
        return;
    IsShowEquipmentInfo = false;
    SaveTheme::HeroShop_Self_IsShowEquipment = false;
    Model().UnUseWindow(UITheme_EWindow::HeroShop_Equipment);
}

// Turns by the difference from the previous value. With the speed at 20000, a step from 0.50 to
// 0.51 asks for -200 degrees a second. A stored 0 means no previous value, so the first call after
// a reset only records.
void HeroShop_Self::RotateHero(float value) {
    if (RecordRotatePer != 0)
        Preview().UseRotate(-(value - RecordRotatePer) * RotateSpeed_Hero);
    RecordRotatePer = value;
}

} // namespace Vyperon
