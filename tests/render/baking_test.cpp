/*
 * Bakes scenes of many small meshes into few and compares the result with the sources: by
 * screenshots and draw calls for a whole game scene, and by vertices, coordinates and atlas texels
 * for meshes built in code. The code-built cases add a baker with its automatic baking switched
 * off, start it by hand and read the renderers left under the root. The rest checks the helpers
 * around the bakers: pixel averaging, tree walking, the pooled list and the named singletons. The
 * marks of baked models and the singletons are reached statically, so the tests that depend on
 * them clear them.
 */
#include "app/set_up.h"
#include "engine/assets/assets.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_host.h"
#include "render/baking/ab_list.h"
#include "render/baking/bakers.h"
#include "render/baking/baking_utils.h"
#include "render/baking/components.h"

#include "tests/support/engine_test.h"

#include <numeric>

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pixel = Texture::Pixel;

std::size_t DrawCalls() {
    return Picture::Current().Gather(*Camera::Main()).batches.size();
}

// The share of pixels whose colour differs by more than a little between the two frames.
double Differing(const Texture& a, const Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return 1;
    int differing = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Pixel &p = a.Pixels()[i], &q = b.Pixels()[i];
        // Sums the three colour channels and ignores alpha; the subtraction is done in int, so it
        // can go below zero. Differences of 20, 20 and 20 make 60 and do not count, while 61 does.
        differing += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
    }
    return static_cast<double>(differing) / static_cast<double>(a.Pixels().size());
}

// Loads the real baking scene with its bakers held back, so that a test can take frames, call Bake
// and take the same frames again.
class BakingSceneTest : public testing::Test {
protected:
    BakingSceneTest() {
        SetUpGame(engine);
        // The bakers wait, so that the unbaked scene can be drawn first.
        Scenes::Loaded().Add(&listener, [](const std::string&, LoadMode) {
            // Includes inactive objects, whose bakers could otherwise bake once switched on.
            for (auto* baker : Scenes::FindAllOfType<BAT_BakerBase>(Inactive::Include))
                baker->m_autoBake = false;
            Scenes::FindOfType<TestRuntimeWork>()->SetEnabled(false);
        });
        Scenes::Load("Scene_MeshBaking");
        engine.Run(0.1);
        // A playing animation would move the bones between frames; with it stopped, Bend alone
        // sets the pose.
        Walker().Get<Animation>()->Stop();
    }

