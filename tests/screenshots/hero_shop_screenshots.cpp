/*
 * Takes pictures of the hero room and the rental shop by tapping through them as a player would.
 * For the hero room, the account is first given heroes and equipment on the local server, and the
 * client then asks for its resources again so that its windows show them. Each test is one long
 * walk in which the hero or drawer chosen earlier stays in effect for the later pictures.
 */
#include <algorithm>

#include "local_servers/accounts/account_upkeep.h"
#include "tests/screenshots/screenshot.h"
#include "tests/support/lobby_steps.h"
#include "userserver/commands/profile_commands.h"

namespace Vyperon {
namespace {

class HeroShopScreenshot : public Screenshot {
protected:
    HeroShopScreenshot() {
        LobbySteps::EnterLobby("Noodles");
        servers.Accounts().Transact([](auto& transaction) {
            // Finds the account by the name of the signed-in player, so the lobby must have been
            // entered first.
            LocalServers::StoredAccount& account = transaction.Named(Account::Current().Info.Name);
            for (const char* skin : {"S006", "S007", "S011", "S016", "S036"})
                LocalServers::GrantSkin(account, UserServer::Table, skin);
            // One of every piece, so that the drawers show every name.
            for (const std::string& piece : UserServer::Table.Equip.GetAllProductID()) {
                const auto isHeld = [&](const auto& held) { return held.second.ID == piece; };
                // Grants a piece only when none with its ID is held, so pieces the account already
                // has are not doubled.
                if (std::ranges::none_of(account.Items.Equipment, isHeld))
                    LocalServers::GrantItems(account, UserServer::Table, piece, 1);
            }
        });
        // The grants were made behind the client's back, on the server's side, so they must be
        // fetched before the shop opens.
        QueryResource().Request({}, {});
        LobbySteps::Tap("Lobby_Self/heroes");
        WaitForWindow(UITheme_EWindow::HeroShop_Self);
        engine.Run(2.5);
    }
};

TEST_F(HeroShopScreenshot, HeroRoom) {
    Take("HeroShop_Self", 1);
    LobbySteps::Tap("HeroShop_Equipment/piece_EQ0003/equip");
    LobbySteps::Tap("HeroShop_Self/tail");
    Take("HeroShop_Equipment", 1);
    LobbySteps::Tap("HeroShop_Self/artifact");
    LobbySteps::Tap("HeroShop_Equipment/piece_EQ0009/equip");
    Take("HeroShop_Equipment_Artifact", 1);
    LobbySteps::Tap("HeroShop_Equipment/close");
    LobbySteps::Tap("HeroShop_Self/info");
    // S036 is among the skins granted in the fixture, so this hero is shown as owned, while the
    // third skin tapped later is still locked.
    LobbySteps::Tap("HeroShop_Self/hero_S036");
    engine.Run(1.5);
    Take("HeroShop_Self_OwnedHero", 0.5);
    LobbySteps::Tap("HeroShop_Self/skin3");
    Take("HeroShop_Self_LockedSkin", 1);
    LobbySteps::Tap("HeroShop_Self/info");
    LobbySteps::Tap("HeroShop_Self/skins");
    Take("HeroShop_HeroInfo", 1);
    LobbySteps::Tap("HeroShop_HeroInfo/InfoUser_Appetite");
    Take("HeroShop_HeroInfo_InfoBox", 0.5);
    // The same drawer as before, now opened for S036, after the first hero was given its artifact.
    LobbySteps::Tap("HeroShop_Self/artifact");
    Take("HeroShop_Equipment_OtherHero", 1);
}

// Works without the fixture's grants, so the chosen hero can be pictured at the point of buying.
TEST_F(Screenshot, RentalShop) {
    LobbySteps::EnterLobby("Noodles");
    Scenes::Load("Scene_RentalShop");
    WaitForWindow(UITheme_EWindow::RentalShop_Self);
    // The column lays its heroes out over the first frames; until then the last one covers the others.
    WaitUntil("the heroes' column", [] { return Ui::IsReachable("RentalShop_Self/hero3"); });
    LobbySteps::Tap("RentalShop_Self/hero3");
    LobbySteps::Tap("RentalShop_Self/colourRight");
    Take("RentalShop_Self", 0.5);
    LobbySteps::Tap("RentalShop_Self/action");
    Take("RentalShop_Self_Buy", 0.5);
}

} // namespace
} // namespace Vyperon
