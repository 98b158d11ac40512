/*
 * Tests the picture effects, the page switcher and the conversion of canvas layouts into widgets.
 * Effects whose settings matter are built on the test's canvas, and the rest are looked up by path
 * in demonstration scenes. Components take their settings in the callback given to Add and begin
 * their work with the next engine step, so a step stands between building and checking. Masks are
 * compared pixel by pixel. For conversions, CanvasCatcher records a layout in parallel lists from
 * which CanvasToWidgetBuilder rebuilds it, while CanvasConverter works from the layout itself, and
 * the tests hold the two results side by side.
 */
#include "app/set_up.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/assets_manager.h"
#include "tests/support/layout_test.h"
#include "ui/framework/helpers/canvas_conversion.h"
#include "ui/framework/helpers/mask_effects.h"
#include "ui/framework/helpers/widget_pages.h"

namespace Vyperon {
namespace {

using testing::HasSubstr;

// Far smaller than the alpha steps told apart below, which are 0.16 each.
constexpr float kTolerance = 0.01f;

class UiEffectsTest : public LayoutTest {
protected:
    UiEffectsTest() { SetUpGame(engine); }
    // The acceleration is static, so a tilt set by one test would otherwise reach the next.
    ~UiEffectsTest() override { Input::SetAcceleration(Vec3(0)); }

    // The short run gives the scene's components time to start before a test looks them up.
    void LoadScene(const std::string& name) {
        Scenes::Load(name);
        engine.Run(0.1);
    }
    template <class T>
    static T& In(std::string_view path) {
        SceneObject* object = Scenes::Find(path);
        if (!object)
            throw std::runtime_error(fmt::format("no object at {}", path));
        T* found = object->Get<T>();
        if (!found)
            throw std::runtime_error(fmt::format("{} has no such component", path));
        return *found;
    }

    // A picture of that size on the test's canvas with a mask of the given kind, started.
    template <class Mask>
    Mask& MakeMask(Vec2 size, int gradients, std::vector<Vec4> holes, const std::function<void(Mask&)>& setUp = {}) {
        SceneObject& object = SceneObject::Create("Mask", &canvas);
        object.Add<ImageWidget>([&](ImageWidget& image) { image.SizeDelta = size; });
        // The settings go in through the callback, before the step below starts the mask and draws
        // its texture. setUp comes last, so it can override the values given here.
        auto& mask = object.Add<Mask>([&](Mask& added) {
            added.gradients = gradients;
            added.aryRect = std::move(holes);
            if (setUp)
                setUp(added);
        });
        engine.Step(0.02);
        return mask;
    }