    static SceneObject& Walker() { return *Scenes::Find("Models/Walker"); }
    // Each in a folder of its own, since a texture is read once and a folder is looked through when mounted.
    const Texture& Frame(const std::string& name) {
        engine.Step(0.02);
        const std::filesystem::path art = folder.Path() / name / "art";
        std::filesystem::create_directories(art);
        UiHost::SaveScreenshot((art / (name + ".png")).string());
        if (const char* keep = std::getenv("VYPERON_BAKING_FRAMES"))
            std::filesystem::copy_file(art / (name + ".png"), std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        Assets::Mount(FolderAssets(folder.Path() / name));
        // Keeping the pointer here keeps the texture alive, so references handed out earlier stay
        // valid while the vector grows.
        frames_.push_back(Texture::Find(name));
        if (!frames_.back())
            throw std::runtime_error("no frame " + name);
        return *frames_.back();
    }
    // A frame that the next one repeats: on a crowded machine a single frame has come out wholly unlike its neighbours.
    const Texture& SteadyFrame(const std::string& name) {
        // Takes up to five frames, name and name_1 to name_4, and returns the first that differs
        // from the one before it in less than 0.2 percent; of 640 by 360 pixels that is at most
        // 460.
        const Texture* last = &Frame(name);
        for (int i = 1; i < 5; ++i) {
            const Texture& next = Frame(name + "_" + std::to_string(i));
            if (Differing(*last, next) < 0.002)
                return next;
            last = &next;
        }
        throw std::runtime_error("the frames of " + name + " never settle");
    }
    // The angles are absolute, so the same argument gives the same pose before and after the bake.
    static void Bend(float degrees) {
        Walker().Find("Hips/ArmL")->SetLocalEulerAngles({degrees, 0, 0});
        Walker().Find("Hips/Head")->SetLocalEulerAngles({0, degrees, 0});
    }
    void Bake() {
        Scenes::FindOfType<TestRuntimeWork>()->SetEnabled(true);
        for (auto* baker : Scenes::FindAllOfType<BAT_BakerBase>())
            baker->StartBake();
        engine.Run(0.1); // the runtime test puts its deep baker on, which bakes when it starts
    }

    // Members are made in this order and destroyed in reverse: the log captures from before the
    // engine is made until after it is gone, and the engine's data folder and the host outlive it.
    const Log::Capture log;
    const TemporaryDirectory folder;
    const UiHost host{{.size = {640, 360}, .takesFocus = false}};
    Engine engine{{.dataDirectory = folder.Path()}};
    Tracked listener;

private:
    std::vector<std::shared_ptr<Texture>> frames_;
};

TEST_F(BakingSceneTest, TheBakedSceneLooksAsBeforeInFarFewerCalls) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display";
    const std::size_t callsBefore = DrawCalls();
    Bend(0);
    const Texture& straight = SteadyFrame("unbaked");
    Bend(50);
    const Texture& bent = SteadyFrame("unbaked_bent");
    // If the bend did not show, the comparison of bent frames below would pass with a model that
    // ignores its bones.
    ASSERT_GT(Differing(straight, bent), 0.002) << "the bones move the model";

    Bake();
    EXPECT_EQ(Scenes::Find("AtlasBlocks/__AllBaked")->ChildCount(), 1) << "one shader";
    EXPECT_EQ(Scenes::Find("PlainBlocks/__AllBaked")->ChildCount(), 2) << "two shaders";
    EXPECT_EQ(Scenes::Find("MildBlocks/__AllBaked")->ChildCount(), 3) << "three materials";
    EXPECT_THAT(
        Walker().GetAllInChildren<SkinnedMeshRenderer>(),
        ElementsAre(testing::Property(&Component::Object, testing::Property(&SceneObject::Name, "__Baked_0_0")),
                    testing::Property(&Component::Object, testing::Property(&SceneObject::Name, "__Baked_1_0"))));
    EXPECT_THAT(Scenes::Find("AtlasBlocks")->GetAllInChildren<MeshRenderer>(), testing::SizeIs(1));
    EXPECT_LT(DrawCalls(), callsBefore);

    Bend(0);
    EXPECT_LT(Differing(straight, SteadyFrame("baked")), 0.002);
    Bend(50);
    EXPECT_LT(Differing(bent, SteadyFrame("baked_bent")), 0.002) << "the merged model follows its bones";
    EXPECT_THAT(log.Lines(Log::Level::Error), IsEmpty());
}

// Builds small meshes, textures and pieces in code, so that a test can follow single vertices and
// texels through a bake.
class BakingTest : public EngineTest {
protected:
    BakingTest() { RegisterBakingComponents(engine.Components()); }

