/*
 * Exercises the render code through its data instead of through drawn images: the fixture sets up
 * a camera and a shared material, and each test builds objects, meshes or textures and reads back
 * numbers. Scene tests place objects, step the engine if time matters, and then inspect the draw
 * list gathered for the camera or the object's own placement. Geometry tests work on vertex and
 * index lists, which makes winding, offsets and volumes exact enough to compare. Models and
 * effects written as JSON pass through the same loading calls as files do.
 */
#include "engine/assets/assets.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/components.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"

#include "tests/support/engine_test.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Vyperon {
namespace {

// The constructor registers the render components by name, which the tests that build objects from
// JSON rely on for "Animation" and "ParticleSystem".
struct RenderTest : EngineTest {
    RenderTest() { RegisterRenderComponents(engine.Components()); }

    // Balls made here share one mesh name and one material pointer, so they count as equal for
    // batching until a test gives one its own material.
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
    // Expected volumes follow from the plain formulas. A sphere of diameter 1 has pi/6, and a box
    // rounded by 0.5 becomes that same sphere. The torus is 2 * pi^2 * 0.5 * 0.2^2 = 0.04 * pi^2,
    // and the L-shaped outline has area 4 - 1 = 3 at depth 1. Two straight cones would give the
    // tube 0.52, so 0.696 also checks that its radius follows a smooth curve. The mirror flag and
    // the negative scale are there because both reverse winding unless the triangles are turned
    // back.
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
        // The address of the model text makes a different asset name for each case, so no case can
        // be answered with the mesh of an earlier one.
        const TemporaryAssets assets{{fmt::format("models/Case{}.json", fmt::ptr(model)), model}};
        const Geometry& shape = Mesh::Get(fmt::format("Case{}", fmt::ptr(model)))->GetGeometry();
        float volume = 0;
        for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
            const auto corner = [&](int k) { return shape.vertices[shape.triangles[i + k]].position; };
            // Each triangle forms a tetrahedron with the origin, and a sixth of the triple product
            // is its signed volume. Faces turned towards the origin subtract and the others add,
            // so the sum is right even for the cone that stands at x = 3. A missing or reversed
            // triangle shifts the total.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        // Flat facets cut slightly inside a curved surface: a circle of 48 sides loses about 0.3 %
        // of its area, well within the 3 % allowed.
        EXPECT_NEAR(volume, expected, expected * 0.03) << model;
    }
}

