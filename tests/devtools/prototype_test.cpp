/*
 * Plays the prototype scene through its buttons and stick, or by calling the game manager
 * directly, then reads the resulting state of snakes, lens, storm and food. Random is seeded
 * before the scene loads, so random draws repeat from run to run. Effects that last are sampled
 * part of the way through and again after their end, which ties the checks to the run times before
 * them. The particle test adds its own object to the scene, and the heading test needs no engine
 * at all.
 */
#include "app/set_up.h"
#include "devtools/prototype/prototype_game.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "tests/driver/ui_driver.h"
#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

using testing::ElementsAreArray;

class PrototypeTest : public EngineTest {
protected:
    PrototypeTest() {
        SetUpGame(engine);
        // The seed has to come before the load, or whatever the scene draws while starting would
        // differ between runs.
        Random::Seed(7);
        Scenes::Load("Scene_Prototype");
        engine.Run(0.1);
    }

    static JVyper::GameManager& Game() { return *Scenes::FindOfType<JVyper::GameManager>(); }
    static SnakeCharacterManager& Player() { return *Game().SnakePlayer; }
    static Vec3 HeadOf(const SnakeCharacterManager& snake) { return snake.head->Object().Position(); }
    // The search takes in inactive objects, so checking that the lens is off does not depend on
    // its object being active.
    static LensDistortionBlur& Lens() { return *Scenes::FindOfType<LensDistortionBlur>(Inactive::Include); }
    // Uses the search as a walk: the callback returns false for every object, so no match ends it
    // early and the count covers all active objects of that name.
    static int ShownOf(std::string_view name) {
        int shown = 0;
        Scenes::Top().Search(Inactive::Skip, [&](const SceneObject& object) {
            shown += object.Name() == name;
            return false;
        });
        return shown;
    }
};

TEST_F(PrototypeTest, TheTrailRunsFromTheTailThroughEverySegmentToTheHead) {
    EXPECT_EQ(Game().Snakes.size(), 1u);
    EXPECT_EQ(Player().Node_AllBody.size(), 1u);
    // The snake starts with one segment, so four clicks make five.
    for (int i = 0; i < 4; ++i)
        Ui::Click("Snake_AddBody");
    ASSERT_EQ(Player().Node_AllBody.size(), 5u);
    engine.Run(0.2);

    // Built in trail order: the tail, segments 4 down to 0, the neck, then the head. That is 1 + 5
    // + 1 + 1 = 8 points, the number the drawn trail must have as well.
    std::vector<Vec3> expected{Player().tail->Object().Position()};
    for (int segment = 4; segment >= 0; --segment)
        expected.push_back(Player().Node_AllBody[segment]->Object().Position());
    expected.push_back(Player().neck->Object().Position());
    expected.push_back(HeadOf(Player()));
    EXPECT_THAT(Player().TrailPoints(), ElementsAreArray(expected));
    engine.Run(0.1);
    EXPECT_EQ(Player().trail->points.size(), 8u);
    // Each segment chases the one ahead of it, and the tail the last.
    EXPECT_EQ(Player().Node_AllBody[0]->target.Get(), &Player().neck->Object());
    EXPECT_EQ(Player().Node_AllBody[4]->target.Get(), &Player().Node_AllBody[3]->Object());
    EXPECT_EQ(Player().tail->target.Get(), &Player().Node_AllBody[4]->Object());
}

TEST_F(PrototypeTest, TheSnakeGoesWhereTheStickPointsAndKeepsGoingAfterRelease) {
    // The press lands 300 left of the stick's place and the drag goes 200 right, so it still ends
    // 100 to the left of it. The snake must go right all the same: what steers is the drag from
    // the press, not the side of the stick.
    const Vec2 press = Ui::PlaceOf("Stick") - Vec2(300, 0);
    Ui::Press(press);
    engine.Step(0.02);
    Ui::MoveTo(press + Vec2(200, 0));
    engine.Step(0.02);
    const Vec3 start = HeadOf(Player());
    engine.Run(2);
    const Vec3 steered = HeadOf(Player());
    EXPECT_GT(steered.x - start.x, 1.5f) << "screen right is world +x";
    EXPECT_LT(std::abs(steered.z - start.z), std::abs(steered.x - start.x));

    Ui::Release(press + Vec2(200, 0));
    engine.Run(1);
    EXPECT_GT(HeadOf(Player()).x - steered.x, 0.8f);
    EXPECT_GT(Player().Direction.x, 0);
}