    // The four differences are added up, so the tolerance holds for the colour as a whole and not
    // for each channel.
    static bool Near(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < kTolerance;
    }
    // The mask must have started, since it has no texture before that.
    static float AlphaAt(const TextureMask& mask, int x, int y) { return mask.texture->GetPixel(x, y).a; }
    // Folds the angle into the range around zero, so that 342.5 degrees reads as -17.5.
    static float Turn(const SceneObject& object) { return Math::DeltaAngle(0, object.LocalEulerAngles().z); }
};

TEST_F(UiEffectsTest, AHoleIsClearInsideAndSoftensOverItsBorder) {
    const auto& mask = MakeMask<TextureMask>({200, 160}, 4, {{100, 80, 40, 31}});
    // Width and height are half sizes that include the border: 40 / 2 + 4 = 24 and 32 / 2 + 4 =
    // 20. The start is the hole's centre less these, 100 - 24 = 76 and 80 - 20 = 60.
    EXPECT_EQ(mask.width, 24);
    EXPECT_EQ(mask.height, 20);
    EXPECT_EQ(mask.startX, 76);
    EXPECT_EQ(mask.startY, 60);
    // The odd height grows to 32: the clear part spans x 80 to 119 and y 64 to 95.
    for (const auto& [x, y] : {std::pair(80, 64), {119, 95}, {100, 80}})
        EXPECT_NEAR(AlphaAt(mask, x, y), 0, kTolerance) << x << "," << y;
    // Each step of the four-pixel border takes a fifth off the overlay, on all four sides.
    for (const auto& [x, y, alpha] : {std::tuple(76, 80, 0.64f),
                                      {77, 80, 0.48f},
                                      {79, 80, 0.16f},
                                      {123, 80, 0.64f},
                                      {100, 60, 0.64f},
                                      {100, 99, 0.64f},
                                      {75, 80, 0.8f},
                                      {124, 80, 0.8f}})
        EXPECT_NEAR(AlphaAt(mask, x, y), alpha, kTolerance) << x << "," << y;
    // The image now shows a texture made at run time, which goes by a generated sprite name.
    EXPECT_THAT(Handle<ImageWidget>(mask.Object().Get<ImageWidget>())->Sprite(), HasSubstr("@texture"));

    // Without a border the overlay goes from clear to its full 0.8 between two neighbouring
    // pixels. The hole's edge is at 100 - 20 = 80.
    const auto& hard = MakeMask<TextureMask>({200, 160}, 0, {{100, 80, 40, 32}});
    EXPECT_NEAR(AlphaAt(hard, 80, 64), 0, kTolerance);
    EXPECT_NEAR(AlphaAt(hard, 79, 64), 0.8f, kTolerance);
}

TEST_F(UiEffectsTest, HolesAreClippedAtTheEdgesAndALaterBorderLiesOverAnEarlierHole) {
    // The first hole would reach from -10 to 29 on both axes and its border further still. The
    // part below zero has to be cut off, not written outside the texture or wrapped to the far
    // edge.
    const auto& mask = MakeMask<TextureMask>({200, 160}, 4, {{10, 10, 40, 40}, {60, 80, 40, 40}, {90, 80, 40, 40}});
    EXPECT_NEAR(AlphaAt(mask, 0, 0), 0, kTolerance);
    EXPECT_NEAR(AlphaAt(mask, 199, 159), 0.8f, kTolerance);
    // The third hole's border starts at x 66, inside the second hole, and its clear part covers the second's border.
    EXPECT_NEAR(AlphaAt(mask, 66, 80), 0.64f, kTolerance);
    // Clear in both holes: the second spans x 40 to 79 and the third x 70 to 109.
    EXPECT_NEAR(AlphaAt(mask, 76, 80), 0, kTolerance);
    // Within the second hole's border, x 80 to 83, but the third hole is drawn later and clears
    // it.
    EXPECT_NEAR(AlphaAt(mask, 82, 80), 0, kTolerance);
}

TEST_F(UiEffectsTest, EllipsesAndRoundedCornersLeaveTheirCornersCovered) {
    // The hole's box spans x 50 to 149 and y 70 to 129. The point (52, 72) lies in the box but
    // outside the ellipse, as (48/50)² + (28/30)² is about 1.8. At (52, 100) only the first term
    // counts, about 0.92, and the pixel is clear.
    const auto& ellipse = MakeMask<TextureMask_Circle>({200, 200}, 0, {{100, 100, 100, 60}});
    for (const auto& [x, y, alpha] : {std::tuple(100, 100, 0.0f),
                                      {52, 100, 0.0f},
                                      {100, 72, 0.0f},
                                      {52, 72, 0.8f},
                                      {147, 127, 0.8f},
                                      {40, 100, 0.8f}})
        EXPECT_NEAR(AlphaAt(ellipse, x, y), alpha, kTolerance) << x << "," << y;

    auto& rounded = MakeMask<TextureMask_RoundedRectangle>(
        {200, 200}, 0, {{100, 100, 100, 60}}, [](TextureMask_RoundedRectangle& mask) { mask.rounded = 100; });
    // A radius past half the hole's height is cut to 30, and stays so for the next hole.
    EXPECT_EQ(rounded.rounded, 30);
    for (const auto& [x, y, alpha] :
         {std::tuple(100, 100, 0.0f), {50, 100, 0.0f}, {100, 70, 0.0f}, {50, 70, 0.8f}, {149, 129, 0.8f}})
        EXPECT_NEAR(AlphaAt(rounded, x, y), alpha, kTolerance) << x << "," << y;
    rounded.AddMask({40, 40, 200, 200});
    EXPECT_EQ(rounded.rounded, 30);
    // Half of this hole's height of 20 is 10, less than the 30 in force, so the radius is cut
    // again. The large hole before could not raise it.
    rounded.AddMask({150, 150, 40, 20});
    EXPECT_EQ(rounded.rounded, 10);
}

TEST_F(UiEffectsTest, AMaskOffTheMiddleAnchorsDoesNothing) {
    SceneObject& object = SceneObject::Create("Stretched", &canvas);
    // With its anchors apart the image's size follows its parent, so SizeDelta does not tell the
    // mask how large a texture to make. It then makes none and leaves the picture as it was.
    object.Add<ImageWidget>([](ImageWidget& image) { image.AnchorMax = Vec2(1); });
    const auto& mask = object.Add<TextureMask>([](TextureMask& added) { added.aryRect = {{10, 10, 10, 10}}; });
    engine.Step(0.02);
    EXPECT_EQ(mask.texture, nullptr);
    EXPECT_EQ(Handle<ImageWidget>(object.Get<ImageWidget>())->Sprite(), "");
}

TEST_F(UiEffectsTest, TheMaskSceneShowsItsHolesTheArcAndTheShine) {
    LoadScene("Scene_UIMasks");
    for (const auto& [overlay, x, y] :
         {std::tuple("MaskUI/Holes", 150, 280), {"MaskUI/Ellipses", 260, 210}, {"MaskUI/Rounded", 260, 260}}) {
        // Each listed point lies inside a hole of its overlay, and the corner pixel (2, 2) lies
        // outside them all, so it shows the plain background.
        const auto& mask = In<TextureMask>(overlay);
        ASSERT_NE(mask.texture, nullptr) << overlay;
        EXPECT_EQ(mask.texture->Width(), 520);
        EXPECT_NEAR(AlphaAt(mask, x, y), 0, kTolerance) << overlay;
        EXPECT_NEAR(AlphaAt(mask, 2, 2), mask.colorBackground.a, kTolerance) << overlay;
    }

    // The row bends: the middle sits level, and half a screen out each way sits 150 lower, leaning outwards.
    const float halfWidth = Canvas::StageSize().x / 2;
    SceneObject& left = In<Widget>("MaskUI/ArcRow/Coral").Object();
    SceneObject& right = In<Widget>("MaskUI/ArcRow/Amber").Object();
    // Only the place across is chosen here. In the next step the row works out height and turn
    // from it and overwrites the 0 given for y.
    left.SetLocalPosition({-halfWidth, 0, 0});
    right.SetLocalPosition({halfWidth, 0, 0});
    engine.Step(0.02);
    const SceneObject& middle = In<Widget>("MaskUI/ArcRow/Middle").Object();
    EXPECT_NEAR(middle.LocalPosition().y, 0, kTolerance);
    EXPECT_NEAR(Turn(middle), 0, kTolerance);
    EXPECT_NEAR(left.LocalPosition().y, -150, kTolerance);
    EXPECT_NEAR(right.LocalPosition().y, -150, kTolerance);
    EXPECT_NEAR(Turn(left), 17.5f, kTolerance);
    EXPECT_NEAR(Turn(right), -17.5f, kTolerance);

    // The shine waits, sweeps from left to right, and waits again.
    auto& shine = In<UIBrilliant>("MaskUI/Shiny");
    auto& picture = *Handle<ImageWidget>(shine.Image);
    EXPECT_EQ(shine.stage, 0);
    std::vector<float> offsets;
    // Runs until a sweep has begun and ended, and gives up after 100 frames of 0.02 seconds.
    // Offsets are noted only while stage is 1, so the waits before and after leave no values in
    // the list.
    for (int frame = 0; frame < 100 && (offsets.empty() || shine.stage == 1); ++frame, engine.Step(0.02))
        if (shine.stage == 1)
            offsets.push_back(picture.Get("shineX").As<float>());
    // More than twenty samples mean that the sweep is spread over more than 0.4 seconds and does
    // not jump. This also guards front and back below against an empty list.
    ASSERT_GT(offsets.size(), 20u);
    EXPECT_NEAR(offsets.front(), -1, 0.1f);
    EXPECT_TRUE(std::ranges::is_sorted(offsets));
    EXPECT_NEAR(offsets.back(), 1, 0.05f);
    EXPECT_EQ(shine.stage, 0);
}

TEST_F(UiEffectsTest, AShineWithoutALoopSweepsOnceAndOneWithoutASecondTextureIsLogged) {
    SceneObject& object = SceneObject::Create("Shine", &canvas);
    object.Add<ImageWidget>([](ImageWidget& image) { image.Source = "ShinePicture"; });
    // No loop is set, so after a wait of 0.2 and a sweep of 0.3 seconds the effect is to end for
    // good.
    auto& shine = object.Add<UIBrilliant>([](UIBrilliant& added) {
        added.Start_Offset_X = -1, added.End_Offset_X = 1, added.End_Offset_Y = 0.5f;
        added.DelayTime = 0.2f, added.ChangeTime = 0.3f;
    });
    auto& picture = *object.Get<ImageWidget>();
    // Still within the wait, yet the picture already has the start offset.
    engine.Run(0.15);
    EXPECT_EQ(picture.Get("shineX").As<float>(), -1);
    engine.Run(1);
    // Stage 2 is the resting state after a single sweep, and the offsets stay at their end values.
    // With a loop the stage goes back to 0, as in the scene above.
    EXPECT_EQ(shine.stage, 2);
    EXPECT_NEAR(picture.Get("shineX").As<float>(), 1, kTolerance);
    EXPECT_NEAR(picture.Get("shineY").As<float>(), 0.5f, kTolerance);

    SceneObject& plain = SceneObject::Create("Plain", &canvas);
    // This image has no Source with a second texture for the shine. The effect logs one error that
    // names the object and lets go of its image.
    plain.Add<ImageWidget>();
    const auto& dull = plain.Add<UIBrilliant>();
    engine.Run(0.1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Plain")));
    EXPECT_FALSE(dull.Image);
}

TEST_F(UiEffectsTest, ThePageSwitcherBringsInTheChosenPageAndSendsTheOthersBack) {
    LoadScene("Scene_UIPages");
    // The return type is spelled out because a lambda would otherwise return the widget by value.
    const auto page = [](int index) -> Widget& {
        return In<Widget>(fmt::format("PagesUI/Switcher/Pages/Page{}", index));
    };
    const auto alpha = [&](int index) { return page(index).Object().GetOrAdd<CanvasGroup>().Alpha(); };
    const auto element = [&](int index, std::string_view name) -> SceneObject& {
        // The ending of an object's name decides which tween the switcher gives it: vertical,
        // horizontal or scale. Rule has no ending and must get none. A name that is not in this
        // table throws.
        static const std::map<std::string_view, std::string_view> kMarkers{{"Title", "_positionVertical_tween"},
                                                                           {"Left", "_positionHorizontal_tween"},
                                                                           {"Right", "_positionHorizontal_tween"},
                                                                           {"Badge", "_scale_tween"},
                                                                           {"Rule", ""}};
        SceneObject* found = page(index).Object().FindDescendant(fmt::format("{}{}{}", name, index, kMarkers.at(name)));
        if (!found)
            throw std::runtime_error(fmt::format("no {} on page {}", name, index));
        return *found;
    };
    // Every page fades in once; the pieces wait at their start.
    engine.Run(0.6);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(alpha(i), 1, kTolerance);
    // These are copies, so they still hold the starting places after the objects have moved.
    const Vec3 titleStart = element(1, "Title").LocalPosition();
    const Vec3 leftStart = element(1, "Left").LocalPosition();
    const Vec3 rightStart = element(2, "Right").LocalPosition();
    EXPECT_NEAR(element(1, "Badge").LocalScale().x, 0.3f, kTolerance);

    Ui::Click("Show1");
    engine.Run(0.36);
    // Partway in, the badge has grown from 0.3 past its full size. It swings back to 1 by the end
    // of the run below.
    EXPECT_NEAR(element(1, "Badge").LocalScale().x, 1.19f, 0.03f);
    engine.Run(0.3);
    EXPECT_NEAR(alpha(1), 1, kTolerance);
    EXPECT_NEAR(alpha(0), 0, kTolerance);
    EXPECT_NEAR(alpha(2), 0, kTolerance);
    // Above the middle it came down 300; left of the middle it came in from 500 further left.
    EXPECT_NEAR(titleStart.y - element(1, "Title").LocalPosition().y, 300, kTolerance);
    EXPECT_NEAR(leftStart.x - element(1, "Left").LocalPosition().x, -500, kTolerance);
    EXPECT_NEAR(element(1, "Badge").LocalScale().x, 1, kTolerance);
    EXPECT_FALSE(element(1, "Rule").Get<TweenComponent>());

    Ui::Click("Show2");
    engine.Run(0.6);
    EXPECT_NEAR(alpha(1), 0, kTolerance);
    EXPECT_NEAR(alpha(2), 1, kTolerance);
    EXPECT_NEAR(rightStart.x - element(2, "Right").LocalPosition().x, 500, kTolerance);
    // Compared exactly: leaving a page must bring its pieces back to where they began, or they
    // would drift a little with every visit.
    EXPECT_EQ(element(1, "Title").LocalPosition(), titleStart);

    // An index of no page sends them all back.
    In<UIManager>("PagesUI/Switcher/Pages").GoToPage(7);
    engine.Run(0.6);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(alpha(i), 0, kTolerance);
}

TEST_F(UiEffectsTest, TheEffectsSceneDimsGreysFollowsShiftsAndScrolls) {
    LoadScene("Scene_UIEffects");
    engine.Run(0.5);
    // The colour is darkened in step with the alpha, so a white texture shows the same value in
    // both.
    const Color dimmed = In<TextureWidget>("EffectsUI/Dimmer").GetColor();
    EXPECT_LT(dimmed.a, 1);
    EXPECT_NEAR(dimmed.r, dimmed.a, kTolerance);
    const float groupAlpha = In<CanvasGroup>("EffectsUI/Greyer").Alpha();
    EXPECT_LT(groupAlpha, 1);
    // The child has no alpha of its own to follow: its brightness comes from the group above it.
    EXPECT_NEAR(In<TextureWidget>("EffectsUI/Greyer/Candy").GetColor().g, groupAlpha, 0.05f);

    // The marker stands over the ball wherever it goes, and goes with it.
    Scenes::Find("Ball")->Get<TweenPosition>()->SetEnabled(false);
    engine.Run(0.04);
    const Vec3 ball = Scenes::Find("Ball")->Position();
    // The same way the marker has to go: from the world to the screen and from there to the
    // canvas, where it stands 190 above the ball.
    const Vec2 over = Canvas::FromScreen(Vec2(Camera::Main()->WorldToScreen(ball)));
    const SceneObject& marker = In<Widget>("EffectsUI/Marker").Object();
    EXPECT_NEAR(marker.LocalPosition().x, over.x, 1);
    EXPECT_NEAR(marker.LocalPosition().y, over.y + 190, 1);

    // Flat, the layers rest at home; tilted, the deeper one moves three times as far.
    SceneObject& far = In<WidgetParaUI>("EffectsUI/Parallax/Far").Object();
    SceneObject& near = In<WidgetParaUI>("EffectsUI/Parallax/Near").Object();
    EXPECT_EQ(far.LocalPosition(), Vec3(0));
    EXPECT_NEAR(far.Get<TextureWidget>()->Size().x, 410, kTolerance);
    Input::SetAcceleration({0.4f, -0.2f, 0});
    engine.Step(0.02);
    const Vec2 screen = Screen::Size();
    // The layers move against the tilt: 0.4 gives -6 and -18 across, factors of 15 and 45. The
    // tilt of -0.2 gives 3 and 9 upwards, scaled by the screen's height over its width. The near
    // layer's home is at -40, to which its shift is added.
    EXPECT_NEAR(far.LocalPosition().x, -6, kTolerance);
    EXPECT_NEAR(far.LocalPosition().y, 3 * screen.y / screen.x, kTolerance);
    EXPECT_NEAR(near.LocalPosition().x, -18, kTolerance);
    EXPECT_NEAR(near.LocalPosition().y, -40 + 9 * screen.y / screen.x, kTolerance);

    auto& scroller = In<TextureWidget>("EffectsUI/Scroller");
    const Vec4 before = scroller.UvRect();
    engine.Run(1);
    const Vec4 after = scroller.UvRect();
    // One second holds about fifty steps, each moving the picture by 0.004 across and 0.002 up.
    // The size of the visible part must not change.
    EXPECT_NEAR((after.x - before.x) / 0.004f, 50, 2);
    EXPECT_NEAR((after.y - before.y) / 0.002f, 50, 2);
    EXPECT_EQ(after.z, before.z);

    // The marker has nothing left to follow and removes itself.
    Scenes::Find("Ball")->Destroy();
    engine.Run(0.1);
    EXPECT_EQ(Scenes::Find("EffectsUI/Marker"), nullptr);
}

TEST_F(UiEffectsTest, DimmingKeepsTheColourTakenAtStart) {
    SceneObject& object = SceneObject::Create("Dim", &canvas);
    auto& texture = object.Add<TextureWidget>([](TextureWidget& added) {
        // Each colour channel is multiplied by the alpha of 0.5, so 1, 0.5 and 0.25 are shown as
        // 0.5, 0.25 and 0.125.
        added.InitialColor = Color{1, 0.5f, 0.25f, 0.5f};
        added.SizeDelta = Vec2(50);
    });
    object.Add<WidgetAlphaToLightness>();
    engine.Step(0.02);
    for (int round = 0; round < 2; ++round) {
        const Color shown = texture.GetColor();
        EXPECT_NEAR(shown.r, 0.5f, kTolerance);
        EXPECT_NEAR(shown.g, 0.25f, kTolerance);
        EXPECT_NEAR(shown.b, 0.125f, kTolerance);
        EXPECT_NEAR(shown.a, 0.5f, kTolerance);
        // Overwrites the colour but keeps the alpha. The second round must show the same result,
        // computed from the colour kept at the start. Working from the shown colour would darken
        // it further with every frame.
        texture.SetColor({0, 1, 1, 0.5f});
        engine.Step(0.02);
    }
}

TEST_F(UiEffectsTest, ACanvasLayoutIsConvertedAndRebuiltInPlace) {
    LoadScene("Scene_UICanvasToWidget");
    // The capture's lists run in parallel: one index stands for the same element in all of them.
    // The root has the parent -1, and the others name the root's index 0.
    const auto& capture = In<CanvasCatcher>("Capture");
    EXPECT_THAT(capture.elementObjectName,
                testing::ElementsAre("Card", "Floor", "Shade", "Title", "Glow", "Crest", "Gradient", "Shadowed"));
    EXPECT_THAT(capture.parentsIndex, testing::ElementsAre(-1, 0, 0, 0, 0, 0, 0, 0));
    // Indices into all these lists, in the order of the names above. The card itself is 0, so the
    // floor starts at 1.
    enum { kFloor = 1, kShade, kTitle, kGlow, kCrest, kGradient, kShadowed };
    EXPECT_EQ(capture.imageWidth[kFloor] * capture.imageHeight[kFloor], 600 * 600);
    EXPECT_EQ(capture.textText[kTitle], "Outlined");
    EXPECT_TRUE(capture.isTextOutline[kTitle]);
    EXPECT_TRUE(capture.isTextShadow[kShadowed]);
    EXPECT_EQ(capture.effectDistance[kShadowed], Vec3(3, -4, 0));
    EXPECT_TRUE(capture.isTextGradient[kGradient]);
    EXPECT_TRUE(capture.isAdditive[kGlow]);
    // The next line reads through the handle, so an empty one has to stop the test here.
    ASSERT_TRUE(capture.animators[kCrest]);
    EXPECT_EQ(capture.animators[kCrest]->playOnStart, "Idle");

    auto& builder = In<CanvasToWidgetBuilder>("Builder");
    // The scene's toggle shows the rebuild, which the build leaves hidden.
    SceneObject& built = builder.instCanvasToWidget->Object();
    EXPECT_TRUE(built.IsActiveSelf());
    const auto& converted = In<CanvasConverter>("Converter").uiwidgets;
    const auto& rebuilt = builder.uiwidgets;
    // The checks below index both lists with the capture's indices, so a wrong length has to stop
    // the test.
    ASSERT_EQ(rebuilt.size(), 8u);
    ASSERT_EQ(converted.size(), 8u);
    // Each copy stands where the original stands within its frame.
    const Vec2 source = In<Widget>("CanvasUI/Left").CanvasPosition();
    const Vec2 right = In<Widget>("CanvasUI/Right").CanvasPosition();
    for (std::size_t i = 0; i < 8; ++i) {
        const Vec2 original = capture.CanvasElement[i]->CanvasPosition() - source;
        // The rebuild stands in the right frame, so that frame's position is taken off. The
        // converted copy stands in the middle of the stage, where the position is already relative
        // to its frame.
        const Vec2 inRight = rebuilt[i]->CanvasPosition() - right, inMiddle = converted[i]->CanvasPosition();
        EXPECT_NEAR(glm::distance(original, inRight), 0, 0.5f) << capture.elementObjectName[i];
        EXPECT_NEAR(glm::distance(original, inMiddle), 0, 0.5f) << capture.elementObjectName[i];
        EXPECT_NEAR(glm::distance(capture.CanvasElement[i]->Size(), rebuilt[i]->Size()), 0, 0.5f);
    }

    // The large floor becomes a texture in the rebuild; the converter measures it by its size delta, which is 0.
    EXPECT_EQ(dynamic_cast<TextureWidget&>(*rebuilt[kFloor]).Sprite(), "floor_candy");
    EXPECT_EQ(dynamic_cast<ImageWidget&>(*converted[kFloor]).Sprite(), "");
    // Without a sprite: black in the rebuild, white tinted in the conversion.
    for (Widget* shade : {&*rebuilt[kShade], &*converted[kShade]})
        EXPECT_THAT(dynamic_cast<ImageWidget&>(*shade).Sprite(), HasSubstr("@texture"));
    EXPECT_TRUE(Near(dynamic_cast<ImageWidget&>(*converted[kShade]).GetColor(), {0.12f, 0.09f, 0.27f, 0.7f}));
    // Only the rebuild glows, and only its atlas sprites keep their colour.
    auto& glow = dynamic_cast<ImageWidget&>(*rebuilt[kGlow]);
    auto& plainGlow = dynamic_cast<ImageWidget&>(*converted[kGlow]);
    EXPECT_EQ(glow.Sprite(), "fx_Sunburst");
    EXPECT_TRUE(glow.IsAdditive());
    EXPECT_FALSE(plainGlow.IsAdditive());
    EXPECT_TRUE(Near(glow.GetColor(), *Color::ParseHtml("#B07A18")));
    EXPECT_TRUE(Near(plainGlow.GetColor(), kWhite));

    // Labels: the outline in both, the shadow (y turned down) only in the rebuild, the gradient on white in both.
    const auto label = [](const std::vector<Handle<Widget>>& made, int index) -> TextWidget& {
        return dynamic_cast<TextWidget&>(*made[static_cast<std::size_t>(index)]);
    };
    for (const auto* made : {&rebuilt, &converted}) {
        EXPECT_EQ(label(*made, kTitle).Text(), "Outlined");
        EXPECT_EQ(label(*made, kTitle).Effect(), TextEffect::Outline8);
        EXPECT_EQ(label(*made, kTitle).EffectDistance(), Vec2(3, 3));
        EXPECT_TRUE(label(*made, kGradient).HasGradient());
        EXPECT_TRUE(Near(label(*made, kGradient).GetColor(), kWhite));
        EXPECT_TRUE(Near(label(*made, kGradient).Gradient().second, *Color::ParseHtml("#FFC53D")));
    }
    EXPECT_EQ(label(rebuilt, kShadowed).Effect(), TextEffect::Shadow);
    EXPECT_EQ(label(rebuilt, kShadowed).EffectDistance(), Vec2(3, 4));
    EXPECT_EQ(label(converted, kShadowed).Effect(), TextEffect::Rim);
    // Line spacing: a pixel above size 60 in the rebuild, closer in the conversion.
    EXPECT_EQ(label(rebuilt, kTitle).LineSpacing(), 1);
    EXPECT_EQ(label(rebuilt, kGradient).LineSpacing(), 0);
    EXPECT_EQ(label(converted, kTitle).LineSpacing(), -30);

    // Depth is the order among siblings: the rebuild's labels rise above the pictures after them.
    const auto order = [](const Widget& card) {
        // The children come in sibling order, which is also the order of drawing.
        std::vector<std::string> names;
        for (const SceneObject* child : card.Object().Children())
            names.push_back(child->Name());
        return names;
    };
    EXPECT_THAT(order(*rebuilt[0]),
                testing::ElementsAre("Floor", "Shade", "Glow", "Crest", "Title", "Gradient", "Shadowed"));
    EXPECT_THAT(order(*converted[0]),
                testing::ElementsAre("Floor", "Shade", "Title", "Glow", "Crest", "Gradient", "Shadowed"));
    // Depth starts at 50 plus the index, and the rebuild adds 60 for a label. The title with index
    // 3 gets 113 there and rises above the crest at 55. In the conversion it keeps 53, between the
    // shade at 52 and the glow at 54.
    EXPECT_EQ(builder.depths[kTitle], 50 + kTitle + 60);
    EXPECT_EQ(builder.depths[kCrest], 50 + kCrest);
    EXPECT_EQ(In<CanvasConverter>("Converter").depths[kTitle], 50 + kTitle);

    // Both copies of the crest breathe as the original does.
    for (const auto* made : {&rebuilt, &converted}) {
        const auto* animation = (*made)[kCrest]->Object().Get<Animation>();
        // The call below needs the component, so a copy without one must end the test first.
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->IsPlaying("Idle"));
    }

    // Animations of the layout colour the follower, and the picture takes it over.
    auto& follow = *rebuilt[kCrest]->Object().Get<CanvasToWidgetColorUpdate>();
    // Setting the follower's colour by hand does what an animation would do, and the next step
    // passes it on to the picture.
    follow.color = {1, 0, 0, 0.5f};
    engine.Step(0.02);
    EXPECT_TRUE(Near(dynamic_cast<ImageWidget&>(*rebuilt[kCrest]).GetColor(), follow.color));
    // The conversion attaches no follower, so such colour animations do not reach its pictures.
    EXPECT_EQ(converted[kCrest]->Object().Get<CanvasToWidgetColorUpdate>(), nullptr);
}

TEST_F(UiEffectsTest, LabelSizesShadowsAndOutlinesCarryOverAsEachWayWants) {
    SceneObject::Create("Assets").Add<AssetsManager>([](AssetsManager& assets) { assets.label = "CanvasLabel"; });
    SceneObject& card = SceneObject::Create("Card", &canvas);
    card.Add<Widget>();
    struct Case {
        const char* name;
        int size;
        bool outline, shadow;
    };
    // The two sizes stand on either side of the limit of 60. The first label has only a shadow,
    // while the second has both effects and so shows which one is kept.
    for (const Case& text : {Case{"Sixty", 60, false, true}, {"SixtyOne", 61, true, true}}) {
        SceneObject& object = SceneObject::Create(text.name, &card);
        object.Add<TextWidget>([&](TextWidget& label) { label.SizeDelta = Vec2(600, 100); }).SetFontSize(text.size);
        if (text.shadow)
            object.Add<Shadow>([](Shadow& shadow) { shadow.effectDistance = {2, 3}; });
        if (text.outline)
            object.Add<Outline>([](Outline& outline) { outline.effectDistance = {4, 4}; });
    }
    // The root is set before the component starts, because the capture reads the layout from there
    // in the step below.
    auto& capture =
        SceneObject::Create("Capture").Add<CanvasCatcher>([&](CanvasCatcher& catcher) { catcher.CanvasRoot = &card; });
    auto& builder = SceneObject::Create("Builder").Add<CanvasToWidgetBuilder>(
        [&](CanvasToWidgetBuilder& added) { added.uData = &capture; });
    auto& converter = SceneObject::Create("Converter").Add<CanvasConverter>([&](CanvasConverter& added) {
        added.CanvasRoot = &card;
    });
    // One step is enough for all three: the capture records, the builder rebuilds from the record
    // and the converter makes its copy.
    engine.Step(0.02);
    // A callback runs before anything of its build is made.
    auto& early = SceneObject::Create("Early").Add<CanvasToWidgetBuilder>(
        [&](CanvasToWidgetBuilder& added) { added.uData = &capture; });
    // Stays empty if the callback does not run, and then differs from 0 below. A plain number
    // starting at 0 could not tell the two cases apart.
    std::optional<std::size_t> madeAtCallback;
    // Build works at once when called by hand, without a step, since the capture it reads has been
    // filled already. The three widgets are the card and its two labels.
    early.Build([&] { madeAtCallback = early.uiwidgets.size(); });
    EXPECT_EQ(madeAtCallback, 0u);
    EXPECT_EQ(early.uiwidgets.size(), 3u);

    // The card has no text, so its entry is 0. Every list has an entry for every element, which
    // keeps the indices in step.
    EXPECT_THAT(capture.fontSize, testing::ElementsAre(0, 60, 61));
    EXPECT_THAT(capture.isTextShadow, testing::ElementsAre(false, true, false)) << "an outline wins";
    EXPECT_THAT(capture.isTextOutline, testing::ElementsAre(false, false, true));
    EXPECT_EQ(capture.effectDistance[1], Vec3(2, 3, 0));
    EXPECT_EQ(capture.effectDistance[2], Vec3(4, 4, 0));
    const auto label = [](CanvasToWidgetBase& made, int index) -> TextWidget& {
        return dynamic_cast<TextWidget&>(*made.uiwidgets[static_cast<std::size_t>(index)]);
    };
    EXPECT_EQ(label(builder, 1).LineSpacing(), 0);
    // Size 60 itself still counts as small, and only 61 gets the extra pixel.
    EXPECT_EQ(label(builder, 2).LineSpacing(), 1);
    EXPECT_EQ(label(builder, 1).Effect(), TextEffect::Shadow);
    // The y of the distance changes its sign on the way into the rebuild, from 3 to -3. The
    // capture above still holds the value as it was set.
    EXPECT_EQ(label(builder, 1).EffectDistance(), Vec2(2, -3));
    EXPECT_EQ(label(builder, 2).Effect(), TextEffect::Outline8);
    for (int i : {1, 2})
        EXPECT_EQ(label(converter, i).LineSpacing(), -30);
    EXPECT_EQ(label(converter, 1).Effect(), TextEffect::Rim) << "shadows are dropped";
    EXPECT_EQ(label(converter, 2).Effect(), TextEffect::Outline8);
    EXPECT_FALSE(builder.instCanvasToWidget->Object().IsActiveSelf()) << "a build stays hidden";
}

TEST_F(UiEffectsTest, AnUpperCaseSChoosesTheSkinAtlasBeforeAU) {
    // The table below takes the addresses of members of AssetsManager::inst, so the manager has to
    // exist before the loop begins.
    SceneObject::Create("Assets").Add<AssetsManager>();
    // The first name holds both letters and the S decides. The last holds them only in lower case
    // and gets no atlas, so the comparison heeds the case.
    for (const auto& [name, atlas] : {std::pair("S_U_icon", &AssetsManager::inst->respawnSkinAltas),
                                      {"U_icon", &AssetsManager::inst->gamePlayAltas},
                                      {"icon_su", nullptr}})
        EXPECT_EQ(CanvasToWidgetBase::getAltas(name), atlas) << name;
}

} // namespace
} // namespace Vyperon
