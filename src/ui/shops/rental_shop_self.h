// The rental shop: seven heroes in five colours each, with the skin's picture, story and price beside the player's
// diamonds. Its buttons only answer: wearing does nothing, and renting asks and buys nothing.
#pragma once

#include "engine/core/big_int.h"
#include "ui/framework/scene_managers.h"

#include <array>

namespace Vyperon {

// Has no fields; it gives the three ItemAbility collections below their row type.
struct RentalShop_Self_Point_Context : DataContext {};
struct RentalShop_Self_Point_Context02 : DataContext {};
struct RentalShop_Self_Context02 : DataContext {};

// The hero properties are separate named members; the three functions at the end hand them out by
// position, so that the window can loop over them or pick one.
struct RentalShop_Self_Context : DataContext {
    VY_NESTED_ENUM(EButtonType, int, Equip, Equiped, Buy);
    // Also the length of kBaseSkins and of the three pointer arrays. Raising it alone would leave
    // null entries at their ends, which OpenInit would then dereference, so a base skin and one
    // property of each kind must be added with it.
    static constexpr int kHeroes = 7;

    Property<EButtonType> ButtonType{this, "ButtonType"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Icon{this, "Icon"};
    Property<std::string> Info{this, "Info"};
    // Kept as a number beside CostText, because Buy compares it with MyDiamond.
    Property<BigInt> Cost{this, "Cost"};
    Property<BigInt> MyDiamond{this, "MyDiamond"};
    // The two amounts as they are shown, in groups of three digits.
    Property<std::string> CostText{this, "CostText"}, MyDiamondText{this, "MyDiamondText"};
    // OpenInit writes the base skins here, and a change of colour leaves them alone.
    Property<std::string> CharacterID01{this, "CharacterID01"}, CharacterID02{this, "CharacterID02"},
        CharacterID03{this, "CharacterID03"}, CharacterID04{this, "CharacterID04"},
        CharacterID05{this, "CharacterID05"}, CharacterID06{this, "CharacterID06"},
        CharacterID07{this, "CharacterID07"};
    Property<std::string> CharacterIcon01{this, "CharacterIcon01"}, CharacterIcon02{this, "CharacterIcon02"},
        CharacterIcon03{this, "CharacterIcon03"}, CharacterIcon04{this, "CharacterIcon04"},
        CharacterIcon05{this, "CharacterIcon05"}, CharacterIcon06{this, "CharacterIcon06"},
        CharacterIcon07{this, "CharacterIcon07"};
    Property<bool> IsSelectCharacter01{this, "IsSelectCharacter01"}, IsSelectCharacter02{this, "IsSelectCharacter02"},
        IsSelectCharacter03{this, "IsSelectCharacter03"}, IsSelectCharacter04{this, "IsSelectCharacter04"},
        IsSelectCharacter05{this, "IsSelectCharacter05"}, IsSelectCharacter06{this, "IsSelectCharacter06"},
        IsSelectCharacter07{this, "IsSelectCharacter07"};
    // Bound, and left empty.
    Collection<RentalShop_Self_Point_Context> ItemAbilityAPoint{this, "ItemAbilityAPoint"},
        ItemAbilityBPoint{this, "ItemAbilityBPoint"}, ItemAbilityCPoint{this, "ItemAbilityCPoint"};

    // Positions 1 to 7.
    std::array<Property<std::string>*, kHeroes> CharacterIDs() {
        // Element 0 is position 1, so a position is lowered by one before it picks an element. The
        // pointers lead into this object and must not outlive it.
        return {&CharacterID01, &CharacterID02, &CharacterID03, &CharacterID04,
                &CharacterID05, &CharacterID06, &CharacterID07};
    }
    std::array<Property<std::string>*, kHeroes> CharacterIcons() {
        return {&CharacterIcon01, &CharacterIcon02, &CharacterIcon03, &CharacterIcon04,
                &CharacterIcon05, &CharacterIcon06, &CharacterIcon07};
    }
    std::array<Property<bool>*, kHeroes> SelectFlags() {
        return {&IsSelectCharacter01, &IsSelectCharacter02, &IsSelectCharacter03, &IsSelectCharacter04,
                &IsSelectCharacter05, &IsSelectCharacter06, &IsSelectCharacter07};
    }
};

class RentalShop_Self final : public WindowView<RentalShop_Self_Context, UITheme_RentalShopScene> {
public:
    VY_NESTED_ENUM(EWindowAnim, int, Open, Close);
    static constexpr int kColours = 5;

    // Counts from 1; -1 stands for no choice.
    int NowChooseCharacterIndex = -1;
    // From 0 to kColours - 1, where 0 is the base skin; choosing another hero goes back to it.
    int NowUseColorIndex = 0;
    // ChooseCharacter and ShowColour keep it in step with the two indices: hero 3 in colour 1
    // gives S017.
    std::string NowUseSkinID;

    RentalShop_Self();

    void ChooseCharacter(int index);
    void ChangeColorLeft();
    void ChangeColorRight();
    void Equip() {}
    void Buy();
    void Exit();

    static std::string GetCharacterID(int index);
    std::string GetCharacterColorID(int colorIndex) const;
    void IsSelectCharacter(int index, bool status);
    // Refreshes what is shown and leaves the indices and NowUseSkinID to the caller.
    void UpdateCharacterInfo(const std::string& skinId);
    void onDiamondChange();
    void onBuySkinOK(const std::string&) { Equip(); }
    void onChangeSkinFail(const std::string&) {}

    void Close() override;

private:
    void OpenInit() override;
    void AddAction() override;
    void DeleteAction() override;
    // Expects an index already in range; the two colour commands wrap it and test IsOpen
    // beforehand.
    void ShowColour(int colorIndex);
};

} // namespace Vyperon