TEST_F(RenderTest, BrokenModelsAndMaterialsNameTheirFault) {
    const TemporaryAssets assets{{"models/Odd.json", R"({"parts": [{"shape": "blob"}]})"},
                                 {"materials/Odd.json", R"({"shader": "Toy", "properties": {"_Shine": 1}})"}};
    // The message has to contain the offending word itself, so that whoever wrote the asset can
    // find it. The model must fail with AssetError, while any standard exception will do for the
    // material.
    EXPECT_THAT([] { Mesh::Get("Odd"); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("blob")));
    EXPECT_THAT([] { Material::Get("Odd"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("_Shine")));
}

TEST_F(RenderTest, EveryShippedModelAndMaterialLoads) {
    // The names come from the asset folders, so a newly added model or material is covered without
    // touching this test.
    for (const std::string& name : Assets::Names("models"))
        EXPECT_FALSE(Mesh::Get(name)->GetGeometry().triangles.empty()) << name;
    // EXPECT_NO_THROW records a broken material and lets the loop go on to the next name.
    for (const std::string& name : Assets::Names("materials"))
        EXPECT_NO_THROW(Material::Get(name)) << name;
}

TEST_F(RenderTest, EqualRenderersShareACallAndUnseenOnesAreLeftOut) {
    Ball({0, 0, 5});
    Ball({1, 0, 5});
    MeshRenderer& behind = Ball({0, 0, -5});
    // OwnMaterial separates this renderer from the shared material, so the half transparent colour
    // stays off the other balls. The check that the shared colour is still white depends on it.
    Ball({2, 0, 5}).OwnMaterial().SetColor("_Color", kWhite.WithAlpha(0.5f));

    const DrawList list = Picture::Current().Gather(camera);
    // Four balls give two batches: the two equal ones in front together, the transparent one by
    // itself, and nothing for the one at z = -5. This is an ASSERT because the next lines index
    // into the list.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].instances.size(), 2u);
    // The blended batch comes after the opaque one, since transparent surfaces must be laid over
    // what is already drawn.
    EXPECT_TRUE(list.batches[1].material->IsBlended());
    EXPECT_EQ(material->GetColor("_Color"), kWhite);

    EXPECT_FALSE(behind.IsOnScreen());
    // An unturned camera looks along +z, so half a turn brings z = -5 into view. No new draw list
    // is gathered in between, so the answer has to follow the camera's present direction.
    camera.Object().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(behind.IsOnScreen());
}

TEST_F(RenderTest, ScreenAndWorldConvertBothWays) {
    camera.Object().SetPosition({0, 3, 0});
    camera.Object().SetEulerAngles({45, 0, 0});
    // From a height of 3, looking down at 45 degrees, the central ray meets the ground 3 units
    // ahead. That point must land in the middle of the 1280 by 720 screen.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen({0, 0, 3})), Vec2(640, 360)), 0.1);
    const Vec3 screen = camera.WorldToScreen({1, 0, 4});
    // One unit to the right and one further away appears right of and above the centre, so screen
    // y grows upwards.
    EXPECT_TRUE(screen.x > 640 && screen.y > 360);
    // The z of the screen point carries the depth. Without it the way back would give a ray
    // instead of one point.
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), Vec3(1, 0, 4)), 1e-3);
}

TEST_F(RenderTest, AThingMovedInStepsGlidesEvenlyFromFrameToFrame) {
    struct Mover : Component {
        // Moves only in physics steps, 50 a second, while the test draws 60 frames a second.
        // Without interpolation one frame in six would show no movement and the others a full
        // 0.05.
        void OnPhysicsStep() override { Object().SetPosition(Object().Position() + Vec3(0.05f, 0, 0)); }
    };
    MeshRenderer& ball = Ball({0, 0, 20});
    ball.interpolate = true;
    ball.Object().Add<Mover>();
    float last = 0;
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step(1.0 / 60);
        // The last element of the first matrix row is the x translation, read from what would be
        // drawn and not from the object, whose position moves in steps.
        const float shown = Picture::Current().Gather(camera).batches.at(0).instances[0].rows[0].w;
        // The first frames are left out because interpolation needs earlier steps to glide
        // between.
        if (frame > 3) {
            // 0.05 a step times 50 steps a second over 60 frames is about 0.0417 a frame.
            EXPECT_NEAR(shown - last, 0.05 * 50 / 60, 1e-3) << frame;
        }
        last = shown;
    }
}

TEST_F(RenderTest, AQueuedClipFadesInWhenTheFirstHasEnded) {
    // Each key is a time followed by three values. "Eat" raises the head by 2 within a second,
    // counted from where it stands, so y is 5 + 1 = 6 at half time. "Idle" holds a scale of 3 and
    // has no position track.
    SceneObject& head = InstantiateJson(R"({"position": [0, 5, 0], "components": [{"type": "Animation", "clips": [
        {"name": "Eat", "tracks": [{"keys": [[0, 0, 0, 0], [1, 0, 2, 0]]}]},
        {"name": "Idle", "loop": true, "tracks": [{"property": "scale", "keys": [[0, 3, 3, 3], [1, 3, 3, 3]]}]}]}]})",
                                        "test");
    auto& animation = *head.Get<Animation>();
    animation.Play("Eat");
    animation.CrossFadeQueued("Idle", 1);
    engine.Run(0.5);
    EXPECT_NEAR(head.Position().y, 6, 0.05);
    // At 1.5 s "Eat" ended half a second ago and the one second fade is half done. The raised
    // height counts half, 5 + 2 * 0.5 = 6, and the scale is midway between 1 and 3.
    engine.Run(1);
    EXPECT_TRUE(animation.IsPlaying("Idle"));
    EXPECT_NEAR(head.Position().y, 6, 0.1);
    EXPECT_NEAR(head.LocalScale().x, 2, 0.1);
    // With the fade over, "Eat" has no weight left, so y must be exactly the starting 5. "Idle"
    // loops and therefore still plays.
    engine.Run(2);
    EXPECT_EQ(head.Position().y, 5);
    EXPECT_TRUE(animation.IsPlaying());
}