    // A square of two triangles whose coordinates run over the given part of its texture.
    static std::shared_ptr<Mesh> Square(glm::vec2 least, glm::vec2 most) {
        // The corners go round the square, so vertices 0 and 2 are opposite and their midpoint is
        // the centre, which the tests use. From {0.5, 0.25} to {1, 0.75}, vertex 1 gets {1, 0.25}.
        Geometry geometry;
        for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
            Vertex& vertex = geometry.vertices.emplace_back();
            vertex.position = {corner.x, 0, corner.y};
            vertex.uv = least + (most - least) * corner;
        }
        geometry.triangles = {0, 2, 1, 0, 3, 2};
        return std::make_shared<Mesh>(geometry);
    }
    // Every pixel different, so that a coordinate names one pixel.
    static std::shared_ptr<Texture> Checks(int width, int height, std::uint8_t seed) {
        // The seed fills red and so tells the textures apart; blue is the pixel's index and
        // repeats after 256 pixels. The textures here have 64 at the most.
        std::vector<Pixel> pixels;
        for (int i = 0; i < width * height; ++i)
            pixels.push_back({seed, static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i), 255});
        return std::make_shared<Texture>(width, height, pixels);
    }
    // Reads the texel that holds the coordinate from the rows of pixels. The clamp covers the
    // upper edge: at width 8, 1.0 gives 8 and is taken back to 7.
    static Pixel At(const Texture& texture, glm::vec2 uv) {
        const int x = std::clamp(static_cast<int>(std::floor(uv.x * texture.Width())), 0, texture.Width() - 1);
        const int y = std::clamp(static_cast<int>(std::floor(uv.y * texture.Height())), 0, texture.Height() - 1);
        return texture.Pixels()[static_cast<std::size_t>(y * texture.Width() + x)];
    }
    // Bakes the pieces under the root with one texture property packed in the coordinate set; the renderers after.
    std::vector<MeshRenderer*> BakeDeep(SceneObject& root, std::size_t set, const std::string& property) {
        // Automatic baking is turned off in the callback, before the engine runs, so that the bake
        // waits for StartBake.
        auto& baker = root.Add<BAT_DeepBaker>([&](BAT_DeepBaker& deep) {
            deep.m_autoBake = false;
            BAT_ShaderConfig& configuration = deep.m_uvConfigs.emplace_back();
            configuration.m_shader = Shader::Get("Toy");
            configuration.Init();
            configuration.m_uvConfigs[set].m_uvTxtures = {{property, false}};
        });
        engine.Run(0.1);
        baker.StartBake();
        return root.GetAllInChildren<MeshRenderer>();
    }
    static MeshRenderer& Piece(SceneObject& root, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                               Vec3 position = Vec3(0)) {
        SceneObject& object = SceneObject::Create("Piece", &root);
        object.SetLocalPosition(position);
        // The callback moves out of parameters it holds by reference, so it has to run inside Add.
        return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = std::move(mesh);
            renderer.material = std::move(material);
        });
    }
};

TEST_F(BakingTest, TheCoordinateCheckWarnsOfAMeshThatRepeatsItsTexture) {
    SceneObject& root = SceneObject::Create("Root");
    const auto material = std::make_shared<Material>(Shader::Get("Unlit"));
    // A coordinate of exactly 1 is within bounds; 1.5 would repeat the texture, which a piece of
    // an atlas cannot do.
    EXPECT_FALSE(BAT_DeepBaker::UvCheck(Piece(root, Square({0, 0}, {1, 1}), material)));
    EXPECT_TRUE(BAT_DeepBaker::UvCheck(Piece(root, Square({0.5f, 0}, {1.5f, 1}), material)));
    EXPECT_TRUE(log.Contains("UV out of bounds in mesh:Piece"));
}

