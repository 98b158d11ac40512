/*
 * Pictures the shop's floors, the two ticket windows and the skin shelf, starting from the lobby.
 * The shop is reached by taps, the ticket windows are opened directly through the lobby scene, and
 * the shelf is a scene of its own.
 */
#include "tests/screenshots/screenshot.h"
#include "tests/support/lobby_steps.h"
#include "ui/shops/hero_preview.h"

namespace Vyperon {
namespace {

class ShopScreenshot : public Screenshot {
protected:
    ShopScreenshot() { LobbySteps::EnterLobby("Noodles"); }

    // The extra second makes 1.3 in all before the picture, with the default of Take.
    void ClickAndTake(std::string_view item, const std::string& name) {
        LobbySteps::Tap(item);
        engine.Run(1);
        Take(name);
    }
};

TEST_F(ShopScreenshot, Floors) {
    LobbySteps::Tap("Lobby_Self/shop");
    WaitForWindow(UITheme_EWindow::Lobby_Shop_Hero);
    engine.Run(2.5);
    Take("Lobby_Shop_Hero");
    ClickAndTake("floorProp", "Lobby_Shop_Prop");
    ClickAndTake("Lobby_Shop_Prop/buy", "Lobby_Shop_Prop_Buy");
    // Cancels the purchase and clears the message before the next floor is tapped.
    LobbySteps::Tap("Common_ShowMessage/cancel");
    ClickAndTake("floorDiamond", "Lobby_Shop_Diamond");
    ClickAndTake("pack4", "Lobby_Shop_Diamond_Ruby");
}

TEST_F(ShopScreenshot, TicketShops) {
    UIWorld::UITheme_LobbyScene()->UseWindow(UITheme_EWindow::Lobby_CatHouse);
    engine.Run(1);
    Take("Lobby_CatHouse");
    LobbySteps::Tap("Lobby_CatHouse/close");
    UIWorld::UITheme_LobbyScene()->UseWindow(UITheme_EWindow::Lobby_CatHouseEvent);
    engine.Run(1);
    Take("Lobby_CatHouseEvent");
}

TEST_F(ShopScreenshot, SkinShelf) {
    Scenes::Load("Scene_SkinShelf");
    // Inst is null until the shelf exists, and Open is called through it.
    WaitUntil("the shelf", [] { return SkinShelf::Inst != nullptr; });
    SkinShelf::Inst->Open("S011");
    Take("SkinShelf", 1);
}

} // namespace
} // namespace Vyperon
