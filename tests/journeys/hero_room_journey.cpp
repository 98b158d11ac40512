#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

// A new player looks round the hero room by real clicks and comes back to the lobby.
TEST_F(Journey, ANewPlayerLooksRoundTheHeroRoomAndComesBack) {
    StartAsNewPlayer();
    Click("Lobby_EditName/name");
    Type("Pistachio");
    Click("Lobby_EditName/confirm");
    WaitForScene("Scene_Lobby");

    Click("Lobby_Self/heroes");
    WaitForScene("Scene_HeroShop");
    WaitFor("HeroShop_Self/hero_S001");
    EXPECT_EQ(WaitFor("HeroShop_Self/fight/text").Text, "In battle");
    SavePicture("hero_room");

    // A skin that is still locked says how to earn it, and cannot be sent into battle.
    Click("HeroShop_Self/skin1");
    EXPECT_EQ(WaitFor("HeroShop_Self/fight/text").Text, "Locked");
    WaitFor("=Games played: (0 / 3)");
    Click("HeroShop_Self/skin0");
    EXPECT_EQ(WaitFor("HeroShop_Self/fight/text").Text, "In battle");

    // The panels open and close, and the room remembers them.
    Click("HeroShop_Self/info");
    WaitUntilGone("HeroShop_HeroInfo/chart");
    Click("HeroShop_Self/info");
    WaitFor("HeroShop_HeroInfo/chart");
    // A new player's artifact goes on and comes off again.
    Click("HeroShop_Self/artifact");
    Click("HeroShop_Equipment/equip");
    WaitFor("HeroShop_HeroInfo/equipped");
    SavePicture("equipment");
    Click("HeroShop_Equipment/takeoff");
    WaitFor("HeroShop_Equipment/equip");
    WaitUntilGone("HeroShop_HeroInfo/equipped");
    Click("HeroShop_Equipment/close");
    WaitUntilGone("HeroShop_Equipment/close");

    Click("HeroShop_Self/back");
    WaitForScene("Scene_Lobby");
    WaitFor("Lobby_Self/heroes");
}

} // namespace
} // namespace Vyperon