TEST_F(BakingTest, RemappedCoordinatesSampleTheSameTexels) {
    const std::vector textures = {Checks(8, 8, 10), Checks(16, 4, 20), Checks(4, 4, 30)};
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& texture : textures) {
        materials.push_back(std::make_shared<Material>(Shader::Get("Toy")));
        materials.back()->SetTexture("_MainTex", texture);
    }
    auto untextured = std::make_shared<Material>(Shader::Get("Toy"));
    untextured->SetTexture("_MainTex", nullptr);
    // Two meshes with coordinates of their own, the first met again later in the group.
    const auto left = Square({0, 0}, {0.5f, 1}), right = Square({0.5f, 0.25f}, {1, 0.75f});
    SceneObject& root = SceneObject::Create("Root");
    struct Placed {
        std::shared_ptr<Mesh> mesh;
        int material;
    };
    // Material -1 stands for the untextured one. `left` and `right` both return with another
    // texture, so coordinates remapped for a mesh cannot simply be reused when it appears again.
    const std::vector<Placed> pieces = {{left, 0}, {right, 1}, {left, 2}, {right, 0}, {left, -1}};
    for (std::size_t i = 0; i < pieces.size(); ++i)
        Piece(root, pieces[i].mesh, pieces[i].material < 0 ? untextured : materials[pieces[i].material],
              {2.0f * static_cast<float>(i), 0, 0});

    const auto renderers = BakeDeep(root, 0, "_MainTex");
    ASSERT_EQ(renderers.size(), 1u) << "one mesh of one shader";
    const Geometry& merged = renderers[0]->mesh->GetGeometry();
    const std::shared_ptr<Texture> atlas = renderers[0]->material->GetTexture("_MainTex");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Pixels().size() >= 8 * 8 + 16 * 4 + 4 * 4, true);
    // The merged vertices follow the order of the pieces, four each, so piece i starts at vertex 4
    // * i.
    ASSERT_EQ(merged.vertices.size(), 4 * pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Geometry& source = pieces[i].mesh->GetGeometry();
        for (std::size_t v = 0; v < 4; ++v) {
            const glm::vec2 before = source.vertices[v].uv, after = merged.vertices[4 * i + v].uv;
            if (pieces[i].material < 0) {
                EXPECT_EQ(after, before) << "a piece without a texture keeps its coordinates";
                continue;
            }
            // Just inside each corner, towards the middle of the square, lies a texel of the piece.
            const glm::vec2 centre = (source.vertices[0].uv + source.vertices[2].uv) / 2.0f;
            // A corner can lie on the border between texels. For `left`, corner {0.5, 1} moves by
            // a twentieth towards {0.25, 0.5}, to {0.4875, 0.975}; in the 8 by 8 texture that is
            // texel 3, 7, while 0.5 itself would fall on column 4, outside the piece.
            const glm::vec2 inward = (centre - before) * 0.05f;
            const std::shared_ptr<Texture>& own = textures[static_cast<std::size_t>(pieces[i].material)];
            const glm::vec2 atlasCentre = (merged.vertices[4 * i].uv + merged.vertices[4 * i + 2].uv) / 2.0f;
            // Both sides step the same fraction towards their own centre, so they name the same
            // spot whatever scale and offset the atlas gave the piece.
            EXPECT_EQ(At(*atlas, after + (atlasCentre - after) * 0.05f), At(*own, before + inward))
                << "piece " << i << ", corner " << v;
        }
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A mesh without a second coordinate set gets no remapped coordinates of it; those of the next mesh still go to their
// own vertices.
TEST_F(BakingTest, AMeshWithoutTheSecondSetKeepsItsCoordinatesAndTheNextItsOwn) {
    const std::vector textures = {Checks(8, 8, 10), Checks(16, 4, 20)};
    const auto without = Square({0, 0}, {1, 1}), with = Square({0, 0}, {1, 1});
    Geometry second = with->GetGeometry();
    // Smaller than the first set, 0.25 to 0.75 instead of 0 to 1, so a bake that remapped the
    // wrong set would hit other texels.
    second.uv2 = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}};
    with->SetGeometry(second);
    SceneObject& root = SceneObject::Create("Root");
    const std::shared_ptr<Mesh> meshes[] = {without, with};
    for (std::size_t i = 0; i < 2; ++i) {
        auto material = std::make_shared<Material>(Shader::Get("Toy"));
        material->SetTexture("_DetailTex", textures[i]);
        Piece(root, meshes[i], material, {2.0f * static_cast<float>(i), 0, 0});
    }
    const auto renderers = BakeDeep(root, 1, "_DetailTex");
    ASSERT_EQ(renderers.size(), 1u);
    const Geometry& merged = renderers[0]->mesh->GetGeometry();
    const std::shared_ptr<Texture> atlas = renderers[0]->material->GetTexture("_DetailTex");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(merged.vertices.size(), 8u);
    const glm::vec2 atlasCentre = (merged.vertices[4].uv + merged.vertices[6].uv) / 2.0f;
    for (std::size_t v = 0; v < 4; ++v) {
        EXPECT_EQ(merged.vertices[v].uv, without->GetGeometry().vertices[v].uv) << "corner " << v;
        // The coordinates of the second set, once remapped, are found in the merged mesh's first
        // set, at vertices 4 to 7.
        const glm::vec2 before = second.uv2[v], after = merged.vertices[4 + v].uv;
        EXPECT_EQ(At(*atlas, after + (atlasCentre - after) * 0.05f),
                  At(*textures[1], before + (glm::vec2(0.5f) - before) * 0.05f))
            << "corner " << v;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(BakingTest, WithoutAtlasesTheCoordinatesStayAndRunsSplitBelowTheVertexLimit) {
    // The default configuration packs nothing.
    const auto big = [](std::size_t vertices) {
        // One triangle is enough, as the limit is on vertices. The coordinate repeats every 7
        // vertices, and vertex 1 has 1/7.
        Geometry geometry;
        geometry.vertices.resize(vertices);
        for (std::size_t i = 0; i < vertices; ++i)
            geometry.vertices[i].uv = {static_cast<float>(i % 7) / 7, 0.5f};
        geometry.triangles = {0, 1, 2};
        return std::make_shared<Mesh>(geometry);
    };
    const auto material = std::make_shared<Material>(Shader::Get("Toy"));
    struct Case {
        std::vector<std::size_t> units;
        std::vector<std::size_t> meshes;
    };
    // Units join a run in order until the next would pass the limit. 40000 + 30000 is too many, so
    // 30000 starts a new run and takes 20000 along for 50000. 70000 is too many by itself, yet it
    // stays whole and the 10 after it stands alone.
    for (const Case& test : {Case{{40000, 30000}, {40000, 30000}}, Case{{40000, 30000, 20000}, {40000, 50000}},
                             Case{{70000, 10}, {70000, 10}}, Case{{10, 20, 30}, {60}}}) {
        SceneObject& root = SceneObject::Create("Root");
        for (const std::size_t count : test.units)
            Piece(root, big(count), material);
        auto& baker = root.Add<BAT_DeepBaker>([](BAT_DeepBaker& deep) { deep.m_autoBake = false; });
        // These are called by hand because the engine does not run in this test.
        baker.Refresh(true);
        baker.OnStart();
        int baked = 0;
        baker.OnBaked = [&] { ++baked; };
        baker.StartBake();
        std::vector<std::size_t> meshes;
        for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
            const Geometry& geometry = renderer->mesh->GetGeometry();
            meshes.push_back(geometry.vertices.size());
            EXPECT_TRUE(std::ranges::all_of(geometry.vertices, [](const Vertex& vertex) {
                return vertex.uv.y == 0.5f;
            })) << "the source coordinates stay";
            // Vertex 1 of a merged mesh comes from the first unit of its run, and has kept its
            // 1/7.
            EXPECT_EQ(geometry.vertices[1].uv.x, 1.0f / 7);
        }
        EXPECT_EQ(meshes, test.meshes) << test.units.size() << " units";
        EXPECT_EQ(baked, 1);
        root.DestroyNow();
    }
}

