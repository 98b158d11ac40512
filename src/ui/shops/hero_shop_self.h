// The hero-shop scene's main window: the carousel of owned heroes, the five skins of the one in the middle with their
// unlock progress, its turning 3D preview, the fight button that sends the chosen skin into battle, and the buttons
// of the hero information and equipment panels.
#pragma once

#include "foundation/tables/hero_tables.h"
#include "foundation/tables/item_tables.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/shops/hero_preview.h"
#include "ui/shops/skin_icon_carousel.h"

namespace Vyperon {

// Only a handle to it is kept here, so the header does without the full type.
class ScrollWidget;

// All stars of a row carry the same flag, copied from the hero's own IsGold.
struct HeroShop_Self_Hero_Star_Context : DataContext {
    Property<bool> IsGold{this, "IsGold"};
};

// One owned hero, known by its basic skin.
struct HeroShop_Self_Hero_Context : SkinIconSizeCorrection {
    using EEquip = CommonTheme::EEquip;

    // The row's place in ItemHero, handed to the carousel's lock when the hero is chosen.
    Property<int> Index{this, "Index"};
    Property<std::string> ID{this, "ID"};
    Property<std::string> TypeID{this, "TypeID"};
    // A skin id with "_f" added, first that of the hero's default skin; SelectSkin changes it for
    // heroes outside battle.
    Property<std::string> Icon{this, "Icon"};
    Property<std::string> Name{this, "Name"};
    Property<EEquip> Type{this, "Type"};
    Property<bool> IsGold{this, "IsGold"};
    Collection<HeroShop_Self_Hero_Star_Context> ItemStar{this, "ItemStar"};
    // Owned, but not reported as worn before by IsAlreadyEquiped.
    Property<bool> IsNew{this, "IsNew"};
    Property<std::string> Lv{this, "Lv"};
    Command Choose{this, "Choose"};

    void Init(int index, const std::string& heroId);
};

// One of the five skin slots; an empty one has no id.
struct HeroShop_Self_SkinInfo_Skin_Context : DataContext {
    using EEquip = CommonTheme::EEquip;

    Property<std::string> ID{this, "ID"};
    Property<std::string> Icon{this, "Icon"};
    Property<EEquip> Type{this, "Type"};
    Property<bool> IsNew{this, "IsNew"};
    Property<std::string> UnlockInfo{this, "UnlockInfo"};
    Property<std::string> UnlockValue{this, "UnlockValue"};
    // Count divided by the number needed, so 0.25 for 30 of 120, and 0 where there is no progress
    // to tell.
    Property<float> UnlockPer{this, "UnlockPer"};
    Property<bool> IsNeverSelect{this, "IsNeverSelect"};
    // Opposites on a slot that can be chosen; both are off on an empty one.
    Property<bool> IsUnSelect{this, "IsUnSelect"};
    Property<bool> IsSelecting{this, "IsSelecting"};
    Command Select{this, "Select"};

    void Init(const std::string& skinId);
    void InitEmpty();
    void SetSelected(bool isSelected);
    // Touches a selected row only, so an empty slot keeps both flags off and doesn't turn into an
    // unselected one.
    void InitIsSelect() {
        if (IsSelecting)
            SetSelected(false);
    }
    void InitIsNeverSelect();
};

// The window's state for its bindings. The showing flags for the hero, skin and equipment panels
// are also kept in SaveTheme, from where they return at the next opening.
struct HeroShop_Self_Context : DataContext {
    using EPerformance = CommonTheme::EPerformance;
    using EEquipType = EquipTable::EEquipType;

    Property<EPerformance> HeroFightButtonType{this, "HeroFightButtonType"};
    Property<EEquipType> ShowEquipType{this, "ShowEquipType"};
    Property<std::string> Avatar{this, "Avatar"};
    // The hero last shown, which can lag behind the carousel's own middle until FollowCarousel
    // catches up.
    Property<int> NowMidSkinIconIndex{this, "NowMidSkinIconIndex", 0};
    // The hero being scrolled to after a choice, or -1 when none is awaited.
    Property<int> ChooseHeroIndex{this, "ChooseHeroIndex", -1};
    // Shares its row with ItemSkinInfoSkin, so a change to the slot shows here as well. Null when
    // the shown hero offers no skin.
    Nested<HeroShop_Self_SkinInfo_Skin_Context> NowChooseSkin{this, "NowChooseSkin"};
    Property<std::string> HeroUnlockInfo{this, "HeroUnlockInfo"};
    Property<bool> CanUseHeroInfo{this, "CanUseHeroInfo"}, CanUseSkinInfo{this, "CanUseSkinInfo"},
        CanUseHelmetInfo{this, "CanUseHelmetInfo"}, CanUseTailInfo{this, "CanUseTailInfo"},
        CanUseArtifactInfo{this, "CanUseArtifactInfo"}, CanUseHeroInteraction{this, "CanUseHeroInteraction"};
    Property<bool> IsShowHeroInfo{this, "IsShowHeroInfo"}, IsShowSkinInfo{this, "IsShowSkinInfo"},
        IsShowEquipmentInfo{this, "IsShowEquipmentInfo"};
    Property<bool> IsShowCenterButtons{this, "IsShowCenterButtons"}, IsShowHeroIcon{this, "IsShowHeroIcon"},
        IsShowHero{this, "IsShowHero"}, IsShowHeroFight{this, "IsShowHeroFight"},
        IsShowHeroUnlockInfo{this, "IsShowHeroUnlockInfo"};
    Collection<HeroShop_Self_SkinInfo_Skin_Context> ItemSkinInfoSkin{this, "ItemSkinInfoSkin"};
    Collection<HeroShop_Self_Hero_Context> ItemHero{this, "ItemHero"};
};

// Two inputs meet here: commands bound by name in the constructor, and OnFrame, which watches the
// carousel. A chosen hero takes effect through OnFrame once it reaches the middle, not in the
// command itself.
class HeroShop_Self final : public WindowView<HeroShop_Self_Context, UITheme_HeroShopScene> {
public:
    using EAnimName = ShowCaseControl::EAnimName;
    using EEquipType = EquipTable::EEquipType;
    using SkinRow = HeroShop_Self_SkinInfo_Skin_Context;