TEST_F(PrototypeTest, ARivalThatRunsIntoThePlayerDiesAndTheKillIsCelebrated) {
    Ui::Click("NewSnakeAI");
    ASSERT_EQ(Game().Snakes.size(), 2u);
    // This reference is used until after the rival's death. That works because the rival is then
    // switched off and not destroyed.
    SnakeCharacterManager& rival = *Game().Snakes[1];
    EXPECT_EQ(rival.ID, 2);
    // Counted before the kill, so that the check below asks for exactly one new line whatever was
    // shown already.
    const int lines = ShownOf("PrototypeLockLine");

    // Its head lands on the player's tail, well behind the player's own head.
    for (int i = 0; i < 4; ++i)
        Game().Snake_AddBody();
    // The new segments need time to string out. Without it the tail could lie so close to the
    // player's head that the rival would not clearly be hitting the body.
    engine.Run(1);
    ASSERT_GT(glm::distance(Player().tail->Object().Position(), HeadOf(Player())), 2);
    rival.head->Object().SetPosition(Player().tail->Object().Position());
    engine.Run(0.15);
    EXPECT_TRUE(rival.IsDeath);
    EXPECT_FALSE(Player().IsDeath);
    EXPECT_TRUE(Game().IsExpressionButton);
    EXPECT_TRUE(Ui::IsShown("Expression"));
    EXPECT_TRUE(Lens().IsEnabled());
    EXPECT_EQ(ShownOf("PrototypeLockLine"), lines + 1);

    Ui::Click("Expression");
    EXPECT_FALSE(Game().IsExpressionButton);
    EXPECT_EQ(ShownOf("PrototypeExpression"), 1);

    // Two seconds after its death the rival goes back to the pool with its segments.
    engine.Run(2.1);
    EXPECT_FALSE(rival.Object().IsActive());
    EXPECT_TRUE(rival.Node_AllBody.empty());
}

TEST_F(PrototypeTest, NewRivalsHaveFourToElevenSegmentsBesidesTheirFirst) {
    // A set sorts the sizes, so its first and last entries are the smallest and largest seen. Four
    // to eleven plus the first segment gives 5 to 12. Both ends must turn up within the 40 draws,
    // which depends on the seed and on the draws made before.
    std::set<std::size_t> counts;
    for (int i = 0; i < 40; ++i) {
        Game().NewSnakeAI();
        counts.insert(Game().Snakes.back()->Node_AllBody.size());
    }
    EXPECT_EQ(*counts.begin(), 5u);
    EXPECT_EQ(*counts.rbegin(), 12u);
}

TEST_F(PrototypeTest, ThePlayersDeathFlashesTheLensAndARepeatRestartsIt) {
    Ui::Click("Snake_Death");
    EXPECT_TRUE(Player().IsDeath || !Game().SnakePlayer->IsPlayer);
    ASSERT_TRUE(Lens().IsEnabled());
    engine.Run(0.14);
    EXPECT_NEAR(Lens().Distortion, 0.55f, 0.08f);
    EXPECT_NEAR(Lens().Scale, 0.84f, 0.03f);

    // Brings the first flash to about 0.3 seconds, when it is still running. The second is then
    // checked at 0.3 seconds, about 0.6 after the first began, and found off at 0.45. A switch-off
    // left over from the first flash would have ended it too soon.
    engine.Run(0.16);
    Game().FX_PlayerDeath(); // again, before the first has ended
    EXPECT_EQ(Lens().Distortion, 0);
    engine.Run(0.3);
    EXPECT_TRUE(Lens().IsEnabled()) << "the second flash extends the switch-off";
    engine.Run(0.15);
    EXPECT_FALSE(Lens().IsEnabled());
    EXPECT_EQ(Lens().Scale, 1);
}

