#include "engine/assets/assets.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/components.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"

#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

struct RenderTest : EngineTest {
    RenderTest() { RegisterRenderComponents(engine.Components()); }

    MeshRenderer& Ball(const Vec3& position) {
        SceneObject& object = SceneObject::Create("Ball");
        object.SetPosition(position);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = Mesh::Get("Sphere");
        renderer.material = material;
        return renderer;
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Get("Toy"));
};

// A closed surface encloses its volume only when every triangle is there and faces outwards.
TEST_F(RenderTest, ShapesAreClosedAndFaceOutwards) {
    const std::pair<const char*, float> cases[] = {
        {R"({"shape": "sphere", "sides": 48, "rings": 32})", kPi / 6},
        {R"({"shape": "cone", "sides": 48, "position": [3, 0, 0], "mirror": true})", kPi / 6},
        {R"({"shape": "box", "scale": [1, -2, 3]})", 6},
        {R"({"shape": "box", "round": 0.5, "rings": 12})", kPi / 6},
        {R"({"shape": "torus", "thickness": 0.4, "sides": 48, "rings": 32})", kPi * kPi * 0.04f},
        {R"({"shape": "extrude", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]})", 3},
        {R"({"shape": "tube", "sides": 48, "rings": 40, "points": [[0, 0, 0, 0], [0, 0, 1, 0.5], [0, 0, 2, 0]]})",
         0.696f},
    };
    for (const auto& [model, expected] : cases) {
        const TemporaryAssets assets{{fmt::format("models/Case{}.json", fmt::ptr(model)), model}};
        const Geometry& shape = Mesh::Get(fmt::format("Case{}", fmt::ptr(model)))->GetGeometry();
        float volume = 0;
        for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
            const auto corner = [&](int k) { return shape.vertices[shape.triangles[i + k]].position; };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        EXPECT_NEAR(volume, expected, expected * 0.03) << model;
    }
}

TEST_F(RenderTest, BrokenModelsAndMaterialsNameTheirFault) {
    const TemporaryAssets assets{{"models/Odd.json", R"({"parts": [{"shape": "blob"}]})"},
                                 {"materials/Odd.json", R"({"shader": "Toy", "properties": {"_Shine": 1}})"}};
    EXPECT_THAT([] { Mesh::Get("Odd"); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("blob")));
    EXPECT_THAT([] { Material::Get("Odd"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("_Shine")));
}

TEST_F(RenderTest, EveryShippedModelAndMaterialLoads) {
    for (const std::string& name : Assets::Names("models"))
        EXPECT_FALSE(Mesh::Get(name)->GetGeometry().triangles.empty()) << name;
    for (const std::string& name : Assets::Names("materials"))
        EXPECT_NO_THROW(Material::Get(name)) << name;
}

TEST_F(RenderTest, EqualRenderersShareACallAndUnseenOnesAreLeftOut) {
    Ball({0, 0, 5});
    Ball({1, 0, 5});
    MeshRenderer& behind = Ball({0, 0, -5});
    Ball({2, 0, 5}).OwnMaterial().SetColor("_Color", kWhite.WithAlpha(0.5f));

    const DrawList list = Picture::Current().Gather(camera);
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].instances.size(), 2u);
    EXPECT_TRUE(list.batches[1].material->IsBlended());
    EXPECT_EQ(material->GetColor("_Color"), kWhite);

    EXPECT_FALSE(behind.IsOnScreen());
    camera.Object().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(behind.IsOnScreen());
}

TEST_F(RenderTest, ScreenAndWorldConvertBothWays) {
    camera.Object().SetPosition({0, 3, 0});
    camera.Object().SetEulerAngles({45, 0, 0});
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen({0, 0, 3})), Vec2(640, 360)), 0.1);
    const Vec3 screen = camera.WorldToScreen({1, 0, 4});
    EXPECT_TRUE(screen.x > 640 && screen.y > 360);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), Vec3(1, 0, 4)), 1e-3);
}

TEST_F(RenderTest, AThingMovedInStepsGlidesEvenlyFromFrameToFrame) {
    struct Mover : Component {
        void OnPhysicsStep() override { Object().SetPosition(Object().Position() + Vec3(0.05f, 0, 0)); }
    };
    MeshRenderer& ball = Ball({0, 0, 20});
    ball.interpolate = true;
    ball.Object().Add<Mover>();
    float last = 0;
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step(1.0 / 60);
        const float shown = Picture::Current().Gather(camera).batches.at(0).instances[0].rows[0].w;
        if (frame > 3) {
            EXPECT_NEAR(shown - last, 0.05 * 50 / 60, 1e-3) << frame;
        }
        last = shown;
    }
}

TEST_F(RenderTest, AQueuedClipFadesInWhenTheFirstHasEnded) {
    SceneObject& head = InstantiateJson(R"({"position": [0, 5, 0], "components": [{"type": "Animation", "clips": [
        {"name": "Eat", "tracks": [{"keys": [[0, 0, 0, 0], [1, 0, 2, 0]]}]},
        {"name": "Idle", "loop": true, "tracks": [{"property": "scale", "keys": [[0, 3, 3, 3], [1, 3, 3, 3]]}]}]}]})",
                                        "test");
    auto& animation = *head.Get<Animation>();
    animation.Play("Eat");
    animation.CrossFadeQueued("Idle", 1);
    engine.Run(0.5);
    EXPECT_NEAR(head.Position().y, 6, 0.05);
    engine.Run(1);
    EXPECT_TRUE(animation.IsPlaying("Idle"));
    EXPECT_NEAR(head.Position().y, 6, 0.1);
    EXPECT_NEAR(head.LocalScale().x, 2, 0.1);
    engine.Run(2);
    EXPECT_EQ(head.Position().y, 5);
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(RenderTest, ParticlesBurstFlowAndRunOut) {
    SceneObject& effect = InstantiateJson(R"({"components": [
        {"type": "ParticleSystem", "burst": 10, "rate": 20, "duration": 0.5, "startLifetime": 1}]})",
                                          "test");
    auto& system = *effect.Get<ParticleSystem>();
    engine.Run(0.9);
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    engine.Run(0.7);
    EXPECT_FALSE(system.IsPlaying());
    system.Restart();
    engine.Run(0.02);
    EXPECT_EQ(system.ParticleCount(), 10);
}

} // namespace
} // namespace Vyperon