TEST_F(BakingTest, TheClearSettingSaysWhatIsLeftOfTheSources) {
    struct Case {
        ClearMeshSetting setting;
        bool keepsRenderer, keepsMesh;
    };
    // MeshFilters takes the mesh but leaves the renderer; FiltersAndRenderers takes both. The
    // source object itself stays in each case.
    for (const Case& test :
         {Case{ClearMeshSetting::Nothing, true, true}, Case{ClearMeshSetting::MeshFilters, true, false},
          Case{ClearMeshSetting::FiltersAndRenderers, false, false}}) {
        SceneObject& root = SceneObject::Create("Root");
        SceneObject& source = Piece(root, Mesh::Get("Cube"), std::make_shared<Material>(Shader::Get("Toy"))).Object();
        root.Add<BAT_MildBaker>([&](BAT_MildBaker& mild) {
                mild.m_autoBake = false;
                mild.m_clearSetting = test.setting;
            })
            .StartBake();
        const MeshRenderer* left = source.Get<MeshRenderer>();
        EXPECT_EQ(left != nullptr, test.keepsRenderer) << EnumName(test.setting);
        EXPECT_EQ(left && left->mesh, test.keepsMesh) << EnumName(test.setting);
        EXPECT_TRUE(Scenes::Find("Root/__AllBaked/__mt_0/__mt_0__Baked_0"));
        // The next case makes another Root, and Find must not meet this one.
        root.DestroyNow();
    }
}

