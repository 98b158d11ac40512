#include "engine/core/text.h"
#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

class HeroRoomJourney : public Journey {
protected:
    std::string TextOf(const std::string& query) { return WaitFor(query).Text; }

    void WaitForText(const std::string& query, const std::string& text) {
        WaitUntil(query + " to read " + text, [&](const UiReport& report) {
            const ShownItem* item = report.Find(query);
            return item && item->Text == text;
        });
    }

    // The name of the first hero on the carousel other than the one given, such as "hero_S011".
    std::string OtherHero(const std::string& known) {
        for (const ShownItem& item : Look().Items)
            for (const std::string& name : Split(item.Path, '/'))
                if (name.starts_with("hero_S") && name != known)
                    return name;
        return "";
    }

    // Changes 49 rubies, and buys the first hero on offer that the player does not own.
    void BuyAHero() {
        Click("Lobby_Self/shop");
        WaitFor("Lobby_Shop_Hero/hero0");
        Click("Lobby_Shop_Self/floorDiamond");
        Click("Lobby_Shop_Diamond/pack4");
        Click("Lobby_Shop_Diamond/buy");
        Click("Common_ShowMessage/confirm");
        Click("Common_Reward/confirm");
        Click("Lobby_Shop_Self/floorHero");
        for (const char* card : {"hero0", "hero1", "hero2"}) {
            Click(std::string("Lobby_Shop_Hero/") + card);
            if (TextOf("Lobby_Shop_Hero/buy/text") == "Owned")
                continue;
            Click("Lobby_Shop_Hero/buy");
            Click("Common_ShowMessage/confirm");
            WaitForText("Lobby_Shop_Hero/buy/text", "Owned");
            break;
        }
        Click("Lobby_Shop_Self/exit");
    }
};

// A new player looks round the hero room by real clicks, wears and takes off the artifact it starts with, and comes
// back to the lobby.
TEST_F(HeroRoomJourney, ANewPlayerLooksRoundTheHeroRoomAndComesBack) {
    EnterLobby("Pistachio");
    Click("Lobby_Self/heroes");
    WaitForScene("Scene_HeroShop");
    WaitFor("HeroShop_Self/hero_S001");
    EXPECT_EQ(TextOf("HeroShop_Self/fight/text"), "In battle");
    SavePicture("hero_room");

    // A skin that is still locked says how to earn it, and cannot be sent into battle.
    Click("HeroShop_Self/skin1");
    EXPECT_EQ(TextOf("HeroShop_Self/fight/text"), "Locked");
    WaitFor("=Games played: (0 / 3)");
    Click("HeroShop_Self/skin0");
    EXPECT_EQ(TextOf("HeroShop_Self/fight/text"), "In battle");

    Click("HeroShop_Self/info");
    WaitUntilGone("HeroShop_HeroInfo/chart");
    Click("HeroShop_Self/info");
    WaitFor("HeroShop_HeroInfo/chart");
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

// The whole road: a hero bought in the shop is chosen on the carousel, wears a helmet and takes it off, goes into
// battle, and the next match is played with it. The store button leads to the shop and back.
TEST_F(HeroRoomJourney, ABoughtHeroGoesIntoTheNextMatch) {
    EnterLobby("Hazelnut");
    BuyAHero();
    Click("Lobby_Self/heroes");
    WaitForScene("Scene_HeroShop");
    WaitFor("HeroShop_Self/hero_S001");
    const std::string hero = OtherHero("hero_S001");
    ASSERT_FALSE(hero.empty());
    Click("HeroShop_Self/" + hero);
    WaitForText("HeroShop_Self/fight/text", "Use in battle");
    Click("HeroShop_Self/skin0");

    Click("HeroShop_Self/helmet");
    Click("HeroShop_Equipment/equip");
    WaitFor("HeroShop_Equipment/takeoff");
    Click("HeroShop_Equipment/takeoff");
    WaitFor("HeroShop_Equipment/equip");
    Click("HeroShop_Equipment/close");
    Click("HeroShop_Self/fight");
    WaitForText("HeroShop_Self/fight/text", "Now in battle!");
    SavePicture("ready");

    Click("HeroShop_Self/store");
    WaitFor("Lobby_Shop_Hero/hero0");
    Click("Lobby_Shop_Self/exit");
    WaitForScene("Scene_HeroShop");
    WaitForText("HeroShop_Self/fight/text", "In battle");
    Click("HeroShop_Self/back");

    WaitForScene("Scene_Lobby");
    Click("Lobby_Self/start");
    Click("Lobby_PriceRoom/quickJoin");
    WaitForScene("GamePlay_H_M201");
    WaitFor("Common_ChangeScene/centerInfo");
    WaitUntilGone("Common_ChangeScene/centerInfo");
    WaitFor("MatchControls/Joystick");
    Press(300, 400);
    for (int turn = 0; turn < 12; ++turn)
        MoveTo(300 + static_cast<int>(120 * std::cos(turn * 0.5)), 400 + static_cast<int>(120 * std::sin(turn * 0.5)));
    Release();
    SavePicture("match");
}

} // namespace
} // namespace Vyperon
