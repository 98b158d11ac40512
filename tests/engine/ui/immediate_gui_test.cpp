#include "engine/scene/scenes.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_host.h"
#include "tests/support/layout_test.h"

namespace Vyperon {
namespace {

// A debug screen: what it draws each frame, and what the player did with it.
struct DebugScreen : Component {
    int presses = 0;
    float speed = 2;
    float depth = 0;
    bool loud = false;
    bool showsNote = true;

    void OnFrame() override {
        if (ImmediateGui::Button({50, 50, 200, 60}, "Go"))
            ++presses;
        speed = ImmediateGui::HorizontalSlider({50, 130, 400, 40}, speed, 0, 10);
        depth = ImmediateGui::VerticalSlider({500, 50, 40, 400}, depth, 100, -100);
        loud = ImmediateGui::Toggle({50, 190, 240, 50}, loud, "Loud");
        if (showsNote)
            ImmediateGui::Label({50, 260, 300, 40}, "Note");
    }
};

class ImmediateGuiTest : public LayoutTest {
protected:
    ImmediateGuiTest() {
        engine.Step(0.02);
        engine.Step(0.02);
    }

    // A point given from the stage's top left corner, as the controls are placed.
    static Vec2 Screen(float x, float y) {
        const Vec2 stage = Canvas::StageSize();
        return Canvas::ToScreen({x - stage.x / 2, stage.y / 2 - y});
    }

    void PressAt(float x, float y) {
        Ui::Press(Screen(x, y));
        Ui::Release(Screen(x, y));
        engine.Step(0.02);
    }

    DebugScreen& screen = SceneObject::Create("Screen").Add<DebugScreen>();
};

TEST_F(ImmediateGuiTest, APressReachesTheCodeOnceInTheNextFrame) {
    EXPECT_EQ(Ui::TextOf("=Go"), "Go");
    Ui::Click("=Go");
    EXPECT_EQ(screen.presses, 1);
    engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_EQ(screen.presses, 1);
    Ui::Click("=Go");
    EXPECT_EQ(screen.presses, 2);
}

TEST_F(ImmediateGuiTest, SlidersGiveTheChosenValueBetweenTheirEnds) {
    PressAt(50 + 400 * 0.75f, 150);
    EXPECT_NEAR(screen.speed, 7.5f, 0.1f);
    // A vertical slider runs from its top value down to its bottom value.
    PressAt(520, 50 + 400 * 0.25f);
    EXPECT_NEAR(screen.depth, 50, 1);

    // A value that the code sets outside the ends is kept between them.
    screen.speed = 42;
    engine.Step(0.02);
    EXPECT_EQ(screen.speed, 10);
}

TEST_F(ImmediateGuiTest, ATogglesFlipsAndAControlNotDrawnGoesAway) {
    Ui::Click("=Loud");
    EXPECT_TRUE(screen.loud);
    Ui::Click("=Loud");
    EXPECT_FALSE(screen.loud);

    EXPECT_TRUE(Ui::IsShown("=Note"));
    screen.showsNote = false;
    engine.Step(0.02);
    EXPECT_FALSE(Ui::IsShown("=Note"));
    EXPECT_TRUE(Ui::IsShown("=Go"));
}

TEST_F(ImmediateGuiTest, ControlsGoWithTheirSceneAndComeBackInTheNext) {
    Scenes::Find("ImmediateGui")->DestroyNow();
    engine.Step(0.02);
    engine.Step(0.02);
    Ui::Click("=Go");
    EXPECT_EQ(screen.presses, 1);
}

} // namespace
} // namespace Vyperon