TEST_F(BakingTest, ModelsOfEqualVertexTotalsKeepTheirOwnMergedMeshes) {
    // BAT_BakedMark is reached without an object, so what it holds could outlast a test; it is
    // cleared at both ends.
    BAT_BakedMark::Clear();
    const auto material = std::make_shared<Material>(Shader::Get("Toy"));
    // Two models of one part each, with meshes of four vertices that differ in their coordinates.
    const std::vector meshes = {Square({0, 0}, {1, 1}), Square({0, 0}, {0.5f, 0.5f})};
    std::vector<SceneObject*> bodies;
    for (const auto& mesh : meshes) {
        SceneObject& root = SceneObject::Create(bodies.empty() ? "Walker" : "Runner");
        root.Add<Animation>();
        SceneObject& bone = SceneObject::Create("Bone", &root);
        SceneObject::Create("Part", &root).Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) {
            renderer.mesh = mesh;
            renderer.material = material;
            renderer.bones = {&bone};
            renderer.rootBone = &bone;
        });
        bodies.push_back(&root);
    }
    SceneObject& holder = SceneObject::Create("Holder");
    for (SceneObject* body : bodies)
        body->SetParent(&holder);
    holder.Add<BAT_SkinnedMeshBaker>([](BAT_SkinnedMeshBaker& baker) { baker.m_autoBake = false; }).StartBake();

    const auto merged = [&](int model) {
        return bodies[static_cast<std::size_t>(model)]->GetInChildren<SkinnedMeshRenderer>()->mesh;
    };
    ASSERT_TRUE(merged(0) && merged(1));
    // A merged mesh found again by its vertex total alone, 4 for both models, would be the same
    // one twice.
    EXPECT_NE(merged(0), merged(1));
    EXPECT_EQ(merged(1)->GetGeometry().vertices[2].uv, glm::vec2(0.5f, 0.5f)) << "the second model's own mesh";
    EXPECT_THAT(bodies[1]->GetAllInChildren<SkinnedMeshRenderer>(), testing::SizeIs(1)) << "the sources are gone";
    BAT_BakedMark::Clear();
}

