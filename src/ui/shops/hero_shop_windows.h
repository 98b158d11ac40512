// The two panels of the hero-shop scene beside its main window: the equipment of one slot, where the player puts a
// piece on the current hero or takes it off, and the hero's information with the chart of its abilities.
#pragma once

#include "ui/framework/common_theme.h"
#include "ui/framework/helpers/info_window.h"
#include "ui/framework/scene_managers.h"
#include "ui/shops/hero_info.h"
#include "userserver/commands/response.h"

namespace Vyperon {

class HeroShop_Self;

// The common message box with one button, showing the text as it stands: server texts are never read as markup.
void ShowHeroShopMessage(const std::string& text);

// One piece that the player holds.
struct HeroShop_Equipment_Article_Context : DataContext {
    using EEquip = CommonTheme::EEquip;

    Property<std::string> Key{this, "Key"};
    Property<std::string> ID{this, "ID"};
    Property<std::string> Icon{this, "Icon"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> RarityIcon{this, "RarityIcon"};
    Property<std::string> OtherSnakeTypeID{this, "OtherSnakeTypeID"};
    // The face of the hero that wears it elsewhere.
    Property<std::string> OtherSnakeIcon{this, "OtherSnakeIcon"};
    Property<EEquip> Type{this, "Type"};
    Command Equip{this, "Equip"}, Disarm{this, "Disarm"};

    void Init(const std::string& key, const std::string& id, const std::string& typeId);
    void OtherPeopleEquip_Init(const std::string& key, const std::string& id, const std::string& typeId);
    void UpdateType() { Type = EEquip::UnEquip; }
};

struct HeroShop_Equipment_Context : DataContext {
    using EEquipType = EquipTable::EEquipType;

    Property<EEquipType> Type{this, "Type"};
    Property<std::string> Info{this, "Info"};
    Property<bool> IsHaveInfo{this, "IsHaveInfo"};
    Property<double> AllLengthRank{this, "AllLengthRank"}, AllSpeedRank{this, "AllSpeedRank"},
        AllAgilityRank{this, "AllAgilityRank"}, AllAppetiteRank{this, "AllAppetiteRank"},
        AllCooldownRank{this, "AllCooldownRank"};
    Property<bool> IsHaveArticle{this, "IsHaveArticle"};
    Collection<HeroShop_Equipment_Article_Context> ItemEquipment{this, "ItemEquipment"};

    void UpdateInfo(const std::string& id);
    void ClearInfo();
};

class HeroShop_Equipment final : public WindowView<HeroShop_Equipment_Context, UITheme_HeroShopScene> {
public:
    using Row = HeroShop_Equipment_Article_Context;

    HeroShop_Equipment();

    void ShowEquipList();
    void Equip(const std::shared_ptr<Row>& row);
    void Disarm(const std::shared_ptr<Row>& row);
    // Sums the pieces that the current hero wears, as the account holds them now.
    void RecomputeTotals();

    std::string TypeID() const;
    std::string SkinID() const;
    std::optional<EquipDetail> AccountEquipID() const;
    // The worn piece's key, from the account.
    std::optional<std::string> NowUseKey() const;
    void Close() override;
    // Closes the panel through the main window, which remembers the choice.
    void Exit();

    std::shared_ptr<Row> NowEquip;
    std::shared_ptr<Row> WantEquip;

private:
    void UseWindowAnim(std::string_view trigger) override;
    HeroShop_Self& Main() const;
    bool CheckHero() const;
    void ClearWornMark();
    void MarkWorn();
    void AfterChange(bool isReset);
    static void ShowFailure(ECode code, const std::string& message);
};

struct HeroShop_HeroInfo_Context : DataContext {
    Collection<HeroInfo_Skill_Context> ItemSkill{this, "ItemSkill"};
    Collection<HeroInfo_Equip_Context> ItemEquip{this, "ItemEquip"};
};

using HeroShop_HeroInfo_Skill_Context = HeroInfo_Skill_Context;
using HeroShop_HeroInfo_Equip_Context = HeroInfo_Equip_Context;

class HeroShop_HeroInfo final : public WindowView<HeroShop_HeroInfo_Context, UITheme_HeroShopScene> {
public:
    // Added to every axis.
    float Test_AbilityBasicPer = 0;
    std::vector<float> List_Ability = std::vector<float>(HeroAbility::kAxes);

    // The info buttons of the skills, marked "InfoUser_Skill0" and on in the layout; the five of the chart's corners
    // carry their own terms in the layout.
    std::vector<Handle<UIInfoWindowUser>> InfoUser_Skill;

    HeroShop_HeroInfo() : WindowView(UITheme_EWindow::HeroShop_HeroInfo) {}

    // The skills of the skin, each with its button's text; the buttons beyond them are off.
    void UpdateSkill(const std::string& skinId);
    void UpdateEquip() { HeroAbility::FillEquip(ItemEquip, {NowUseHelmetID(), NowUseTailID(), NowUseArtifactID()}); }
    void UpdateHeroInfo(const std::string& skinId) {
        UpdateSkill(skinId);
        UpdateEquip();
    }
    // The basic skin's abilities with the worn pieces. A new hero starts the chart again; a new piece moves it.
    void UpdateAbility(bool isReset);
    std::string TypeID() const;
    std::optional<EquipDetail> NowUseHelmetID() const {
        return HeroAbility::NowUse(EquipTable::EEquipType::Head, TypeID());
    }
    std::optional<EquipDetail> NowUseTailID() const {
        return HeroAbility::NowUse(EquipTable::EEquipType::Tail, TypeID());
    }
    std::optional<EquipDetail> NowUseArtifactID() const {
        return HeroAbility::NowUse(EquipTable::EEquipType::Treasure, TypeID());
    }
    static SnakeTable::Row GetSnakeTable(const std::string& id);
    static SkillTable::Row GetSkillTable(int id);
    void Close() override {
        if (IsOpen)
            WindowView::Close();
    }
};

} // namespace Vyperon
