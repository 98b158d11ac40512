/*
 * Checks a grid of immediate-mode controls, first as plain cell arithmetic, then by drawing a
 * panel, finding its button on screen and clicking it. The screen test takes its expected place
 * from the same GetDefRect that the first one verifies.
 */
#include "render/baking/gui_drawer.h"
#include "tests/support/layout_test.h"

namespace Vyperon {
namespace {

TEST(GuiDrawerTest, CellsStepByTheDefaultSizeGapAndMargin) {
    struct Case {
        int idX, idY;
        float hScale, wScale;
        GuiRect rect;
    };
    // A cell starts at 10 + index * (size + 10), with a size of 150 by 30, so (3, 1) starts at
    // 490, 50. The scales change only the size, here to 75 by 60, and do not shift the start.
    const Case cases[] = {
        {0, 0, 1, 1, {10, 10, 150, 30}},
        {1, 2, 1, 1, {170, 90, 150, 30}},
        {3, 1, 2, 0.5f, {490, 50, 75, 60}},
    };
    for (const Case& cell : cases)
        EXPECT_EQ(GUI_Drawer::GetDefRect(cell.idX, cell.idY, cell.hScale, cell.wScale), cell.rect)
            << cell.idX << ", " << cell.idY;
}

struct BakePanel : Component {
    int bakes = 0;
    bool wired = false;
    void OnFrame() override {
        GUI_Drawer::DrawLabel(0, "Meshes");
        // The result adds 1 for a frame that reports a click, so a click reported on two frames
        // would count twice.
        bakes += GUI_Drawer::DrawBtn(1, "Bake", 2, 2);
        wired = GUI_Drawer::DrawToogle(2, wired, "Wire");
    }
};

class GuiDrawerScreenTest : public LayoutTest {};

TEST_F(GuiDrawerScreenTest, ControlsStandInTheirCellsAndAnswer) {
    BakePanel& panel = SceneObject::Create("Panel").Add<BakePanel>();
    engine.Step(0.02);
    engine.Step(0.02);
    // In the second column, two rows down and twice as tall.
    const GuiRect cell = GUI_Drawer::GetDefRect(1, 2, 2);
    const Vec2 stage = Canvas::StageSize();
    // Cells count y downwards from the top, the stage upwards from its centre. The cell's middle
    // is 90 + 30 = 120 below the top, which becomes stage.y / 2 - 120.
    const Vec2 middle =
        Canvas::ToScreen({cell.x + cell.width / 2 - stage.x / 2, stage.y / 2 - (cell.y + cell.height / 2)});
    const Vec2 bake = Ui::PlaceOf("=Bake");
    EXPECT_NEAR(bake.x, middle.x, 2);
    EXPECT_NEAR(bake.y, middle.y, 2);
    Ui::Click("=Bake");
    Ui::Click("=Wire");
    EXPECT_EQ(panel.bakes, 1);
    EXPECT_TRUE(panel.wired);
}

} // namespace
} // namespace Vyperon