TEST_F(BakingTest, PixelHelpers) {
    std::vector<int> source(16);
    std::iota(source.begin(), source.end(), 0);
    std::vector<int> half;
    // Halving takes every second value of every second row: indices 0, 2, 8 and 10.
    BAT_GfxUtil::ImageResize(source, 4, 4, half, 2, 2);
    EXPECT_THAT(half, ElementsAre(0, 2, 8, 10));
    for (const auto& [width, height] : {std::pair(0, 2), std::pair(2, 0)}) {
        std::vector<int> none;
        BAT_GfxUtil::ImageResize(source, 4, 4, none, width, height);
        EXPECT_THAT(none, IsEmpty()) << width << "x" << height;
    }
    // Unequal weights, as the shrinking passes them, and channels that move both ways in one pixel.
    struct Mix {
        std::uint32_t p1, w1, p2, w2, mixed;
    };
    // Rounding leans to the second pixel: two parts of 255 to one of 0 give 0xA9, 169 rather than
    // 170, and two parts of 0 to one of 255 give 0x56, 86 rather than 85. Weights of 0xFFFFFFFF,
    // whose sum overflows 32 bits, still mix evenly, and two zero weights return the second pixel.
    for (const Mix& mix : {Mix{0xFFFFFFFF, 1, 0x000000FF, 1, 0x7F7F7FFF}, Mix{0xFFFFFFFF, 2, 0x000000FF, 1, 0xA9A9A9FF},
                           Mix{0x000000FF, 2, 0xFFFFFFFF, 1, 0x565656FF}, Mix{0xFF00FF80, 2, 0x00FF0040, 1, 0xA956A96A},
                           Mix{0xFFFFFFFF, 0xFFFFFFFF, 0x000000FF, 0xFFFFFFFF, 0x7F7F7FFF},
                           Mix{0x12345678, 0, 0x9ABCDEF0, 0, 0x9ABCDEF0}})
        EXPECT_EQ(BAT_GfxUtil::PixelWeightedAverage(mix.p1, mix.w1, mix.p2, mix.w2), mix.mixed)
            << std::hex << mix.p1 << " x" << mix.w1 << " with " << mix.p2 << " x" << mix.w2;
    EXPECT_EQ(BAT_GfxUtil::IntToColor(0xFF0000FF), Color(1, 0, 0, 1));
    // Rounds up to a power of two and not below 32: 33 becomes 64, and 1025 becomes 2048.
    for (const auto& [asked, side] : {std::pair(1, 32), {32, 32}, {33, 64}, {1000, 1024}, {1025, 2048}})
        EXPECT_EQ(BAT_UVConfig::setMaxTureSize(asked), side) << asked;

    std::vector<Color> block = {kWhite, kBlack, kWhite, kBlack}, shrunk;
    BAT_GfxUtil::ImageShrink(block, 2, 2, shrunk, 1, 1);
    ASSERT_EQ(shrunk.size(), 1u);
    EXPECT_NEAR(shrunk[0].r, 0.5, 0.1);
    // Two white pixels and a black one weigh 2 to 1, which gives the 0xA9 of the table above.
    BAT_GfxUtil::ImageShrink({kWhite, kWhite, kBlack}, 3, 1, shrunk, 1, 1);
    EXPECT_EQ(BAT_GfxUtil::ColorToInt(shrunk[0]), 0xA9A9A9FFu);
}

TEST_F(BakingTest, TreeHelpersAndATurningObject) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = BAT_NodeUtil::CreateChild(root, "Child");
    SceneObject::Create("Hidden", &child).SetActive(false);
    EXPECT_EQ(BAT_NodeUtil::NodeDepth(&root), 0);
    EXPECT_EQ(BAT_NodeUtil::NodeDepth(&child), 1);
    EXPECT_EQ(BAT_NodeUtil::NodeDepth(nullptr), -1);
    EXPECT_THAT(BAT_NodeUtil::ListAllChildren(&root), ElementsAre(&child));

    auto& turning = child.Add<AutoRotation>([](AutoRotation& rotation) { rotation.m_angleVelocity = 90; });
    // Adding the component runs the first stage; the second needs the engine to run.
    EXPECT_EQ(turning.m_initState, InitState::FirstInited);
    engine.Run(1);
    EXPECT_EQ(turning.m_initState, InitState::SecondInited);
    // One second at 90 degrees a second. The sign is dropped, so either direction passes, and 3
    // degrees allow for the steps of the run.
    EXPECT_NEAR(std::abs(Math::DeltaAngle(0, child.LocalEulerAngles().y)), 90, 3);
}

void Fill(AB_List<std::string>& list, std::string_view letters) {
    for (const char letter : letters)
        list.Add(std::string(1, letter));
}

std::string Joined(const AB_List<std::string>& list) {
    std::string text;
    for (const std::string& item : list.ToArray())
        text += item;
    return text;
}