    // Basic skins of heroes that have a single skin.
    std::vector<std::string> NoSkinHero;
    Template Template_HeroPreview_Hero = "HeroPreview";
    // Degrees a second for each share of the drag across the model.
    float RotateSpeed_Hero = 20000;
    SkinIconCarousel Carousel_Hero;

    static constexpr float kHeroStep = 250;
    static constexpr float kIconLift = 36;

    HeroShop_Self();

    // This and the next two go by NowMidSkinIconIndex and return an empty string when it lies
    // outside the list.
    std::string NowHeroID() const;
    std::string NowHeroTypeID() const;
    std::string NowHeroDefaultSkinID() const;
    static std::string NowEquipID();
    // Valid only after FirstInit has added the lock; OnFrame checks the handle itself before it
    // uses it.
    SkinIconLock& SkinIconLock_Hero() const { return *lock_; }
    SkinIconAnchor& SkinIconAnchor_Hero() { return Carousel_Hero.Anchor; }
    HeroPreview& Preview();

    void ChooseHero(const HeroShop_Self_Hero_Context& row);
    // Pass needInitRotate as true when the model should start again from its first heading.
    void SelectSkin(const std::shared_ptr<SkinRow>& row, bool needInitRotate);
    void Equip(const std::string& skinId);

    void Exit();
    void Store();
    void Touch();
    void HeroFight();
    // Flips the current state; the overload with an argument does the work and saves the result.
    void ShowHeroInfo() { ShowHeroInfo(!IsShowHeroInfo); }
    void ShowSkinInfo() { ShowSkinInfo(!IsShowSkinInfo); }
    void ShowHeroInfo(bool isShow);
    void ShowSkinInfo(bool isShow);
    void SwitchShowHelmetInfo() { SwitchShowEquipInfo(EEquipType::Head); }
    void SwitchShowTailInfo() { SwitchShowEquipInfo(EEquipType::Tail); }
    void SwitchShowArtifactInfo() { SwitchShowEquipInfo(EEquipType::Treasure); }
    void HideEquipmentInfo();
    void UnlockAllSkin() {}
    void HeroDragEnd();
    // Called at the start of a drag, so that the distance from the last drag's end isn't taken for
    // a turn.
    void InitRotateHero() { RecordRotatePer = 0; }
    // Takes the position of the drag, not its change; the change is worked out from
    // RecordRotatePer.
    void RotateHero(float value);

    void OnFrame() override;

private:
    void FirstInit() override;
    void OpenInit() override;

    SkinIconContent CarouselContent();
    void UpdateItemHero();
    void FollowCarousel();
    void UpdateHeroAllInfo(const std::string& heroId);
    void ShowNormalTemplate();
    void ShowHero();
    void ChooseEquipHero();
    void UpdateSkinInfo(const std::string& heroId);
    void ChooseDefaultSkinIcon();
    void UpdateHeroModel(const std::string& skinId, bool needInitRotate);
    void RecordSkin(const std::string& skinId);
    void UpdateFightButton(const std::string& skinId);
    void SwitchShowEquipInfo(EEquipType slot);
    void ShowHeroIcon(bool isShow) { IsShowHeroIcon = isShow; }
    void ShowCenterButtons(bool isShow) { IsShowCenterButtons = isShow; }
    void ShowHeroFight(bool isShow) { IsShowHeroFight = isShow; }
    void RefreshHeroInfo(const std::string& skinId);
    // Takes a basic skin id; another skin of the hero is not found.
    HeroShop_Self_Hero_Context* FindHero(const std::string& heroId) const;
    std::shared_ptr<SkinRow> FindSkinSlot(const std::string& skinId) const;

    // Off until ShowHero runs, which keeps the carousel's first moves after opening from loading
    // heroes.
    bool CanUseUpdateHero = false;
    // The drag's previous value, with 0 standing for none.
    float RecordRotatePer = 0;
    Handle<SkinIconLock> lock_;
    Handle<ScrollWidget> strip_;
    // Filled by Preview(), so go through that and not through the handle.
    Handle<HeroPreview> preview_;
};

} // namespace Vyperon