TEST_F(RenderTest, ParticlesBurstFlowAndRunOut) {
    SceneObject& effect = InstantiateJson(R"({"components": [
        {"type": "ParticleSystem", "burst": 10, "rate": 20, "duration": 0.5, "startLifetime": 1}]})",
                                          "test");
    auto& system = *effect.Get<ParticleSystem>();
    // The burst of 10 plus 20 a second for 0.5 s makes 20, and at 0.9 s none has reached its
    // lifetime of 1 s. The tolerance of 1 covers rounding at the end of the flow.
    engine.Run(0.9);
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    // The last particles appear at about 0.5 s and are gone by 1.5 s, so at 1.6 s the system has
    // run out.
    engine.Run(0.7);
    EXPECT_FALSE(system.IsPlaying());
    system.Restart();
    // After 0.02 s the flow has earned only 0.4 of a particle, so the count is the burst alone.
    engine.Run(0.02);
    EXPECT_EQ(system.ParticleCount(), 10);
}

// Two triangles in two sub-meshes, the second set of coordinates on each vertex.
Geometry TwoParts() {
    Geometry geometry;
    for (int i = 0; i < 6; ++i)
        geometry.vertices.push_back({.position = {i % 3 == 1 ? 1.0f : 0.0f, 0, i % 3 == 2 ? 1.0f : 0.0f}});
    geometry.triangles = {0, 1, 2, 3, 4, 5};
    // A sub-mesh is a start and a count within the triangle list, so these two cover indices 0 to
    // 2 and 3 to 5.
    geometry.subMeshes = {{0, 3}, {3, 3}};
    geometry.uv2.assign(6, glm::vec2(0.5f));
    return geometry;
}

TEST_F(RenderTest, MergingKeepsEveryVertexAndTakesTheChosenSubMeshes) {
    const Geometry parts = TwoParts();
    // Has bones but no second coordinates, the opposite of the other parts, so that the merge must
    // fill gaps both ways.
    Geometry bound;
    bound.vertices.resize(3);
    bound.triangles = {0, 1, 2};
    bound.boneIndices = {0, 1, 1};
    bound.bindPoses = {Mat4(1), Mat4(1)};
    const Mat4 moved = glm::translate(Mat4(1), Vec3(0, 2, 0)), mirrored = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    // The number picks one sub-mesh and -1 takes them all. The matrix places the part.
    const std::vector<GeometryPart> list = {{&parts, 1, moved}, {&bound, -1, Mat4(1)}, {&parts, -1, mirrored}};

    const Geometry merged = Merge(list, false);
    // Vertices are copied whole, 6 + 3 + 6 = 15, although the first entry uses one of its two
    // triangles. Each part's indices then just shift by the vertices before it: 0, 6 and 9.
    ASSERT_EQ(merged.vertices.size(), 15u);
    EXPECT_EQ(merged.vertices[3].position, Vec3(0, 2, 0));
    EXPECT_THAT(merged.triangles, testing::ElementsAre(3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 14, 13))
        << "the second sub-mesh of the first, all of the others, and a mirrored part turned to face the same way";
    // One sub-mesh results per list entry, so the two triangles of the last part join into one of
    // 6 indices.
    EXPECT_EQ(merged.SubMeshCount(), 3);
    EXPECT_EQ(merged.subMeshes[2].count, 6u);
    EXPECT_EQ(merged.uv2.size(), 15u);
    EXPECT_EQ(merged.uv2[6], glm::vec2(0)) << "a part without a second set";
    EXPECT_EQ(merged.uv2[14], glm::vec2(0.5f));
    EXPECT_EQ(merged.boneIndices.size(), 15u);
    EXPECT_THAT(std::vector(merged.boneIndices.begin() + 6, merged.boneIndices.begin() + 9),
                testing::ElementsAre(0, 1, 1));
    EXPECT_EQ(Merge(list).SubMeshCount(), 1);
}