TEST(AbListTest, RemovingAndInsertingKeepTheOrder) {
    struct Case {
        int index, count;
        std::string left;
        int removed;
    };
    // A count past the end takes what is there: from index 4, 10 removes just "e". An index
    // outside the list returns -1 and changes nothing, while a count of 0 is valid and returns 0.
    for (const Case& test : {Case{1, 2, "ade", 2}, Case{4, 10, "abcd", 1}, Case{5, 1, "abcde", -1},
                             Case{-1, 1, "abcde", -1}, Case{2, 0, "abcde", 0}}) {
        AB_List<std::string> list;
        Fill(list, "abcde");
        EXPECT_EQ(list.RemoveFrom(test.index, test.count), test.removed) << test.index << ", " << test.count;
        EXPECT_EQ(Joined(list), test.left);
    }
    AB_List<std::string> list;
    Fill(list, "abc");
    EXPECT_TRUE(list.Insert(1, "x"));
    // Index 9 is past the end of the four items, so "z" is appended; a negative index is refused.
    EXPECT_TRUE(list.Insert(9, "z"));
    EXPECT_FALSE(list.Insert(-1, "y"));
    EXPECT_EQ(Joined(list), "axbcz");
    // "axbcz" loses "cz" and then "b", which leaves "ax": index 2 is the first one outside.
    EXPECT_EQ(list.RemoveAllFrom(3), 2);
    EXPECT_EQ(list.RemoveEnd(), "b");
    EXPECT_THROW(list[2], std::logic_error);
    for (int i = 0; i < 30; ++i)
        list.Add("n");
    EXPECT_EQ(list.Count(), 32) << "it grows past its first room";
    EXPECT_EQ(list.LastIndexOf("n"), 31);
}

TEST(AbListTest, EnumeratorsComeFromThePoolInTurn) {
    AB_List<int> list;
    list.Add(4), list.Add(5);
    std::vector<AB_List<int>::ABEnumerator*> taken;
    for (int i = 0; i < 4; ++i)
        taken.push_back(&list.GetEnumerator());
    // Slots 0 and 3 stay out.
    taken[1]->Dispose();
    taken[2]->Dispose();
    // The search for a free slot starts here. Slot 3 is out, so 4 is next; after that it goes
    // round, passes 0, which is out, and reaches 1.
    list.m_mayIdleID = 3;
    AB_List<int>::ABEnumerator& fifth = list.GetEnumerator();
    AB_List<int>::ABEnumerator& first = list.GetEnumerator();
    EXPECT_THAT(taken, testing::Not(testing::Contains(&fifth))) << "slot 4, never handed out before";
    EXPECT_EQ(&first, taken[1]) << "then round to slot 1";

    // An enumerator starts before the first item, so Current throws until MoveNext is called;
    // Reset puts it back there.
    EXPECT_THROW(first.Current(), std::logic_error);
    std::vector<int> seen;
    while (first.MoveNext())
        seen.push_back(first.Current());
    EXPECT_THAT(seen, ElementsAre(4, 5));
    EXPECT_FALSE(first.MoveNext()) << "it stays finished";
    first.Reset();
    EXPECT_TRUE(first.MoveNext());
}

TEST_F(BakingTest, ASingletonIsMadeOnceUnderItsName) {
    AutoRotation* made = Singletons::Get<AutoRotation>("Spinner");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Object().Name(), "Spinner");
    EXPECT_EQ(Singletons::Get<AutoRotation>("Spinner"), made);
    // Destroy takes the object out of the scene as well, so the next Get has to make a new one.
    Singletons::Destroy("Spinner");
    EXPECT_EQ(Scenes::Find("Spinner"), nullptr);
    EXPECT_NE(Singletons::Get<AutoRotation>("Spinner"), nullptr) << "made again";
    // Leaves no singleton of this test's engine behind for later tests.
    Singletons::Clear();
}

} // namespace
} // namespace Vyperon
