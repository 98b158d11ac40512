/*
 * Turns a choice of hero and colour into a skin ID, and that ID into the picture, story, price and
 * button state on display. The hero and colour commands change an index, the index gives the ID,
 * and UpdateCharacterInfo looks it up in the snake table and the account. Opening subscribes to
 * balance changes, fills the hero list and chooses the first hero; closing ends the subscription.
 */
#include "ui/shops/rental_shop_self.h"

#include "foundation/tables/tables.h"
#include "foundation/text/term_store.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/ui_world.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/shops/shop_floor.h"
#include "userserver/account/account.h"
#include "userserver/account/account_rules.h"
#include "userserver/session/event_hubs.h"

#include <fmt/format.h>

namespace Vyperon {
namespace {

// A hero's colours take the kColours numbers from its base on, so two bases must lie at least five
// apart: S011 to S015 are one hero, and S016 starts the next. S006 to S010 belong to no hero here.
constexpr std::array<const char*, RentalShop_Self_Context::kHeroes> kBaseSkins{"S001", "S011", "S016", "S021",
                                                                               "S026", "S031", "S036"};

} // namespace

RentalShop_Self::RentalShop_Self() : WindowView(UITheme_EWindow::RentalShop_Self) {
    AddCommand("Exit", this, &RentalShop_Self::Exit);
    AddCommand("ChangeColorLeft", this, &RentalShop_Self::ChangeColorLeft);
    AddCommand("ChangeColorRight", this, &RentalShop_Self::ChangeColorRight);
    AddCommand("ChooseCharacter", this, &RentalShop_Self::ChooseCharacter);
    AddCommand("Equip", this, &RentalShop_Self::Equip);
    AddCommand("Buy", this, &RentalShop_Self::Buy);
}

std::string RentalShop_Self::GetCharacterID(int index) {
    return index >= 1 && index <= kHeroes ? kBaseSkins[static_cast<std::size_t>(index - 1)] : "";
}

std::string RentalShop_Self::GetCharacterColorID(int colorIndex) const {
    const std::string base = GetCharacterID(NowChooseCharacterIndex);
    if (base.empty())
        return "";
    // The digits are read as decimal despite their leading zeros: S011 with colour 3 gives 11 + 3
    // = 14, padded again to S014.
    const int number = std::stoi(base.substr(1)) + colorIndex;
    return fmt::format("S{:03}", number);
}

// Once, however often the window opens.
void RentalShop_Self::AddAction() {
    DeleteAction();
    World::GameSystemEvents()->OnDiamondChange.Add(this, &RentalShop_Self::onDiamondChange);
}

void RentalShop_Self::DeleteAction() {
    World::GameSystemEvents()->OnDiamondChange.RemoveAll(this);
}

void RentalShop_Self::OpenInit() {
    AddAction();
    onDiamondChange();
    for (int i = 0; i < kHeroes; ++i) {
        *CharacterIDs()[static_cast<std::size_t>(i)] = kBaseSkins[static_cast<std::size_t>(i)];
        *CharacterIcons()[static_cast<std::size_t>(i)] = std::string(kBaseSkins[static_cast<std::size_t>(i)]) + "_f";
    }
    // A reopened window may still remember hero 1, and ChooseCharacter returns early for the hero
    // already chosen; -1 keeps that test from stopping it.
    NowChooseCharacterIndex = -1;
    ChooseCharacter(1);
}

void RentalShop_Self::Close() {
    DeleteAction();
    WindowView::Close();
}

void RentalShop_Self::onDiamondChange() {
    MyDiamond = Account::Current().Info.Diamond_BigInt;
    MyDiamondText = CommonTheme::DigitalComma(MyDiamond);
}

// A position out of range is ignored, so ChooseCharacter can pass the -1 of no choice when it
// clears the old hero.
void RentalShop_Self::IsSelectCharacter(int index, bool status) {
    if (index >= 1 && index <= kHeroes)
        *SelectFlags()[static_cast<std::size_t>(index - 1)] = status;
}

void RentalShop_Self::ChooseCharacter(int index) {
    if (!IsOpen || index == NowChooseCharacterIndex || GetCharacterID(index).empty())
        return;
    NowUseColorIndex = 0;
    // The old flag has to be cleared while NowChooseCharacterIndex still names the old hero.
    IsSelectCharacter(NowChooseCharacterIndex, false);
    NowChooseCharacterIndex = index;
    IsSelectCharacter(index, true);
    NowUseSkinID = GetCharacterID(index);
    UpdateCharacterInfo(NowUseSkinID);
}

void RentalShop_Self::ChangeColorRight() {
    if (IsOpen)
        ShowColour((NowUseColorIndex + 1) % kColours);
}

// Adding kColours - 1 rather than taking 1 away keeps the dividend from going negative: from
// colour 0, 4 % 5 gives 4, whereas -1 % 5 would give -1.
void RentalShop_Self::ChangeColorLeft() {
    if (IsOpen)
        ShowColour((NowUseColorIndex + kColours - 1) % kColours);
}

void RentalShop_Self::ShowColour(int colorIndex) {
    NowUseColorIndex = colorIndex;
    NowUseSkinID = GetCharacterColorID(colorIndex);
    UpdateCharacterInfo(NowUseSkinID);
}

void RentalShop_Self::UpdateCharacterInfo(const std::string& skinId) {
    const SnakeTable::Row row = UserServer::Table.Snake.GetByID(skinId);
    Name = row.Name();
    Icon = row.Icon + "_f";
    Info = row.Story();
    Cost = row.BuyDiamond;
    CostText = CommonTheme::DigitalComma(Cost);
    const AccountSkin& skins = Account::Current().Snake.Skin;
    // Ownership is tested first, so a skin the account lacks shows Buy even if EquipID names it.
    ButtonType = !AccountSkinExtension::HasSkin(skins, skinId) ? EButtonType::Buy
                 : skins.EquipID == skinId                     ? EButtonType::Equiped
                                                               : EButtonType::Equip;
}

void RentalShop_Self::Buy() {
    if (!IsOpen)
        return;
    Common_ShowMessage& box = UIWorld::UITheme_CommonScene()->Common_ShowMessage();
    box.Open();
    box.ButtonType = Common_ShowMessage::EButtonType::Confirm;
    // A balance equal to the price is too little here.
    const bool canPay = *MyDiamond > *Cost;
    box.SetMessage(canPay ? PriceQuestion(Cost, "Message_013") : LocalizationLgg::GetText("RentalShop_Self_NotEnough"));
    // The box is shared, so an action left in it by an earlier question is cleared.
    box.ActionConfrim = {};
}

void RentalShop_Self::Exit() {
    if (IsOpen)
        UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

} // namespace Vyperon
