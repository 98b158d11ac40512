/*
 * Fills the hero shop's equipment panel and hero panel from the account and the tables, and sends
 * the commands that put a piece on or take it off. ShowEquipList takes the slot from the main
 * window, makes a row for each piece and ties the row's commands to Equip and Disarm. Once a
 * change succeeds, the worn mark is set anew and AfterChange renews the totals, the hero panel's
 * equipment and its chart. The account decides what is worn; NowEquip only remembers which row
 * shows it.
 */
#include "ui/shops/hero_shop_windows.h"

#include "engine/core/log.h"
#include "foundation/tables/tables.h"
#include "foundation/text/term_store.h"
#include "ui/framework/helpers/polygon_image.h"
#include "ui/framework/ui_const.h"
#include "ui/framework/ui_world.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/shops/hero_shop_self.h"
#include "ui/shops/shop_floor.h"
#include "userserver/account/account.h"
#include "userserver/commands/shop_commands.h"
#include "userserver/session/run_command.h"

namespace Vyperon {
namespace {

using EEquip = CommonTheme::EEquip;
using EEquipType = EquipTable::EEquipType;

// These three types are the slots that the panel can list; for other values ShowEquipList leaves
// the rows alone and AccountEquipID is empty. SuffixOf names the same three, so a new slot needs
// an entry in both.
bool IsSlot(EEquipType type) {
    return type == EEquipType::Head || type == EEquipType::Tail || type == EEquipType::Treasure;
}

std::string SuffixOf(EEquipType type) {
    return type == EEquipType::Head       ? "Helmet"
           : type == EEquipType::Tail     ? "Tail"
           : type == EEquipType::Treasure ? "Artifact"
                                          : "";
}

// The face of a hero type's basic skin, for the mark of who wears a piece.
std::string FaceOfType(const std::string& typeId) {
    // The first active row of the type wins, so the order of the table decides which skin lends
    // its face. A row with the ID "S01" would give "S01_f"; a type without an active row gives an
    // empty string.
    for (const SnakeTable::Row& row : UserServer::Table.Snake.GetAllRows())
        if (row.Type == typeId && row.IsActive)
            return row.ID + "_f";
    return "";
}

void Confirm(const std::string& text) {
    ShowHeroShopMessage(text);
}

} // namespace

void ShowHeroShopMessage(const std::string& text) {
    Common_ShowMessage& box = UIWorld::UITheme_CommonScene()->Common_ShowMessage();
    box.Open();
    box.ButtonType = Common_ShowMessage::EButtonType::Confirm;
    box.Message = text;
    // The box belongs to the common scene and is shared, so an action left by an earlier user has
    // to be dropped, or this message's button would still carry it.
    box.ActionConfrim = {};
}

// Sets every property, so a row that is filled again keeps nothing of its former piece. An id that
// the equipment table lacks gives an empty name and rarity icon instead of a lookup that cannot
// succeed.
void HeroShop_Equipment_Article_Context::Init(const std::string& key, const std::string& id,
                                              const std::string& typeId) {
    Key = key;
    OtherSnakeTypeID = typeId;
    OtherSnakeIcon = "";
    ID = id;
    Icon = id;
    const bool isKnown = UserServer::Table.Equip.HasByID(id);
    Name = isKnown ? UserServer::Table.Equip.GetByID(id).Name() : "";
    RarityIcon = isKnown ? ImageConst::GetEquipOrPropRarityIcon(UserServer::Table.Equip.GetByID(id).Rarity) : "";
    Type = EEquip::UnEquip;
}

// Init has to run first: it empties the face and marks the row as not worn, and the two lines
// after it overwrite both.
void HeroShop_Equipment_Article_Context::OtherPeopleEquip_Init(const std::string& key, const std::string& id,
                                                               const std::string& typeId) {
    Init(key, id, typeId);
    OtherSnakeIcon = FaceOfType(typeId);
    Type = EEquip::OtherPeopleEquiped;
}

void HeroShop_Equipment_Context::UpdateInfo(const std::string& id) {
    Info = UserServer::Table.Equip.HasByID(id) ? UserServer::Table.Equip.GetByID(id).Contents() : "";
    // Also false for a known piece whose description is empty.
    IsHaveInfo = !Info->empty();
}

void HeroShop_Equipment_Context::ClearInfo() {
    Info = "";
    IsHaveInfo = false;
}

HeroShop_Equipment::HeroShop_Equipment() : WindowView(UITheme_EWindow::HeroShop_Equipment) {
    AddCommand("Exit", this, &HeroShop_Equipment::Exit);
}

void HeroShop_Equipment::Exit() {
    if (IsOpen)
        Main().HideEquipmentInfo();
}

HeroShop_Self& HeroShop_Equipment::Main() const {
    return Model().HeroShop_Self();
}

std::string HeroShop_Equipment::TypeID() const {
    return Main().NowHeroTypeID();
}

std::string HeroShop_Equipment::SkinID() const {
    return Main().NowHeroID();
}

std::optional<EquipDetail> HeroShop_Equipment::AccountEquipID() const {
    return IsSlot(Type) ? HeroAbility::NowUse(Type, TypeID()) : std::nullopt;
}

std::optional<std::string> HeroShop_Equipment::NowUseKey() const {
    const std::optional<EquipDetail> worn = AccountEquipID();
    return worn ? std::optional(worn->Key) : std::nullopt;
}

// The animation's name ends in the slot, so Type must be set before the window plays one: a
// trigger "Open" with Head would become "OpenHelmet". Outside the three slots the trigger goes
// through unchanged.
void HeroShop_Equipment::UseWindowAnim(std::string_view trigger) {
    WindowView::UseWindowAnim(std::string(trigger) + SuffixOf(Type));
}

void HeroShop_Equipment::Close() {
    if (IsOpen)
        WindowView::Close();
}

// Resets only what the panel shows; the account is not touched. MarkWorn changes nothing when it
// finds no row, so it relies on this having run before it.
void HeroShop_Equipment::ClearWornMark() {
    if (NowEquip)
        NowEquip->Type = EEquip::UnEquip;
    NowEquip = nullptr;
    ClearInfo();
}

// The row of the piece that the account says the hero wears in this slot.
void HeroShop_Equipment::MarkWorn() {
    // Rows are matched by Key, not by ID, and the first match ends the search. With nothing worn
    // the loop does not run, and NowEquip stays null.
    const std::optional<std::string> key = NowUseKey();
    for (int i = 0; key && i < ItemEquipment.Count(); ++i) {
        if (ItemEquipment[i].Key != *key)
            continue;
        NowEquip = ItemEquipment.Share(i);
        NowEquip->Type = EEquip::Equiped;
        UpdateInfo(NowEquip->ID);
        return;
    }
}

void HeroShop_Equipment::ShowEquipList() {
    // NowEquip still points into the previous list, so its mark goes before the rows are filled
    // again.
    ClearWornMark();
    Type = *Main().ShowEquipType;
    if (IsSlot(Type)) {
        const AccountItems& items = Account::Current().Items;
        const std::string hero = TypeID();
        const std::optional<EquipDetail> worn = AccountItemsExtension::GetNowUseEquipID(items, Type, hero);
        const std::vector<EquipDetail> free = AccountItemsExtension::GetUnEquip(items, Type);
        const std::vector<EquipDetail> others = AccountItemsExtension::GetOtherSnakeEquip(items, Type, hero);
        // The rows stand in the order worn, free, worn by other heroes. One worn piece, two free
        // and three elsewhere make 6 rows: index 0, then 1 to 2, then 3 to 5.
        ItemEquipment.Resize((worn ? 1 : 0) + static_cast<int>(free.size() + others.size()));
        int index = 0;
        const auto fill = [&](const EquipDetail& piece, bool isElsewhere) {
            Row& row = ItemEquipment[index];
            isElsewhere ? row.OtherPeopleEquip_Init(piece.Key, piece.ID, piece.EquipOnSnake)
                        : row.Init(piece.Key, piece.ID, piece.EquipOnSnake);
            // The inner lambdas copy index before it is raised, so each row keeps its own number.
            // They look the row up when pressed; holding the shared pointer here would make the
            // row own itself and never be freed.
            row.Equip = [this, index] { Equip(ItemEquipment.Share(index)); };
            row.Disarm = [this, index] { Disarm(ItemEquipment.Share(index)); };
            ++index;
        };
        if (worn)
            fill(*worn, false);
        for (const EquipDetail& piece : free)
            fill(piece, false);
        for (const EquipDetail& piece : others)
            fill(piece, true);
        IsHaveArticle = ItemEquipment.Count() > 0;
        MarkWorn();
    }
    // Runs outside the three slots too, because the totals belong to the hero and not to the slot
    // on show.
    RecomputeTotals();
}

void HeroShop_Equipment::RecomputeTotals() {
    // The values come as length, appetite, speed, cooldown, agility, which is not the order of the
    // declarations. UpdateAbility packs them in this same order, so the two places must change
    // together.
    const HeroAbility::Values totals = HeroAbility::EquipmentTotals(Account::Current().Items, TypeID());
    AllLengthRank = totals[0];
    AllAppetiteRank = totals[1];
    AllSpeedRank = totals[2];
    AllCooldownRank = totals[3];
    AllAgilityRank = totals[4];
}

// Shows the message itself, so a caller only has to return on false.
bool HeroShop_Equipment::CheckHero() const {
    if (UserServer::Table.Snake.HasByType(TypeID()))
        return true;
    Confirm(EnumName(ECode::InputError_SnakeID) + std::string(" Table. Unexists TypeID"));
    return false;
}

void HeroShop_Equipment::ShowFailure(ECode code, const std::string& message) {
    Log::Debug("Fail:{},Message:{}", EnumName(code), message);
    Confirm(EnumName(code) + std::string(" ") + message);
}

void HeroShop_Equipment::AfterChange(bool isReset) {
    RecomputeTotals();
    HeroShop_HeroInfo& info = Model().HeroShop_HeroInfo();
    info.UpdateEquip();
    info.UpdateAbility(isReset);
}

// A press only sets the row aside in WantEquip. The marks move in the success handler, so a
// refused command leaves the old piece shown as worn.
void HeroShop_Equipment::Equip(const std::shared_ptr<Row>& row) {
    if (!IsOpen || !row)
        return;
    WantEquip = row;
    if (!CheckHero())
        return;
    const std::optional<std::string> wornKey = NowUseKey();
    if (wornKey && !Account::Current().Items.Equipment.Find(row->Key))
        return Confirm(EnumName(ECode::InputError_DontHaveItem) +
                       std::string(" Account. You Don't Have This Equip Key"));
    // Names the piece that comes off as well as the one that goes on; for a free slot the former
    // key is empty.
    const ChangeEquip command{{}, row->Key, wornKey.value_or(""), TypeID(), Type};
    RunCommand(
        command,
        [this](const ChangeEquip::Result&) {
            if (NowEquip)
                NowEquip->Type = EEquip::UnEquip;
            NowEquip = std::exchange(WantEquip, nullptr);
            if (NowEquip) {
                NowEquip->Type = EEquip::Equiped;
                UpdateInfo(NowEquip->ID);
            }
            AfterChange(false);
        },
        ShowFailure);
}

// Sets no row aside as Equip does. After success the mark is cleared and searched for again, so
// with nothing worn the info text stays empty.
void HeroShop_Equipment::Disarm(const std::shared_ptr<Row>& row) {
    if (!IsOpen || !row || !CheckHero())
        return;
    if (!Account::Current().Items.Equipment.Find(row->Key))
        return Confirm(EnumName(ECode::InputError_DontHaveItem) +
                       std::string(" Account. You Don't Have This Equip Key"));
    const TakeOffEquip command{{}, row->Key, TypeID(), Type};
    const auto ok = [this](const TakeOffEquip::Result&) {
        // The account says what the hero still wears, whichever row was pressed.
        ClearWornMark();
        MarkWorn();
        AfterChange(false);
    };
    Exchange(command, ok, ShowFailure);
}

SnakeTable::Row HeroShop_HeroInfo::GetSnakeTable(const std::string& id) {
    return UserServer::Table.Snake.GetByID(id);
}

SkillTable::Row HeroShop_HeroInfo::GetSkillTable(int id) {
    return UserServer::Table.Skill.GetByID(id);
}

// Buttons are collected by number until one is missing: 0, 1 and 2 without a 3 give three. While
// none is found the list stays empty, and the next call searches again.
void HeroShop_HeroInfo::UpdateSkill(const std::string& skinId) {
    // The layout may be built after the first hero is shown.
    if (InfoUser_Skill.empty())
        for (int i = 0; SceneObject* button = Object().FindDescendant("InfoUser_Skill" + std::to_string(i)); ++i)
            InfoUser_Skill.emplace_back(button->Get<UIInfoWindowUser>());
    HeroAbility::FillSkills(ItemSkill, skinId);
    for (std::size_t i = 0; i < InfoUser_Skill.size(); ++i) {
        UIInfoWindowUser* button = InfoUser_Skill[i].Get();
        if (!button)
            continue;
        // With four buttons and three skills, i = 3 is past the end, so that button is switched
        // off and its old text is left in place.
        const bool isSkill = static_cast<int>(i) < ItemSkill.Count();
        if (isSkill) {
            const SkillTable::Row row = GetSkillTable(ItemSkill[static_cast<int>(i)].ID);
            button->Context =
                "<b>" + LocalizationLgg::GetText(row.NameTerm) + "</b>\n" + LocalizationLgg::GetText(row.DescTerm);
        }
        button->SetEnabled(isSkill);
    }
}

std::string HeroShop_HeroInfo::TypeID() const {
    return Model().HeroShop_Self().NowHeroTypeID();
}

// A skin that the table lacks leaves the chart and List_Ability as they were.
void HeroShop_HeroInfo::UpdateAbility(bool isReset) {
    const std::string hero = Model().HeroShop_Self().NowHeroID();
    if (!UserServer::Table.Snake.HasByID(hero))
        return;
    // The totals are taken afresh: the equipment window may not have been shown for this hero.
    HeroShop_Equipment& equipment = Model().HeroShop_Equipment();
    equipment.RecomputeTotals();
    const HeroAbility::Values worn{equipment.AllLengthRank, equipment.AllAppetiteRank, equipment.AllSpeedRank,
                                   equipment.AllCooldownRank, equipment.AllAgilityRank};
    // The skin supplies the basic ranks and the worn totals are added to the calculation here, so
    // the chart needs both the skin's ID and the hero's type.
    List_Ability =
        HeroAbility::Weights(HeroAbility::Ranks(UserServer::Table.Snake.GetByID(hero)), worn, Test_AbilityBasicPer);
    for (PolygonImageUser* chart : HeroAbility::Charts(Object()))
        chart->TweenWeights(List_Ability, isReset);
}

} // namespace Vyperon
