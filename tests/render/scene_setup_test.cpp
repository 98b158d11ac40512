/*
 * Checks the components that prepare a scene once it is loaded: filling snakes with parts, vertex
 * colours, lightmaps, lighter materials, regrouping of distant meshes, and framing that survives a
 * change of view. Several are driven by request flags or fields that take effect on a following
 * frame, so the tests set them, run the engine briefly and then look. Some tests load the prepared
 * scene, others build objects by hand to reach exact cases. Where a component alters a shared mesh
 * or material, the test also checks that the original stayed as it was.
 */
#include "app/component_types.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "render/scene_setup/scene_setup.h"

#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

struct SceneSetupTest : EngineTest {
    // Only the types are registered here. Loading is left to each test, so that some can work on
    // objects of their own first or without the scene.
    SceneSetupTest() { RegisterComponentTypes(engine.Components()); }
    void LoadScene() {
        Scenes::Load("Scene_SceneSetup");
        engine.Run(0.1);
    }
    static SceneObject& Find(std::string_view path) { return *Scenes::Find(path); }
    // The template that each part of a snake was filled from.
    static std::vector<std::string> PartMeshes(SceneObject& snake) {
        std::vector<std::string> meshes;
        for (SceneObject* part : snake.Children()) {
            EXPECT_EQ(part->ChildCount(), 1) << part->Name();
            const bool shows = part->GetInChildren<MeshRenderer>() != nullptr;
            meshes.push_back(part->Name() + ":" + (shows ? part->Children().back()->Name() : "-"));
        }
        return meshes;
    }
};

TEST_F(SceneSetupTest, ASnakeIsAssembledFromItsSkinsParts) {
    LoadScene();
    SnakeUser& user = *Find("Snakes").Get<SnakeUser>();
    SceneObject& snake = Find("Snakes/Snake");
    EXPECT_EQ(snake.LocalScale(), Vec3(1.2f));
    EXPECT_THAT(PartMeshes(snake),
                testing::ElementsAre("Head:S001_head", "Neck:S001_neck", "Body:S001_body", "Body:S001_body_1",
                                     "Body:S001_body_2", "Body:S001_body", "Tail:S001_tail"));
    // The working list and index are back at their starting state once the snake is assembled.
    EXPECT_TRUE(user.bodyList.empty());
    EXPECT_EQ(user.nowUseIndex, 0);
}

TEST_F(SceneSetupTest, VariantsAndListOrderChooseTheParts) {
    // Each template names its object after itself, so a child's name tells which template filled
    // the part.
    Template::Define("A_head", R"({"name": "A_head"})");
    Template::Define("A_d_head", R"({"name": "A_d_head"})");
    Template::Define("A_d_body", R"({"name": "A_d_body"})");
    Template::Define("A_body", R"({"name": "A_body"})");
    Template::Define("A_body_1", R"({"name": "A_body_1"})");
    SceneObject& root = SceneObject::Create("Snakes");
    SnakeUser& user = root.Add<SnakeUser>([](SnakeUser& u) {
        u.ID = "A";
        // Order matters: A_head stands before A_d_head and is taken for the head, while A_d_body
        // stands before A_body and is taken for the body.
        u.List_SnakeTemplate = {"A_head", "A_d_head", "A_d_body", "A_body", "A_body_1"};
    });
    SceneObject& snake = SceneObject::Create("Snake", &root);
    for (const char* name : {"Head", "Body", "Body", "Body", "Body", "Tail"})
        SceneObject::Create(name, &snake);
    // Placed under the head to show that filling a part replaces what it held instead of adding to
    // it.
    SceneObject::Create("Old", &snake.Child(0));
    engine.Run(0.04);
    std::vector<std::string> filled;
    for (SceneObject* part : snake.Children())
        filled.push_back(part->ChildCount() ? part->Children().back()->Name() : "-");
    // Two body meshes remain to choose from, A_d_body and A_body_1, and the four bodies alternate
    // between them. No template is listed for a tail, so that part stays empty.
    EXPECT_THAT(filled, testing::ElementsAre("A_head", "A_d_body", "A_body_1", "A_d_body", "A_body_1", "-"));
    EXPECT_EQ(snake.Child(0).ChildCount(), 1) << "the old part is gone";
    EXPECT_EQ(user.nowUseIndex, 0);
}

