#include "engine/core/text.h"
#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

class ShopJourney : public Journey {
protected:
    long HeaderDiamonds() { return std::stol(WaitFor("LobbyCommon_Self/diamonds/amount").Text); }

    // The first card of the window whose name starts so, and that is not owned yet; empty when there is none.
    std::string UnownedCard(std::string_view window, std::string_view prefix) {
        const UiReport report = Look();
        for (const ShownItem& item : report.Items) {
            const std::vector<std::string> names = Split(item.Path, '/');
            const auto inWindow = std::ranges::find(names, window);
            const auto card = std::find_if(inWindow, names.end(), [&](const auto& name) {
                return inWindow != names.end() && name.starts_with(prefix);
            });
            if (card == names.end())
                continue;
            std::string cardPath;
            for (auto name = names.begin(); name != card + 1; ++name)
                cardPath += *name + "/";
            const bool isOwned = std::ranges::any_of(report.Items, [&](const ShownItem& other) {
                return other.Path.starts_with(cardPath) && other.Text == "Owned";
            });
            if (!isOwned)
                return *card;
        }
        return "";
    }

    void WaitForText(const std::string& query, const std::string& text) {
        WaitUntil(query + " to read " + text, [&](const UiReport& report) {
            const ShownItem* item = report.Find(query);
            return item && item->Text == text;
        });
    }

    // Pays what the buy button says, and sees the header fall by as much.
    void Buy(std::string_view window) {
        const std::string buy = std::string(window) + "/buy";
        const long price = std::stol(WaitFor(buy + "/text").Text), before = HeaderDiamonds();
        Click(buy);
        Click("Common_ShowMessage/confirm");
        WaitForText(buy + "/text", "Owned");
        EXPECT_EQ(HeaderDiamonds(), before - price);
    }
};

TEST_F(ShopJourney, ANewPlayerBuysAHeroAPropAndAPieceAndChangesRubies) {
    EnterLobby("Pistachio");
    Click("Lobby_Self/shop");
    WaitFor("Lobby_Shop_Hero/hero0");

    // Rubies first, for the diamonds that a dear hero may take.
    Click("Lobby_Shop_Self/floorDiamond");
    Click("Lobby_Shop_Diamond/pack4");
    const long before = HeaderDiamonds();
    Click("Lobby_Shop_Diamond/buy");
    EXPECT_EQ(WaitFor("Common_ShowMessage/message").Text, "Spend 49 rubies on this pack?");
    Click("Common_ShowMessage/confirm");
    EXPECT_EQ(WaitFor("Common_Reward/amount").Text, "x19000");
    Click("Common_Reward/confirm");
    EXPECT_EQ(HeaderDiamonds(), before + 19'000);
    EXPECT_EQ(WaitFor("LobbyCommon_Self/rubies/amount").Text, "151");

    // A new offer for a ticket, then a hero from it.
    Click("Lobby_Shop_Self/floorHero");
    WaitFor("Lobby_Shop_Hero/hero0");
    Click("Lobby_Shop_Hero/refresh");
    Click("Common_ShowMessage/leftChoice");
    WaitUntilGone("Common_ShowMessage/leftChoice");
    const std::string hero = UnownedCard("Lobby_Shop_Hero", "hero");
    ASSERT_FALSE(hero.empty());
    Click("Lobby_Shop_Hero/" + hero);
    Buy("Lobby_Shop_Hero");
    SavePicture("hero_bought");

    // A prop and a piece of equipment; a new offer for diamonds while one of the two is missing.
    Click("Lobby_Shop_Self/floorProp");
    WaitFor("Lobby_Shop_Prop/buy");
    for (const char* kind : {"EQ", "E0"}) {
        for (int refresh = 0; refresh < 4 && UnownedCard("Lobby_Shop_Prop", kind).empty(); ++refresh) {
            Click("Lobby_Shop_Prop/refresh");
            Click("Common_ShowMessage/rightChoice");
            WaitUntilGone("Common_ShowMessage/rightChoice");
        }
        const std::string good = UnownedCard("Lobby_Shop_Prop", kind);
        ASSERT_FALSE(good.empty()) << kind;
        Click("Lobby_Shop_Prop/" + good);
        Buy("Lobby_Shop_Prop");
    }

    // The way back leads to the lobby.
    Click("Lobby_Shop_Self/exit");
    WaitFor("Lobby_Self/start");

    // The hero is the player's after a restart of both programs.
    QuitGame();
    StopServers();
    StartServers();
    StartGame();
    WaitForScene("Scene_Lobby");
    Click("Lobby_Self/shop");
    WaitFor("Lobby_Shop_Hero/" + hero);
    Click("Lobby_Shop_Hero/" + hero);
    WaitForText("Lobby_Shop_Hero/buy/text", "Owned");
}

} // namespace
} // namespace Vyperon