TEST_F(RenderTest, PackedTexturesKeepTheirPixelsInRegionsApart) {
    const auto solid = [](int width, int height, std::uint8_t red) {
        return std::make_shared<Texture>(
            width, height, std::vector<Texture::Pixel>(static_cast<std::size_t>(width) * height, {red, 0, 0, 255}));
    };
    const std::vector textures = {solid(8, 8, 10), solid(16, 4, 20), solid(4, 12, 30), solid(2, 2, 40)};
    // The images cover 180 pixels, so they fit the 256 of a 16 by 16 atlas without shrinking, but
    // only if packed tightly. 64 leaves plenty of room.
    for (const int maxSize : {64, 16}) {
        std::vector<TextureRegion> regions;
        const std::shared_ptr<Texture> atlas = Texture::Pack(textures, 0, maxSize, regions);
        ASSERT_EQ(regions.size(), textures.size());
        EXPECT_LE(std::max(atlas->Width(), atlas->Height()), maxSize);
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const TextureRegion& r = regions[i];
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1 && r.y + r.height <= 1) << i;
            for (std::size_t j = 0; j < i; ++j) {
                const TextureRegion& o = regions[j];
                // Regions may touch, since there is no padding here, hence >= and not >.
                EXPECT_TRUE(r.x >= o.x + o.width || o.x >= r.x + r.width || r.y >= o.y + o.height ||
                            o.y >= r.y + r.height)
                    << i << " overlaps " << j << " at " << maxSize;
            }
            // Regions are fractions of the atlas. The centre is sampled because it stays clear of
            // the region's edges, and the red value tells which image lies there.
            const int x = static_cast<int>((r.x + r.width / 2) * atlas->Width());
            const int y = static_cast<int>((r.y + r.height / 2) * atlas->Height());
            EXPECT_EQ(atlas->Pixels()[static_cast<std::size_t>(y * atlas->Width() + x)][0],
                      textures[i]->Pixels()[0][0]);
        }
    }
    std::vector<TextureRegion> none;
    EXPECT_EQ(Texture::Pack({}, 0, 64, none), nullptr);
}

TEST_F(RenderTest, ASkinnedMeshFollowsItsBones) {
    SceneObject& bone = SceneObject::Create("Bone");
    bone.SetPosition({1, 0, 0});
    SceneObject& skin = SceneObject::Create("Skin");
    skin.SetPosition({1, 0, 1});
    auto& renderer = skin.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skinned) {
        skinned.mesh = std::make_shared<Mesh>(TwoParts());
        skinned.material = material;
        skinned.bones = {&bone};
    });
    // Vertex 1 lies at (1, 0, 0) in the mesh and the skin stands at (1, 0, 1), which gives (2, 0,
    // 1) in the world. The mesh brings no bind poses, so the placement at this moment serves as
    // the binding.
    EXPECT_EQ(renderer.Skinned().GetGeometry().vertices[1].position, Vec3(2, 0, 1)) << "bound where it stands";
    bone.SetEulerAngles({0, 90, 0});
    // Seen from the bone the vertex is at (1, 0, 1). A quarter turn makes that (1, 0, -1), and
    // adding the bone's position gives (2, 0, -1).
    const Vec3 turned = renderer.Skinned().GetGeometry().vertices[1].position;
    EXPECT_NEAR(turned.x, 2, 1e-4);
    EXPECT_NEAR(turned.z, -1, 1e-4) << "a quarter turn about the bone";
    skin.SetPosition({50, 0, 0});
    EXPECT_NEAR(renderer.Skinned().GetGeometry().vertices[1].position.x, 2, 1e-4) << "only the bones place it";
}

} // namespace
} // namespace Vyperon
