/*
 * Turns table rows and the account's worn equipment into the cells and chart weights of a hero
 * panel. The HeroAbility functions hold the shared arithmetic and cell filling; HeroInfo calls
 * them for its own collections and keeps the latest weights in List_Ability, which TweenCharts
 * hands to the charts. Skills are looked up by skin id but equipment by hero type, so UpdateInfo
 * reads the type from the skin's row first. UpdateInfo leaves the chart alone; UpdateBasicAbility
 * is the call that moves it.
 */
#include "ui/shops/hero_info.h"

#include "engine/ui/widget.h"
#include "foundation/tables/tables.h"
#include "foundation/text/term_store.h"
#include "ui/framework/helpers/polygon_image.h"
#include "ui/framework/ui_const.h"
#include "userserver/account/account.h"

namespace Vyperon {

void HeroInfo_Skill_Context::Init(int skillId) {
    const SkillTable::Row row = UserServer::Table.Skill.GetByID(skillId);
    ID = skillId;
    Icon = row.Icon;
    // The terms are turned into text here and the text is stored, so a cell has to be initialised
    // again to show another language.
    Name = LocalizationLgg::GetText(row.NameTerm);
    Desc = LocalizationLgg::GetText(row.DescTerm);
}

void HeroInfo_Equip_Context::Init(const std::optional<EquipDetail>& detail) {
    if (!detail || detail->ID.empty())
        return Init_UnEquip();
    const EquipTable::Row row = UserServer::Table.Equip.GetByID(detail->ID);
    ID = detail->ID;
    Icon = row.Icon;
    RarityIcon = ImageConst::GetEquipOrPropRarityIcon(row.Rarity);
    IsEquip = true;
}

void HeroInfo_Equip_Context::Init_UnEquip() {
    ID = "";
    RarityIcon = "";
    Icon = "";
    IsEquip = false;
}

namespace HeroAbility {

Values Ranks(const SnakeTable::Row& row) {
    return {row.LengthRank, row.AppetiteRank, row.SpeedRank, row.CooldownRank, row.AgilityRank};
}

std::optional<EquipDetail> NowUse(EEquipType slot, const std::string& typeId) {
    return AccountItemsExtension::GetNowUseEquipID(Account::Current().Items, slot, typeId);
}

// Adds up the worn pieces axis by axis. A slot with nothing worn, or with an id that the table
// lacks, adds nothing: speed ranks of 2 on the head and 3 on the tail with no treasure give 5 at
// index 2.
Values EquipmentTotals(const AccountItems& items, const std::string& typeId) {
    Values totals{};
    for (const EEquipType slot : {EEquipType::Head, EEquipType::Tail, EEquipType::Treasure}) {
        const std::optional<EquipDetail> worn = AccountItemsExtension::GetNowUseEquipID(items, slot, typeId);
        if (!worn || !UserServer::Table.Equip.HasByID(worn->ID))
            continue;
        const EquipTable::Row row = UserServer::Table.Equip.GetByID(worn->ID);
        // The order has to match Ranks, because Weights adds hero and equipment by index alone.
        const Values piece{row.LengthRank, row.AppetiteRank, row.SpeedRank, row.CooldownRank, row.AgilityRank};
        for (int axis = 0; axis < kAxes; ++axis)
            totals[axis] += piece[axis];
    }
    return totals;
}

// With an "AbilityMax" of 20, a hero rank of 8, equipment of 4 and a basic of 0.1, the weight is
// 0.1 + 12 / 20 = 0.7. The result is not clamped, so high totals can pass 1.
std::vector<float> Weights(const Values& hero, const Values& equipment, float basic) {
    const auto most = static_cast<float>(UserServer::Table.UIConst.GetByID("AbilityMax").Value);
    std::vector<float> weights(kAxes);
    for (int axis = 0; axis < kAxes; ++axis)
        weights[axis] = basic + (static_cast<float>(equipment[axis]) + static_cast<float>(hero[axis])) / most;
    return weights;
}

void FillSkills(Collection<HeroInfo_Skill_Context>& cells, const std::string& skinId) {
    const std::vector<int> skills = UserServer::Table.Snake.GetByID(skinId).Skills();
    // Resizing first fits the list to this skin: going from three skills to two leaves two cells,
    // and each one left is then overwritten.
    cells.Resize(static_cast<int>(skills.size()));
    for (std::size_t i = 0; i < skills.size(); ++i)
        cells[static_cast<int>(i)].Init(skills[i]);
}

void FillEquip(Collection<HeroInfo_Equip_Context>& cells, const Worn& worn) {
    // An empty slot still takes a cell, so the position of a cell tells which slot it shows.
    cells.Resize(static_cast<int>(worn.size()));
    for (std::size_t i = 0; i < worn.size(); ++i)
        cells[static_cast<int>(i)].Init(worn[i]);
}

std::vector<PolygonImageUser*> Charts(const SceneObject& root) {
    // Inactive objects are searched too, so a chart that is hidden at this moment is still found.
    return root.GetAllInChildren<PolygonImageUser>(Inactive::Include);
}

} // namespace HeroAbility

void HeroInfo::OnCreated() {
    Inst = this;
}

void HeroInfo::OnDestroyed() {
    // A newer panel may have taken over Inst already; the check keeps the destruction of the older
    // one from clearing it.
    if (Inst == this)
        Inst = nullptr;
}

SnakeTable::Row HeroInfo::GetSnakeTable(const std::string& skinId) {
    return UserServer::Table.Snake.GetByID(skinId);
}

void HeroInfo::UpdateBasicAbility(const std::string& skinId, bool isReset) {
    const HeroAbility::Values ranks = HeroAbility::Ranks(GetSnakeTable(skinId));
    // The buff is 0, so this chart shows the hero's own ranks without equipment. All axes are set
    // before the single tween starts.
    for (int axis = 0; axis < HeroAbility::kAxes; ++axis)
        SetAbility(axis, static_cast<float>(ranks[axis]), 0);
    TweenCharts(isReset);
}

void HeroInfo::SetAbility(int index, float value, double buffValue) {
    const auto most = static_cast<float>(UserServer::Table.UIConst.GetByID("AbilityMax").Value);
    // Replaces one weight without moving the chart. An index outside 0 to 4 makes at() throw; a
    // value of 6 with a buff of 3 and a maximum of 20 stores 0.45.
    List_Ability.at(static_cast<std::size_t>(index)) = (static_cast<float>(buffValue) + value) / most;
}

void HeroInfo::TweenCharts(bool isReset) {
    // The layout marks its charts after this component has been made.
    if (PolygonImageUser_Ability.empty())
        PolygonImageUser_Ability = HeroAbility::Charts(Object());
    for (PolygonImageUser* chart : PolygonImageUser_Ability)
        chart->TweenWeights(List_Ability, isReset);
}

std::vector<int> HeroInfo::GetSnakeSkill(const std::string& skinId) const {
    return GetSnakeTable(skinId).Skills();
}

void HeroInfo::UpdateSkill(const std::string& skinId) {
    HeroAbility::FillSkills(ItemSkill, skinId);
}

void HeroInfo::UpdateEquip(const std::string& typeId) {
    // Helmet, tail, treasure is the order that Worn prescribes, and it decides which cell each
    // piece lands in.
    HeroAbility::FillEquip(ItemEquip, {NowUseHelmetID(typeId), NowUseTailID(typeId), NowUseTreasureID(typeId)});
}

void HeroInfo::UpdateInfo(const std::string& skinId) {
    UpdateSkill(skinId);
    UpdateEquip(GetSnakeTable(skinId).Type);
}

std::optional<EquipDetail> HeroInfo::NowUseHelmetID(const std::string& typeId) const {
    return HeroAbility::NowUse(HeroAbility::EEquipType::Head, typeId);
}

std::optional<EquipDetail> HeroInfo::NowUseTailID(const std::string& typeId) const {
    return HeroAbility::NowUse(HeroAbility::EEquipType::Tail, typeId);
}

std::optional<EquipDetail> HeroInfo::NowUseTreasureID(const std::string& typeId) const {
    return HeroAbility::NowUse(HeroAbility::EEquipType::Treasure, typeId);
}

void HeroInfo::Open() {
    if (Layout* layout = Object().Get<Layout>())
        layout->SetTrigger("Open");
}

void HeroInfo::Close() {
    if (Layout* layout = Object().Get<Layout>())
        layout->SetTrigger("Close");
}

} // namespace Vyperon