TEST_F(PrototypeTest, TheStormShrinksForEightSecondsAndStops) {
    const auto& game = Game();
    Ui::Click("FX_StormCircle");
    EXPECT_TRUE(game.StormCircle->IsActive());
    engine.Run(4);
    EXPECT_NEAR(game.StormCircleV, 20, 0.5f);
    EXPECT_NEAR(game.StormCircle->Child(0).LocalScale().x, 1.95f, 0.05f);
    // Together with the four seconds above this makes 8.2, just past the end of the shrinking, so
    // the values below are the final ones.
    engine.Run(4.2);
    EXPECT_FALSE(game.IsStormCircle);
    EXPECT_EQ(game.StormCircleMaterial[0]->GetFloat(PropertyId("_Dist")), 10);
    EXPECT_NEAR(game.StormCircle->Child(0).LocalScale().x, 0.9f, 1e-4f);
}

TEST_F(PrototypeTest, FoodIsScatteredTenAtATimeInsideItsField) {
    Ui::Click("Spawning_SmallEnergy");
    Ui::Click("Spawning_Diamond");
    Ui::Click("Spawning_Diamond");
    EXPECT_EQ(Game().SmallEnergyList.size(), 10u);
    // A second click adds to the list and does not replace it: two times ten diamonds.
    EXPECT_EQ(Game().DiamondList.size(), 20u);
    for (const Handle<SceneObject>& item : Game().DiamondList) {
        EXPECT_GE(item->Position().x, -10.8f);
        EXPECT_LE(item->Position().x, 9.6f);
        EXPECT_GE(item->Position().z, -12.7f);
        EXPECT_LE(item->Position().z, 12);
    }
}

TEST_F(PrototypeTest, TheZeroKeyGivesEveryLiveParticleThreeMoreSeconds) {
    SceneObject& object = SceneObject::Create("Sparks");
    auto& sparks = object.Add<ParticleSystem>([](ParticleSystem& system) {
        system.burst = 6;
        system.startLifetime = 1;
        system.material = Material::Get("FxGlow");
    });
    auto& experiment = object.Add<JTest>([&](JTest& test) { test.pp = &sparks; });
    engine.Run(0.5);
    // The array starts at the system's capacity and is cut to the live count, here 6, once the key
    // has been handled.
    EXPECT_EQ(experiment.z.size(), 500u) << "room for as many particles as the system may hold";
    ASSERT_EQ(sparks.ParticleCount(), 6);

    Ui::SetKey("0", true);
    // The key is down for a single step. The particles are then about 0.5 seconds old, so three
    // seconds left means a lifetime near 3.5, not 3. That is why the check subtracts the age, and
    // its tolerance leaves room for one step of 0.02.
    engine.Step(0.02);
    Ui::SetKey("0", false);
    ASSERT_EQ(experiment.z.size(), 6u);
    for (const ParticleSystem::Particle& particle : sparks.GetParticles())
        EXPECT_NEAR(particle.lifetime - particle.age, 3, 0.03f);
    engine.Run(2);
    EXPECT_EQ(sparks.ParticleCount(), 6) << "without the key they would have gone after one second";
}

// Headings grow from +z towards +x, so (1, 0, 1) is 45. Straight along +z gives 360 and not 0, so
// a caller cannot look for zero to recognise it.
TEST(PrototypeMath, HeadingsRunFromAboveZeroTo360) {
    const std::pair<std::array<float, 3>, float> cases[] = {
        {{0, 0, 1}, 360}, {{1, 0, 0}, 90}, {{-1, 0, 0}, 270}, {{0, 0, -1}, 180}, {{1, 0, 1}, 45}};
    for (const auto& [vector, heading] : cases)
        EXPECT_NEAR(JMath::GetEulerAngleFromVector(vector), heading, 1e-4f);
}

} // namespace
} // namespace Vyperon
