/*
 * Opens the rental shop straight from the lobby and follows the chosen hero, the chosen colour and
 * the action button by taps. The button depends on the colour: Equiped when it is worn, Equip when
 * it is only owned, Buy otherwise. Balances are set in the client's account and announced by an
 * event, and no press in these tests changes the worn skin or the diamonds.
 */
#include "foundation/tables/tables.h"
#include "foundation/text/term_store.h"
#include "tests/support/lobby_steps.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/shops/rental_shop_self.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {
namespace {

using EButtonType = RentalShop_Self_Context::EButtonType;

class RentalShopTest : public GameTest {
protected:
    RentalShopTest() {
        StartGame();
        LobbySteps::EnterLobby("Noodles");
        // Added before the scene loads, so that the shop has one colour that is owned but not
        // worn. It is in the client's account only.
        Account::Current().Snake.Skin.IDs.push_back("S012");
        Scenes::Load("Scene_RentalShop");
        WaitForWindow(UITheme_EWindow::RentalShop_Self);
    }

    static RentalShop_Self& Shop() { return UIWorld::UITheme_RentalShopScene()->RentalShop_Self(); }
    // The balance is stored before the event is fired, because the shop takes the new amount from
    // the account when it hears of the change.
    static void SetDiamonds(const BigInt& diamonds) {
        Account::Current().Info.Diamond_BigInt = diamonds;
        World::GameSystemEvents()->fireDiamondChange();
    }
    // Writes one digit for each hero in order, so a single comparison shows both that the right
    // one is selected and that no other is.
    static std::string Flags() {
        std::string flags;
        for (const Property<bool>* flag : Shop().SelectFlags())
            flags += *flag ? '1' : '0';
        return flags;
    }
};

TEST_F(RentalShopTest, OpensOnTheFirstHeroAndWalksItsColoursRound) {
    EXPECT_EQ(Shop().NowUseSkinID, "S001");
    EXPECT_EQ(Flags(), "1000000");
    EXPECT_EQ(Shop().CharacterID07, "S036");
    EXPECT_EQ(Shop().CharacterIcon03, "S016_f");
    EXPECT_TRUE(Shop().ButtonType == EButtonType::Equiped);
    EXPECT_EQ(Shop().Name, UserServer::Table.Snake.GetByID("S001").Name());
    EXPECT_EQ(Shop().Icon, "S001_f");

    LobbySteps::Tap("RentalShop_Self/hero7");
    EXPECT_EQ(Flags(), "0000001");
    // Hero 7 has five colours, S036 to S040. Four steps to the right reach the last, the fifth
    // wraps round to S036, and one step left from there wraps back to S040.
    const std::vector<std::string> rightwards{"S037", "S038", "S039", "S040", "S036"};
    for (const std::string& skin : rightwards) {
        LobbySteps::Tap("RentalShop_Self/colourRight");
        EXPECT_EQ(Shop().NowUseSkinID, skin);
    }
    LobbySteps::Tap("RentalShop_Self/colourLeft");
    EXPECT_EQ(Shop().NowUseSkinID, "S040");
    EXPECT_TRUE(Shop().ButtonType == EButtonType::Buy);

    // The chosen hero again changes nothing; another starts at its first colour.
    LobbySteps::Tap("RentalShop_Self/hero7");
    EXPECT_EQ(Shop().NowUseSkinID, "S040");
    LobbySteps::Tap("RentalShop_Self/hero2");
    EXPECT_EQ(Shop().NowUseSkinID, "S011");
    LobbySteps::Tap("RentalShop_Self/colourRight");
    // This colour is S012, which the fixture added, so the button offers Equip and not Buy.
    EXPECT_TRUE(Shop().ButtonType == EButtonType::Equip);
    LobbySteps::Tap("RentalShop_Self/action");
    // Pressing Equip leaves the worn skin and the button as they were.
    EXPECT_EQ(Account::Current().Snake.Skin.EquipID, "S001");
    EXPECT_TRUE(Shop().ButtonType == EButtonType::Equip);
}

// A balance equal to the price is refused; one more diamond asks, and saying yes buys nothing.
TEST_F(RentalShopTest, AsksBeforeRentingAndSellsNothing) {
    LobbySteps::Tap("RentalShop_Self/hero4");
    const BigInt cost = Shop().Cost;
    SetDiamonds(cost);
    EXPECT_EQ(Shop().MyDiamond->ToString(), cost.ToString());
    LobbySteps::Tap("RentalShop_Self/action");
    EXPECT_EQ(Common().Common_ShowMessage().Message, GetText("RentalShop_Self_NotEnough"));
    // The message has to go before the next tap, which is meant for the shop beneath it.
    LobbySteps::Tap("Common_ShowMessage/confirm");

    SetDiamonds(cost + 1);
    LobbySteps::Tap("RentalShop_Self/action");
    const std::string question = Common().Common_ShowMessage().Message;
    EXPECT_THAT(question, testing::StartsWith(GetText("Message_012")));
    // The spaces make the price stand alone, so that 50 would not be found inside 150.
    EXPECT_THAT(question, testing::HasSubstr(" " + cost.ToString() + " "));
    EXPECT_THAT(question, testing::EndsWith(GetText("Message_013")));
    LobbySteps::Tap("Common_ShowMessage/confirm");
    EXPECT_EQ(Account::Current().Info.Diamond_BigInt.ToString(), (cost + 1).ToString());
    EXPECT_TRUE(Shop().ButtonType == EButtonType::Buy);

    LobbySteps::Tap("RentalShop_Self/back");
    WaitForWindow(UITheme_EWindow::Lobby_Self);
    // The window is gone by now, and a change of balance must not reach it.
    SetDiamonds(5);
    EXPECT_EQ(UIWorld::UITheme_RentalShopScene(), nullptr);
}

} // namespace
} // namespace Vyperon
