/*
 * Places simple shapes and then either runs the engine, for contacts and motion, or queries them
 * directly, for overlaps and rays. Contacts are read from the log that a probe keeps of its
 * trigger hooks, and motion from where a body ends up. Several distances lie close to the limit,
 * so that a small error in a shape's size, turn or place changes the result.
 */
#include "engine/physics/physics.h"

#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TouchLog : Component {
    void OnTriggerEnter(Collider& other) override {
        // The name is taken first, since the other object may be destroyed by the lines that
        // follow.
        lines.push_back("enter " + other.Object().Name());
        if (removesWhatItMeets)
            other.Object().DestroyNow();
    }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Object().Name()); }

    std::vector<std::string> lines;
    bool removesWhatItMeets = false;
};

struct PhysicsTest : EngineTest {
    template <class Shape>
    Shape& Place(const char* name, const Vec3& position, int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        object.SetLayer(layer);
        return object.Add<Shape>();
    }

    TouchLog& Probe(const char* name, const Vec3& position) {
        auto& shape = Place<SphereCollider>(name, position);
        shape.isTrigger = true;
        shape.Object().Add<Rigidbody>().useGravity = false;
        return shape.Object().Add<TouchLog>();
    }

    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders)
            names.push_back(collider->Object().Name());
        return names;
    }
};

TEST_F(PhysicsTest, TriggersEnterAndExitOnceOnBothSides) {
    TouchLog& probe = Probe("probe", {0, 0, 0});
    TouchLog& other = Probe("other", {5, 0, 0});
    engine.Run(0.1);
    // Spheres of radius 0.5 overlap at 0.9 apart. Once scaled to half, the other one reaches only
    // 0.25, and 0.75 in all no longer spans the gap.
    other.Object().SetPosition({0.9f, 0, 0});
    engine.Run(0.1);
    other.Object().SetLocalScale(Vec3(0.5f));
    engine.Run(0.1);
    EXPECT_THAT(probe.lines, ElementsAre("enter other", "exit other"));
    EXPECT_THAT(other.lines, ElementsAre("enter probe", "exit probe"));
}

TEST_F(PhysicsTest, LayersAndSwitchedOffBodiesKeepShapesApart) {
    TouchLog& probe = Probe("probe", {0, 0, 0});
    Physics::SetLayersMeet(0, 9, false);
    SceneObject& food = Place<SphereCollider>("food", {0, 0, 0}, 9).Object();
    engine.Run(0.1);
    // Layer 8 would meet the probe, so from here the body's switch alone keeps them apart.
    probe.Object().Get<Rigidbody>()->detectCollisions = false;
    food.SetLayer(8);
    engine.Run(0.1);
    EXPECT_THAT(probe.lines, IsEmpty());

    probe.Object().Get<Rigidbody>()->detectCollisions = true;
    engine.Run(0.1);
    food.SetActive(false); // taken from a pool again between two steps
    food.SetActive(true);
    engine.Run(0.1);
    // Being switched off and on counts as a new meeting, with no exit between the two.
    EXPECT_THAT(probe.lines, ElementsAre("enter food", "enter food"));
}

TEST_F(PhysicsTest, AHookMayDestroyWhatLaterContactsName) {
    // The food overlaps both probes, which are 1.6 apart and don't touch each other. Once the
    // first has destroyed it, the contact with the second must be dropped instead of naming a dead
    // object.
    TouchLog& first = Probe("first", {-0.8f, 0, 0});
    TouchLog& second = Probe("second", {0.8f, 0, 0});
    first.removesWhatItMeets = true;
    Place<BoxCollider>("food", {0, 0, 0});
    engine.Run(0.1);
    EXPECT_THAT(first.lines, ElementsAre("enter food"));
    EXPECT_THAT(second.lines, IsEmpty());
}

TEST_F(PhysicsTest, OverlapsFollowTurnedShapesWithoutAStep) {
    Place<SphereCollider>("ball", {3, 0, 3});
    auto& capsule = Place<CapsuleCollider>("capsule", {-4, 0, 0}, 3);
    capsule.direction = 2;
    capsule.height = 8;
    // Half extents. Turned by 50 degrees, the plank's ends lie near x, z = (3.8, 3.2) and (-3.8,
    // -3.2) and reach both shapes; unturned it misses both.
    const Vec3 plank(0.2f, 1, 5);
    EXPECT_THAT(Physics::OverlapBox({0, 0, 0}, plank), IsEmpty());
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 0}, plank, Math::Euler(0, 50, 0))), ElementsAre("ball", "capsule"));
    // The capsule's side is 4 - 0.5 = 3.5 away, within 3.6; moved to -4.2 it is 3.7 away. The ball
    // is nearer but not on layer 3.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 3}, 3.6f, 1 << 3)), ElementsAre("capsule"));
    capsule.Object().SetPosition({-4.2f, 0, 0});
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 3}, 3.6f, 1 << 3), IsEmpty());
}

TEST_F(PhysicsTest, ARayFindsTheNearestShapeOfItsLayers) {
    Place<BoxCollider>("floor", {0, -0.5f, 0}, 12).size = {200, 1, 200};
    Place<SphereCollider>("ball", {7, 1, 7});
    Place<SphereCollider>("holder", {7, 3, 7});

    // The ray starts inside the holder, which therefore isn't reported.
    const auto nearest = Physics::Raycast({7, 3, 7}, -kUp);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider->Object().Name(), "ball");
    const auto ground = Physics::Raycast({7, 3, 7}, -kUp, Physics::kUnlimited, 1 << 12);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->distance, 3, 0.01);
    EXPECT_NEAR(ground->normal.y, 1, 0.01);
    EXPECT_FALSE(Physics::Raycast({7, 3, 7}, -kUp, 2.9f, 1 << 12));
}

TEST_F(PhysicsTest, APushedBodyFliesAndComesToRestOnTheFloor) {
    Place<BoxCollider>("floor", {0, -0.5f, 0}).size = {100, 1, 100};
    SceneObject& ball = Place<SphereCollider>("ball", {0, 0.5f, 0}).Object();
    auto& body = ball.Add<Rigidbody>();
    body.drag = 2;
    body.AddForce({100, 250, 0});
    engine.Run(0.3);
    EXPECT_GT(ball.Position().y, 1);
    engine.Run(5);
    // The floor's top is at 0, so the ball's centre rests one radius above it.
    EXPECT_NEAR(ball.Position().y, 0.5, 0.01);
    EXPECT_NEAR(ball.Position().x, 1, 0.1);
}

} // namespace
} // namespace Vyperon
