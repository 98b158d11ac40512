#include "combat/stages/turtle_lightning_event.h"
#include "match/world/world_manager.h"
#include "tests/combat/combat_test.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The own snake (slot 0) stands still in the middle of the match.
struct IdleStrike : CombatTest {
    IdleStrike() { EnterAndStart(); }

    static TurtleLightningEvent& Strike() { return *Scenes::FindOfType<TurtleLightningEvent>(Inactive::Include); }

    // Turns the strike on and starts its watch now.
    void SwitchOn() {
        Strike().Object().SetActive(true);
        Strike().SetTarget(&MatchRig::View(0));
        sent.Take();
    }

    // The stage reached after each of the given moments, counted from when the watch started.
    std::vector<int> StagesAt(std::initializer_list<double> moments) {
        std::vector<int> stages;
        double now = 0;
        for (const double moment : moments) {
            Play(moment - now);
            now = moment;
            stages.push_back(Strike().EventStage);
        }
        return stages;
    }
};

TEST_F(IdleStrike, StaysOffInTheMatchButKeepsWatchingTheOwnSnake) {
    EXPECT_FALSE(Strike().Object().IsActive());
    EXPECT_EQ(Strike().Target.Get(), &MatchRig::View(0));
    Play(40);
    EXPECT_THAT(sent.Take(), IsEmpty());
}

TEST_F(IdleStrike, ASnakeThatStaysIsWarnedThriceThenStruckOnItsOwnHead) {
    SwitchOn();
    // Warnings at 10, 20 and 25 s; the silent stages at 27, 28 and 29 s.
    EXPECT_THAT(StagesAt({9.5, 10.5, 19.5, 20.5, 25.5, 27.5, 28.5, 29.5}), ElementsAre(0, 1, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(sent.Take(), IsEmpty());
    Play(1);
    EXPECT_THAT(sent.Take(), ElementsAre("CN_ApplayDamage:0/0/TurtleLightning/0"))
        << "the lightning is the snake's own and hits only it";
    EXPECT_EQ(Strike().EventStage, 0) << "a new watch starts where it was struck";
}

TEST_F(IdleStrike, LeavingTheCircleOrDyingStartsTheWatchAgain) {
    SwitchOn();
    Play(11);
    ASSERT_EQ(Strike().EventStage, 1);
    rig.gamers[0].HeadPos = DudavIzaveWorldManager::ExMath2Engine(Vec3(0, 0, 8));
    Play(2);
    EXPECT_EQ(Strike().EventStage, 0) << "10 m from where it stopped";

    Play(11);
    ASSERT_EQ(Strike().EventStage, 1);
    Report(0, EGamerState::Die);
    Play(30);
    EXPECT_EQ(Strike().EventStage, 0);
    EXPECT_THAT(sent.Take(), IsEmpty()) << "no strike on a dead snake";
}

} // namespace
} // namespace Vyperon
