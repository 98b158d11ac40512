#include "combat/stages/turtle_lightning_event.h"
#include "tests/combat/combat_test.h"
#include "tests/screenshots/screenshot.h"

namespace Vyperon {
namespace {

class IdleStrikeScreenshot : RealWindow, public CombatTest {
protected:
    IdleStrikeScreenshot() {
        Prepare();
        EnterAndStart();
    }
    ~IdleStrikeScreenshot() override { EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty()); }

    using RealWindow::Take;
};

// The idle strike, switched on as a scene would: the first warning with its ring, the count-down, and the lightning.
TEST_F(IdleStrikeScreenshot, Warnings) {
    auto& strike = *Scenes::FindOfType<TurtleLightningEvent>(Inactive::Include);
    strike.Object().SetActive(true);
    strike.SetTarget(&MatchRig::View(0));
    Play(10.5);
    Take("Match_IdleStrike_Warning", 0.3);
    Play(14.5);
    Take("Match_IdleStrike_Countdown", 0.3);
    Play(4);
    Take("Match_IdleStrike_Lightning", 0.55);
}

} // namespace
} // namespace Vyperon
