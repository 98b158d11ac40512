#include "engine/ui/ui_probe.h"
#include "tests/combat/raid_test.h"
#include "tests/screenshots/screenshot.h"
#include "tests/support/match_steps.h"

namespace Vyperon {
namespace {

// The raid as one player sees it: the door, a fight at the first artillery, and the fort event that follows.
class RaidScreenshot : RealWindow, public Raid {
protected:
    RaidScreenshot() : Raid({0, 1, 104, 105}, &RealWindow::Prepare) {}
    ~RaidScreenshot() override { EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty()); }

    using RealWindow::Take;
};

TEST_F(RaidScreenshot, DoorFightAndFort) {
    Step(2.2);
    Take("Raid_Door", 0);
    StartFirstFight();
    Put(0, PlaceOf(0) + Vec3(0.6f, 0, 0));
    for (const int monster : {104, 105})
        Say(fmt::format("DP_NewMonster:{}", monster));
    Put(2, PlaceOf(0) + Vec3(5, 0, 3));
    Put(3, PlaceOf(0) + Vec3(-4, 0, 5));
    Step(2);
    Take("Raid_Fight", 0);
    Step(20, [] { return Script().Event_Fort1_OBJ->IsActiveSelf(); });
    Step(2);
    Take("Raid_Fort", 0);
}

// The death screen and the results of the raid, with the real servers: the own snake keeps its heading until it leaves
// the arena.
class RaidDeathScreenshot : public Screenshot {
protected:
    RaidDeathScreenshot() : Screenshot(MatchSteps::ShortMatches(120)) {}
};

TEST_F(RaidDeathScreenshot, TheRaidBringsTheSnakeBackByItselfAndEnds) {
    LobbySteps::EnterLobby("Noodles");
    LobbySteps::Tap("Lobby_Self/mode1");
    LobbySteps::Tap("Lobby_Self/start");
    MatchSteps::WaitUntilRunning();
    MatchSteps::WaitForDeath();
    Take("Raid_DeathScreen", 0.6);
    const UiReport shown = UiReport::Take();
    EXPECT_TRUE(shown.Find("GamePlay_DeathScreen/back"));
    EXPECT_FALSE(shown.Find("GamePlay_DeathScreen/currencyRevive")) << "the raid has no revive to sell";
    EXPECT_FALSE(shown.Find("GamePlay_DeathScreen/ticketRevive"));
    WaitUntil("the raid's own respawn", [] { return !MatchSteps::IsOpen(UITheme_EWindow::GamePlay_DeathScreen); });

    // Alone in the raid, the results have no other player to list.
    MatchSteps::WaitForSettlement();
    Take("Raid_Settlement", 1.2);
    EXPECT_TRUE(UiReport::Take().Find("GamePlay_Settlement/alone"));
}

} // namespace
} // namespace Vyperon
