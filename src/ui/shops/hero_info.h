// What a hero can do: its five abilities drawn as a radar chart, the icons of its skills and the three pieces of
// equipment that the player's hero of that type wears. The lobby's hero shop shows it beside its preview through
// HeroInfo::Inst; the hero-shop scene has a window of its own built from the same rows and arithmetic.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/data_context.h"
#include "foundation/tables/hero_tables.h"
#include "foundation/tables/item_tables.h"
#include "userserver/account/account_rules.h"

#include <array>
#include <optional>

namespace Vyperon {

class PolygonImageUser;

struct HeroInfo_Skill_Context : DataContext {
    Property<int> ID{this, "ID"};
    Property<std::string> Icon{this, "Icon"};
    // For the info box.
    Property<std::string> Name{this, "Name"};
    Property<std::string> Desc{this, "Desc"};

    void Init(int skillId);
};

struct HeroInfo_Equip_Context : DataContext {
    Property<std::string> ID{this, "ID"};
    Property<std::string> RarityIcon{this, "RarityIcon"};
    Property<std::string> Icon{this, "Icon"};
    Property<bool> IsEquip{this, "IsEquip"};

    // An empty record, or one without an id, empties the cell.
    void Init(const std::optional<EquipDetail>& detail);
    void Init_UnEquip();
};

// A row of stars: one element for each.
struct Star_Context : DataContext {};

// The arithmetic and the rows that both hero panels share.
namespace HeroAbility {

using EEquipType = EquipTable::EEquipType;
// Length, appetite, speed, cooldown and agility: the chart's corners, counter-clockwise from the top.
inline constexpr int kAxes = 5;
using Values = std::array<double, kAxes>;

Values Ranks(const SnakeTable::Row& row);
// The totals of the pieces that a hero type wears, in the same order.
Values EquipmentTotals(const AccountItems& items, const std::string& typeId);
// Each axis as a share of the "AbilityMax" constant, in single precision.
std::vector<float> Weights(const Values& hero, const Values& equipment, float basic = 0);
void FillSkills(Collection<HeroInfo_Skill_Context>& cells, const std::string& skinId);
// Helmet, tail and artifact.
using Worn = std::array<std::optional<EquipDetail>, 3>;
void FillEquip(Collection<HeroInfo_Equip_Context>& cells, const Worn& worn);
std::optional<EquipDetail> NowUse(EEquipType slot, const std::string& typeId);
// The chart graphics among the object's descendants.
std::vector<PolygonImageUser*> Charts(const SceneObject& root);

} // namespace HeroAbility

struct HeroInfo_Context : DataContext {
    Property<bool> IsShowEquip{this, "IsShowEquip"};
    Collection<HeroInfo_Skill_Context> ItemSkill{this, "ItemSkill"};
    Collection<HeroInfo_Equip_Context> ItemEquip{this, "ItemEquip"};
};

// Sits on an object whose Layout shows "HeroInfo"; the template of that name is one.
class HeroInfo final : public Component, public HeroInfo_Context {
public:
    static inline HeroInfo* Inst = nullptr;

    std::vector<PolygonImageUser*> PolygonImageUser_Ability;
    std::vector<float> List_Ability = std::vector<float>(HeroAbility::kAxes);

    void OnCreated() override;
    void OnDestroyed() override;

    void UpdateBasicAbility(const std::string& skinId, bool isReset);
    void SetAbility(int index, float value, double buffValue);
    void UpdateSkill(const std::string& skinId);
    void UpdateEquip(const std::string& typeId);
    void UpdateInfo(const std::string& skinId);
    void SetIsShowEquip(bool isShow) { IsShowEquip = isShow; }

    std::vector<int> GetSnakeSkill(const std::string& skinId) const;
    static SnakeTable::Row GetSnakeTable(const std::string& skinId);
    std::optional<EquipDetail> NowUseHelmetID(const std::string& typeId) const;
    std::optional<EquipDetail> NowUseTailID(const std::string& typeId) const;
    std::optional<EquipDetail> NowUseTreasureID(const std::string& typeId) const;

    void Open();
    void Close();

private:
    void TweenCharts(bool isReset);
};

} // namespace Vyperon
