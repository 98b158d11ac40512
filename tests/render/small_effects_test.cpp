/*
 * Checks small effect components one at a time by placing objects, running the engine for a set
 * time and reading the result. They cover following a target, a pulsing fire colour, spawned and
 * collected energy, steady turning and a timed line. Engine time adds up within a test, so each
 * check depends on all the runs before it, and changing one duration shifts the later ones.
 */
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/scene/effect_pool.h"
#include "render/components.h"
#include "render/small_effects.h"

#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

struct SmallEffectsTest : EngineTest {
    SmallEffectsTest() { RegisterEffectComponents(engine.Components()); }
};

TEST_F(SmallEffectsTest, AFollowerSkipsSmallMovesButEveryTurn) {
    SceneObject& target = SceneObject::Create("Target");
    SceneObject& follower = SceneObject::Create("Follower");
    follower.Add<DoFollow>().target = &target;
    // Both objects start at the origin, and this first run lets the follower settle before the
    // target moves.
    engine.Run(1.5);

    target.SetPosition({1, 0, 0});
    target.SetEulerAngles({0, 30, 0});
    engine.Run(1.5);
    EXPECT_EQ(follower.Position(), Vec3(0)) << "a move of 1 unit is not followed";
    EXPECT_NEAR(follower.EulerAngles().y, 30, 0.01);

    // The follower is still at 0, so the distance is now 2 and the move is followed. Together with
    // the skipped move of 1 this places the threshold between the two.
    target.SetPosition({2, 0, 0});
    engine.Run(1.5);
    EXPECT_NEAR(follower.Position().x, 2, 0.01);

    // The flag is set and given a short run before the target moves, so the move to 9 finds the
    // follower already stopped.
    follower.Get<DoFollow>()->IsKill = true;
    engine.Run(0.1);
    target.SetPosition({9, 0, 0});
    engine.Run(1.5);
    EXPECT_NEAR(follower.Position().x, 2, 0.01) << "a killed follower stays";
}

TEST_F(SmallEffectsTest, AFireColourFallsRestsAndRises) {
    auto material = std::make_shared<Material>(Shader::Get("Toy"));
    SceneObject& object = SceneObject::Create("Fire");
    auto& flow = object.Add<UI_Flow>();
    // The component and the test share one material, which is how the test can read the colour the
    // component writes.
    flow.Material = material;
    flow.ReColor = {1, 0.5f, 0, 1};
    flow.BlackSpeed = 2, flow.WhitPlayTime = 1, flow.ClosedTime = 1;
    engine.Run(0.1);
    EXPECT_EQ(material->GetColor("_FireColor"), kBlack);

    engine.Run(1.2); // the rest is over, and the colour rises from black for half a second
    EXPECT_EQ(flow.stage, 1);
    EXPECT_GT(material->GetColor("_FireColor").r, 0.2);
    // The total is now 0.1 + 1.2 + 0.5 = 1.8 seconds, by which time the rise must have stopped
    // exactly at ReColor and not gone past it.
    engine.Run(0.5);
    EXPECT_EQ(material->GetColor("_FireColor"), flow.ReColor) << "it ends at the full colour";

    engine.Run(0.5); // stage 0 again: the colour falls
    EXPECT_EQ(flow.stage, 0);
    EXPECT_TRUE(flow.IsBlack);
    EXPECT_LT(material->GetColor("_FireColor").r, 1);
}

TEST_F(SmallEffectsTest, ASpawnerPlacesItsMostInItsLifeAndCollectedEnergyBurstsThenGoesBack) {
    // MovingObject names the child Orb and DisappearFX names the template defined next. Both
    // templates are in place before the spawner runs.
    Template energy = Template::Define("TestEnergy", R"({"name": "Energy", "components": [
        {"type": "EnergyAssets", "MovingObject": "Orb", "DisappearFX": "TestBurst"}],
        "children": [{"name": "Orb"}]})");
    Template::Define("TestBurst", R"({"name": "Burst", "components": [{"type": "ExpressionFollow"}]})");
    SceneObject& spawner = SceneObject::Create("Spawner");
    auto& generation = spawner.Add<EnergyGeneration>();
    generation.EnergyObj = energy;
    // With waits of at most 0.4 seconds, three seconds leave time for seven spawns, so it is
    // EnergyMax that holds the list at 3.
    generation.SpawningTime = {0.2f, 0.4f};
    generation.EnergyMax = 3;
    generation.MinX = -5, generation.MaxX = 5, generation.MinY = -5, generation.MaxY = 5;
    engine.Run(3);
    // An ASSERT, because the test goes on to take the front of this list, which must not be empty.
    ASSERT_EQ(generation.EnergyList.size(), 3u);

    SceneObject& collector = SceneObject::Create("Collector");
    collector.SetPosition({20, 0, 0});
    // The reference stays usable after collection because the object is switched off and pooled,
    // not destroyed.
    SceneObject& first = *generation.EnergyList.front();
    auto& asset = *first.Get<EnergyAssets>();
    asset.GetEnergy(collector);
    engine.Run(0.2);
    EXPECT_EQ(asset.stage, EnergyAssets::Bursting);
    // While the burst plays only the moving child is hidden; the whole object is switched off
    // later, when it goes back.
    EXPECT_FALSE(asset.MovingObject->IsActive());
    engine.Run(1);
    EXPECT_FALSE(first.IsActive()) << "back in its pool";
    engine.Run(5);
    EXPECT_EQ(generation.EnergyList.size(), 3u) << "never more, even after one was collected";
}

TEST_F(SmallEffectsTest, ASpinnerTurnsAHundredDegreesASecondAndALineShowsForItsTime) {
    SceneObject& spinner = SceneObject::Create("Spinner");
    spinner.Add<Rotate>();
    engine.Run(0.5);
    // 100 degrees a second for half a second gives 50. The margin of 2 degrees equals 0.02
    // seconds, room for a frame more or less.
    EXPECT_NEAR(spinner.EulerAngles().y, 50, 2);

    SceneObject& from = SceneObject::Create("From");
    SceneObject& to = SceneObject::Create("To");
    to.SetPosition({3, 0, 4});
    SceneObject& line = SceneObject::Create("Line");
    auto& renderer = line.Add<LineRenderer>();
    auto& follow = line.Add<LineRendererFollow>();
    follow.ShowTime = 1, follow.StartTarget = &from, follow.FollowTarget = &to, follow.LineRenderer = &renderer;
    // Switching the object off and on starts the showing again, now that the targets, the time and
    // the renderer are set.
    line.SetActive(false);
    line.SetActive(true);
    engine.Run(0.5);
    EXPECT_TRUE(renderer.IsEnabled());
    EXPECT_EQ(line.Position(), to.Position());
    ASSERT_EQ(renderer.points.size(), 2u);
    EXPECT_FLOAT_EQ(renderer.points[1].y, 0.363f);
    // 0.5 + 0.6 = 1.1 seconds since the object was switched on, just past the ShowTime of 1.
    engine.Run(0.6);
    EXPECT_FALSE(renderer.IsEnabled());
}

} // namespace
} // namespace Vyperon