TEST_F(SceneSetupTest, VertexColoursAreReadAndWrittenOnACopy) {
    LoadScene();
    SceneObject& painted = Find("Painted");
    auto& handler = *painted.Get<VertexColorHandler>();
    auto& renderer = *painted.Get<MeshRenderer>();
    // Keeps the original mesh alive and comparable after the renderer has been given its copy.
    const std::shared_ptr<Mesh> shared = renderer.mesh;
    ASSERT_EQ(handler.GetColorDatas().size(), shared->GetGeometry().vertices.size());

    handler.SetColorDatas(0, {1, 0, 0, 1});
    // Indices outside the vertices, below zero or past the end, are ignored rather than growing
    // the array or failing.
    handler.SetColorDatas(-1, {1, 0, 0, 1});
    handler.SetColorDatas(100000, {1, 0, 0, 1});
    handler.IsSetColor = true;
    engine.Run(0.04);
    EXPECT_NE(renderer.mesh, shared);
    EXPECT_EQ(renderer.mesh->GetGeometry().vertices[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shared->GetGeometry().vertices[0].color, (Color32{255, 255, 255, 255})) << "the shared mesh stays";

    // Disabling hands the shared mesh back, and enabling puts a coloured one in its place without
    // a new request.
    handler.SetEnabled(false);
    EXPECT_EQ(renderer.mesh, shared);
    handler.SetEnabled(true);
    EXPECT_NE(renderer.mesh, shared);
    // With the stored colours gone, red can only come from the mesh now on the renderer. The
    // shared mesh would have given white.
    handler.ColorData.clear();
    handler.IsGetColor = true;
    engine.Run(0.04);
    EXPECT_EQ(handler.GetColorDatas().at(0), (Color32{255, 0, 0, 255}));
}

TEST_F(SceneSetupTest, LightmapValuesAreRecordedSetAndRead) {
    LoadScene();
    auto& manager = *Find("Lightmapped").Get<LightMapManager>();
    EXPECT_THAT(manager.lightmapIndexs, testing::ElementsAre(1, 2));
    EXPECT_THAT(manager.lightmapScaleOffsets,
                testing::ElementsAre(Vec4(0.5f, 0.5f, 0, 0.5f), Vec4(0.25f, 0.25f, 0.75f, 0)));

    SceneObject& painted = Find("Painted");
    auto& renderer = *painted.Get<MeshRenderer>();
    auto& manual = *painted.Get<SetLightmapsManually>();
    EXPECT_FALSE(manual.m_setLightmapValues);
    EXPECT_EQ(renderer.lightmapIndex, 0);
    EXPECT_EQ(renderer.lightmapScaleOffset, Vec4(0.5f, 0.5f, 0.25f, 0));

    renderer.lightmapIndex = 3;
    renderer.lightmapScaleOffset = {2, 3, 4, 5};
    // Both requests are raised before one frame: the first copies the renderer's values into the
    // component, the second publishes the component's textures as the scene's lightmaps.
    manual.m_getLightmapValues = true;
    manual.m_lightmapArray = {Texture::White(), Texture::Black()};
    manual.m_setLightmapArray = true;
    engine.Run(0.04);
    EXPECT_EQ(manual.m_lightmapIndex, 3);
    EXPECT_EQ(
        Vec4(manual.m_lightmapTilingX, manual.m_lightmapTilingY, manual.m_lightmapOffsetX, manual.m_lightmapOffsetY),
        Vec4(2, 3, 4, 5));
    // Stops the test here on a wrong size, since the next line indexes the second entry.
    ASSERT_EQ(SceneLightmaps::Current().size(), 2u);
    EXPECT_EQ(SceneLightmaps::Current()[1].lightmapColor, Texture::Black());

    // The request is still consumed with nothing to publish, so it does not linger and fire on a
    // later frame.
    manual.m_lightmapArray.clear();
    manual.m_setLightmapArray = true;
    engine.Run(0.04);
    EXPECT_FALSE(manual.m_setLightmapArray);
    EXPECT_EQ(SceneLightmaps::Current().size(), 2u) << "an empty array keeps the lightmaps";
}

TEST_F(SceneSetupTest, StandardMaterialsLoseTheirCostlyMapsOnCopiesOnly) {
    LoadScene();
    const auto& prop = *Find("Lightmapped/Props/PropA").Get<MeshRenderer>();
    EXPECT_EQ(prop.material->GetTexture("_MetallicGlossMap"), nullptr);
    EXPECT_EQ(prop.material->GetTexture("_DetailAlbedoMap"), nullptr);
    // The main texture has to survive, which shows that only selected maps are dropped.
    EXPECT_NE(prop.material->GetTexture("_MainTex"), nullptr);
    EXPECT_NE(Material::Get("DevStandard")->GetTexture("_MetallicGlossMap"), nullptr);
}

TEST_F(SceneSetupTest, MeshesFarFromTheOriginMoveUnderTheGroup) {
    SceneObject& group = SceneObject::Create("Group");
    SceneObject& scattered = SceneObject::Create("Scattered");
    scattered.Add<moveObjectTo>().moveTo = &group;
    // Pins the limit as exclusive: a mesh at exactly 30 stays, one at 30.5 moves.
    for (const auto& [name, x] : std::vector<std::pair<const char*, float>>{{"AtThirty", 30}, {"Beyond", 30.5f}}) {
        SceneObject& mesh = SceneObject::Create(name, &scattered);
        mesh.SetPosition({x, 0, 0});
        mesh.Add<MeshRenderer>();
    }
    engine.Run(0.04);
    EXPECT_EQ(scattered.Find("AtThirty")->Parent(), &scattered);
    SceneObject* beyond = group.Find("Beyond");
    ASSERT_NE(beyond, nullptr);
    // The new parent must not shift the mesh: its world position is kept.
    EXPECT_EQ(beyond->Position(), Vec3(30.5f, 0, 0));

    LoadScene();
    EXPECT_NE(Find("FarGroup").Find("Far"), nullptr);
    EXPECT_NE(Find("Scattered").Find("Near"), nullptr);
}

TEST_F(SceneSetupTest, TheCameraKeepsItsFramingAsTheFieldOfViewChanges) {
    LoadScene();
    Camera& camera = *Camera::Main();
    const Vec3 start = camera.Object().Position();
    engine.Run(0.5);
    EXPECT_LT(glm::distance(camera.Object().Position(), start), 1e-3f) << "an unchanged view does not move";

    auto& keeper = *camera.Object().Get<Iso2PerspCam>();
    // The point that should keep its size in view. It is worked out before the view changes,
    // because the camera then moves along the line to it.
    const Vec3 focus = start + camera.Object().Forward() * keeper.focusDistance;
    const float halfDiagonal = keeper.chB;
    camera.fieldOfView = 25;
    engine.Run(0.1);
    const float distance = glm::distance(camera.Object().Position(), focus);
    // Half the height in view is distance * tan(angle / 2). Going from 60 to 25 degrees, for
    // example, takes about 0.577 / 0.222 = 2.6 times the distance.
    EXPECT_GT(distance, keeper.focusDistance * 1.5f);
    const Vec3 corner = camera.ScreenToWorld({camera.pixelSize, distance});
    // Corner and middle are both projected at the focus distance, so the length between them is
    // half the diagonal of the view there. Rounding to a whole pixel is well within the 5%
    // allowed.
    const Vec3 middle = camera.ScreenToWorld({glm::floor(camera.pixelSize / 2.0f), distance});
    EXPECT_NEAR(glm::distance(corner, middle), halfDiagonal, 0.05f * halfDiagonal)
        << "the same size in view at the focus";

    // The focus is taken again only on request.
    keeper.ResetFocus();
    engine.Run(0.1);
    EXPECT_NEAR(keeper.chC, keeper.focusDistance, 0.01f);
}

TEST_F(SceneSetupTest, AnObjectKeepsItsScreenPointAndGrowsWithTheView) {
    LoadScene();
    SceneObject& lens = Find("Lens");
    // Left on, it would answer the new field of view by moving the camera, and the test could no
    // longer tell what the object's own component does.
    lens.Get<Iso2PerspCam>()->SetEnabled(false);
    Camera& camera = *Camera::Main();
    SceneObject& ball = SceneObject::Create("Ball");
    ball.SetPosition({2, 1, 0});
    ball.Add<MeshRenderer>().mesh = Mesh::Get("Sphere");
    auto& keeper = ball.Add<Iso2PerspObj>();
    engine.Run(0.04);
    ASSERT_TRUE(keeper.gj);
    // Taken before the camera moves, as the screen point to be kept.
    const Vec3 screen = camera.WorldToScreen(keeper.gj->Position());
    lens.SetPosition(lens.Position() + Vec3(1, 0, -3));
    camera.fieldOfView = 70;
    engine.Run(0.04);
    // Only x and y are compared, to within half a pixel, because the depth may change as the
    // camera moves.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(keeper.gj->Position())), Vec2(screen)), 0.5f);
    EXPECT_GT(keeper.gj->LocalScale().x, 1.1f) << "a wider view makes it larger, to keep its size on screen";
    // The ball is carried by a parent that takes the position and scale, so both are read from
    // there and not from the ball.
    EXPECT_EQ(ball.Parent(), keeper.gj.Get());
}

} // namespace
} // namespace Vyperon
