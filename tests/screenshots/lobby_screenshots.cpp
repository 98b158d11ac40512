/*
 * Walks through the lobby's windows by taps and saves a picture of one after another, so a test's
 * steps must keep the order in which the windows open. ClickAndTake pairs a tap with its picture,
 * and ExpectClear then checks the layout of the tutorial step still on screen. WaitForPlayers
 * comes before the waiting room pictures, so that the room has filled and the server clock stands
 * still. A warning in the log also fails a test, when the base fixture is destroyed.
 */
#include "tests/screenshots/screenshot.h"
#include "tests/support/lobby_steps.h"

namespace Vyperon {
namespace {

// The base constructor has started the game before this body runs, and googletest builds a new
// fixture for each test, so a test here begins in the lobby whatever the one before it did.
class LobbyScreenshot : public Screenshot {
protected:
    LobbyScreenshot() { LobbySteps::EnterLobby("Noodles"); }

    static void ClickAndTake(std::string_view item, const std::string& name) {
        LobbySteps::Tap(item);
        Take(name);
    }
    // The skip button and the guide leave the spot and what else the step is about in view; the hand, which touches
    // the spot, leaves the rest.
    static void ExpectClear(const std::string& tip, const std::string& spot, const std::vector<std::string>& kept) {
        // A single report serves all the checks, so they compare positions from the same moment.
        const UiReport report = Ui::Look();
        const auto box = [&](const std::string& query) {
            const ShownItem* item = report.Find(query);
            // A missing item fails the test without ending it; the default item lets the remaining
            // checks run.
            EXPECT_TRUE(item) << query;
            return item ? *item : ShownItem{};
        };
        // X and Y count as centres. With widths of 120 and 80, centres 99 apart overlap across
        // (198 < 200), while centres 100 apart merely touch and pass.
        const auto overlaps = [](const ShownItem& a, const ShownItem& b) {
            return std::abs(a.X - b.X) * 2 < a.Width + b.Width && std::abs(a.Y - b.Y) * 2 < a.Height + b.Height;
        };
        // Some steps cannot be skipped.
        const ShownItem* skip = report.Find("Common_Teach/skip");
        const ShownItem guide = box(tip + "/guide"), hand = box(tip + "/handPicture");
        std::vector<std::string> all = kept;
        all.push_back(spot);
        for (const std::string& query : all) {
            const ShownItem item = box(query);
            EXPECT_FALSE(skip && overlaps(*skip, item)) << tip << ": the skip button covers " << query;
            EXPECT_FALSE(overlaps(guide, item)) << tip << ": the guide covers " << query;
            if (query != spot) {
                EXPECT_FALSE(overlaps(hand, item)) << tip << ": the hand covers " << query;
            }
        }
    }
    void WaitForPlayers() {
        // Waits for at least seven names.
        WaitUntil("other players", [] { return LobbyClient().PlayerNameList.size() > 6; });
        // Steps after this must not depend on server time passing.
        serverClock.speed = 0;
    }
};

// Uses the plain fixture, because LobbyScreenshot would already be past the naming.
TEST_F(Screenshot, Naming) {
    LobbySteps::ReachNaming();
    Take("Lobby_EditName");
}

TEST_F(LobbyScreenshot, MainWindow) {
    engine.Run(2);
    Take("Lobby_Self");
    LobbySteps::Tap("nextMode");
    ClickAndTake("Lobby_Self/menu", "Lobby_Self_Menu");
    UIWorld::UITheme_LobbyScene()->UseWindow(UITheme_EWindow::Lobby_ChangeName);
    Take("Lobby_ChangeName");
}

TEST_F(LobbyScreenshot, Options) {
    LobbySteps::Tap("Lobby_Self/menu");
    ClickAndTake("Lobby_Self/options", "Lobby_Option");
    ClickAndTake("Lobby_Option/language", "Lobby_Option_Language");
    LobbySteps::Tap("languages/close");
    ClickAndTake("Lobby_Option/quality", "Lobby_Option_Quality");
    LobbySteps::Tap("qualities/close");
    ClickAndTake("Lobby_Option/server", "Lobby_ChangeServer");
}

TEST_F(LobbyScreenshot, EventsAndTutorial) {
    ClickAndTake("Lobby_Self/event", "Lobby_ActivityBouns");
    LobbySteps::Tap("Lobby_ActivityBouns/close");
    ClickAndTake("Lobby_Self/rewards", "Lobby_Bouns");
    LobbySteps::Tap("Lobby_Bouns/close");
    ClickAndTake("Lobby_Self/news", "Lobby_Announcement");
    // Both flags must be set before the announcement is closed, as the first tip is pictured right
    // after that tap.
    SaveTheme::NeedUse_Lobby_Teach01 = "true";
    SaveTheme::NeedUse_Lobby_WattingRoom_Teach01 = "true";
    ClickAndTake("Lobby_Announcement/close", "Lobby_Tip_1");
    // Tip 1 is already open, so the first tap on next leads to tip 2 and the fifth to tip 6.
    for (int tip = 2; tip <= 6; ++tip) {
        ClickAndTake("Common_Teach/next", fmt::format("Lobby_Tip_{}", tip));
        if (tip == 3)
            ExpectClear("Lobby_003", "Common_Reward/confirm", {"Common_Reward/cells"});
        if (tip == 4)
            ExpectClear("Lobby_004", "Lobby_Bouns/closeSpot", {});
        if (tip == 6)
            ExpectClear("Lobby_006", "Lobby_PriceRoom/quickJoin", {"Lobby_PriceRoom/rooms"});
    }
    LobbySteps::Tap("Common_Teach/next");
    WaitUntil("the waiting room's tip", [] { return Ui::IsShown("Lobby_WattingRoom_001"); });
    WaitForPlayers();
    Take("Lobby_WattingRoom_Tip_1");
    ExpectClear("Lobby_WattingRoom_001", "Lobby_WattingRoom/ready", {"headCount", "clock", "readyBar"});
    ClickAndTake("Common_Teach/next", "Lobby_WattingRoom_Tip_2");
    // The ready bar is now the spot, so the hand may cover it, unlike in the step before.
    ExpectClear("Lobby_WattingRoom_002", "Lobby_WattingRoom/readyBar", {"headCount", "clock"});
}

TEST_F(LobbyScreenshot, StandardRoom) {
    ClickAndTake("Lobby_Self/start", "Lobby_PriceRoom");
    LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
    WaitForPlayers();
    Take("Lobby_WattingRoom");
}

TEST_F(LobbyScreenshot, PartnerRoom) {
    LobbySteps::Tap("mode2");
    ClickAndTake("Lobby_Self/start", "Lobby_LumoraRoom");
    LobbySteps::Tap("room0/quickJoin");
    WaitForPlayers();
    LobbySteps::Tap("emoticons");
    LobbySteps::Tap("emoticon2");
    LobbySteps::Tap("emoticon2");
    WaitUntil("the echo", [] { return Ui::IsShown("ownSeat/EmoticonPlace/Emoticon"); });
    ClickAndTake("emoticon3", "Lobby_LumoraWattingRoom");
}

} // namespace
} // namespace Vyperon
