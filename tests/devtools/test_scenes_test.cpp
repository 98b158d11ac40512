/*
 * Loads two developer scenes and compares what their components build or write with numbers worked
 * out beforehand. A base fixture opens a scene and lets it settle. The shader fixture adds
 * accessors that look the components up afresh, and its tests change a value, run a short stretch
 * of frames and then read the other side.
 */
#include "devtools/block_map.h"
#include "devtools/shader_editors.h"
#include "render/camera_effect.h"
#include "tests/support/game_test.h"

namespace Vyperon {
namespace {

class TestSceneTest : public GameTest {
protected:
    void Open(const std::string& scene) {
        Scenes::Load(scene);
        WaitForScene(scene);
        Ui::Settle();
    }
};

TEST_F(TestSceneTest, TheBlockMapWallsItsGridAndLeavesTheSixthRingEmpty) {
    Open("Scene_BlockMap");
    // A ring of n tiles a side has 4n - 4 blocks: 14 gives 52, 2 gives 4, and the 60 boundary
    // blocks fit a side of 16.
    const auto count = [](const SceneObject& map) {
        std::pair<int, int> walls{};
        for (const SceneObject* block : map.Children())
            ++(block->Tag() == "Boundary" ? walls.first : walls.second);
        return walls;
    };
    // Rings of 14, 12, 10, 8 and 6 tiles a side, then one of 2 inside the empty sixth.
    EXPECT_EQ(count(*Scenes::Find("Map")), std::pair(60, 52 + 44 + 36 + 28 + 20 + 4));
    const SceneObject& floor = *Scenes::Find("Map")->Children().back();
    EXPECT_EQ(floor.LocalPosition(), Vec3(8, -0.5f, -8));

    SceneObject& small = SceneObject::Create("Small");
    small.Add<MapGeneration>([](MapGeneration& map) { map.Size = {12, 12}; });
    engine.Run(0.05);
    EXPECT_EQ(count(small), std::pair(44, 36 + 28 + 20 + 12 + 4)) << "a seventh ring needs 15 rows";
}

class ShaderTestSceneTest : public TestSceneTest {
protected:
    ShaderTestSceneTest() { Open("Scene_ShaderTest"); }

    static GSFEditor& Editor() { return *Scenes::FindOfType<GSFEditor>(); }
    // A reference to the component's own pointer, so that assigning to it swaps the material the
    // effect uses.
    static std::shared_ptr<Material>& Effect() { return Scenes::FindOfType<PostRender>()->mainMaterial; }
    void Frame() { engine.Run(0.04); }
};

TEST_F(ShaderTestSceneTest, TheEffectEditorTakesEachNewMaterialsValuesAndThenDrivesThem) {
    EXPECT_EQ(Editor()._Contrast, 1) << "the material's value, not the field's default";
    Editor()._Twirl = 0.4f;
    Frame();
    EXPECT_FLOAT_EQ(Effect()->GetFloat("_Twirl"), 0.4f);
    EXPECT_EQ(Effect()->GetFloat("_Contrast"), 1);

    auto other = std::make_shared<Material>(*Effect());
    other->SetFloat("_Twirl", 0.9f);
    // The new material brings 0.9 while the editor still holds 0.4. The editor has to give way
    // once, and its next edit, 0.1, has to land in the new material.
    Effect() = other;
    Frame();
    EXPECT_FLOAT_EQ(Editor()._Twirl, 0.9f);
    Editor()._Twirl = 0.1f;
    Frame();
    EXPECT_FLOAT_EQ(other->GetFloat("_Twirl"), 0.1f);
}

TEST_F(ShaderTestSceneTest, TheSliderSetsTheNamedFloatOnTheMarkersOwnMaterial) {
    SetShader& panel = *Scenes::FindOfType<SetShader>();
    const std::shared_ptr<Material> shared = Material::Get("MarkerLanding");
    Ui::Click("Range");
    panel.Shader_Min->SetText("0.2");
    // The minimum alone would be valid, yet "half" is no number, and the slider has to stay at 0
    // to 1.
    panel.Shader_Max->SetText("half");
    Ui::Click("Range");
    EXPECT_EQ(panel.Shader_Slider->Get("from").As<float>(), 0) << "one bad field keeps the range";
    EXPECT_EQ(panel.Shader_Slider->Get("to").As<float>(), 1);

    panel.Shader_Slider->SetValue(0.75f);
    Frame();
    ASSERT_EQ(panel.Shader_Material.size(), 1u);
    EXPECT_NE(panel.Shader_Material.front(), shared);
    EXPECT_FLOAT_EQ(panel.Shader_Material.front()->GetFloat("_Additive"), 0.75f);
    EXPECT_EQ(shared->GetFloat("_Additive"), 0);
}

} // namespace
} // namespace Vyperon
