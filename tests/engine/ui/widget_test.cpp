/*
 * Drives widgets, text, layouts and input through a running engine and checks what a player would
 * get: canvas positions, painted pixels and the events that reach components. Tests on the shared
 * fixture show a QML layout or create objects on the canvas, act through Ui or on the object
 * itself, let engine time pass with Step, Run or Ui::Settle, and then read the state back. Some
 * input state lasts a single frame, so the place of a step between an act and its check is part of
 * the test.
 */
#include "engine/render/texture.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/qt/stage.h"
#include "engine/ui/qt/widget_item.h"
#include "engine/ui/ui_host.h"
#include "tests/support/layout_test.h"

#include <QPainter>
#include <QQuickPaintedItem>

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each pointer event down as a word and the pointer's id, "down0" for the mouse or "down1"
// for finger 1, so one list shows both what arrived and in which order.
struct PointerLog : Component, IPointerHandler {
    Handle<Widget> Partner;
    // Listing Partner here lets a layout set it by name, as ShowTwoPads does with "#Right".
    VY_FIELDS(Partner)
    std::vector<std::string> events;

    void Note(const char* what, const PointerEvent& event) { events.push_back(what + std::to_string(event.PointerId)); }
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
    void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y;
    // When 1280 window pixels show 1920 canvas units, one pixel is 1.5 units, so a place may be
    // off by one pixel on each axis.
    return std::abs(arg.x - x) <= 1.5f && std::abs(arg.y - y) <= 1.5f;
}

class WidgetTest : public LayoutTest {
protected:
    // Layouts refer to the component by this string, so it has to be registered before the first
    // Show.
    WidgetTest() { engine.Components().Add<PointerLog>("PointerLog"); }

    // A white label on black, at its own size.
    TextWidget& AddLabel(std::string_view text) {
        auto& label = SceneObject::Create("Label", &canvas).Add<TextWidget>();
        label.SetText(text);
        label.SetFontSize(kLetterSize);
        label.SetColor(kWhite);
        // Gives the label a frame with its new text and size before a caller measures or paints
        // it.
        engine.Step(0.02);
        return label;
    }
    // Runs the item's own paint routine on an image, without the window, so coordinates are the
    // item's own with y pointing down. The cast throws std::bad_cast if the label's content is not
    // a painted item.
    static QImage Paint(TextWidget& label) {
        auto& item = dynamic_cast<QQuickPaintedItem&>(label.Item().Content());
        QImage picture(static_cast<int>(item.width()), static_cast<int>(item.height()), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the colour checks need a background that is
        // neither white nor red.
        picture.fill(Qt::black);
        QPainter painter(&picture);
        item.paint(&painter);
        return picture;
    }
    // Where in a picture pixels of the colour lie: their columns and rows, first and last.
    static QRect Extent(const QImage& picture, const std::function<bool(QColor)>& isOf) {
        // Starts as a null rectangle, which the first matching pixel replaces. With no match it
        // stays empty, which is how a test sees that a colour is absent.
        QRect extent;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (isOf(picture.pixelColor(x, y)))
                    extent |= QRect(x, y, 1, 1);
        return extent;
    }
    // The tight limits leave out edge pixels that blend into the background, so an extent can be
    // about a pixel smaller than the drawn shape.
    static bool IsWhite(QColor pixel) { return pixel.red() > 240 && pixel.green() > 240 && pixel.blue() > 240; }
    static bool IsRed(QColor pixel) { return pixel.red() > 200 && pixel.green() < 40 && pixel.blue() < 40; }

    static constexpr int kLetterSize = 80;

    // Turns a place on the screen into canvas units, with the origin in the middle and y pointing
    // up: on a stage of 1920 by 1080 the top right corner is (960, 540).
    static Vec2 OnCanvas(std::string_view query) { return Canvas::FromScreen(Ui::PlaceOf(query)); }

    // The pads are 400 units wide with a gap of 400 between them. Left refers to Right before
    // Right is declared, so the reference must also find objects further down the layout.
    void ShowTwoPads() {
        Show(R"(Item {
            Item { width: 400; height: 400; Scene.name: "Left"; Scene.components: [{ type: "PointerLog", Partner: "#Right" }] }
            Item { x: 800; width: 400; height: 400; Scene.name: "Right"; Scene.components: [{ type: "PointerLog" }] }
        })");
    }
};

TEST_F(WidgetTest, AnchorsHoldWhileTheWindowIsResized) {
    SceneObject& corner = InstantiateJson(R"({"name": "Corner", "position": [-20, -10, 0], "components": [
        {"type": "ImageWidget", "Sprite": "ui_glow", "AnchorMin": [1, 1], "AnchorMax": [1, 1], "Pivot": [1, 1],
         "SizeDelta": [200, 100]}]})",
                                          "test", &canvas);
    // Anchor and pivot are both the top right corner. From (960, 540) the position leads to (940,
    // 530), and half of 200 by 100 leads on to the centre at (840, 480).
    EXPECT_THAT(OnCanvas("Corner"), IsNear(960 - 120, 540 - 60));

    // At 4:3 the stage keeps its 1920 units of width and grows to 1440 in height. The top edge
    // moves from 540 to 720 and takes the widget along, while its anchored position stays the
    // same.
    UiHost::Resize({960, 720});
    EXPECT_THAT(Canvas::StageSize(), IsNear(1920, 1440));
    EXPECT_THAT(OnCanvas("Corner"), IsNear(960 - 120, 720 - 60));
    EXPECT_THAT(corner.Get<Widget>()->AnchoredPosition(), IsNear(-20, -10));

    corner.Get<Widget>()->SetAnchoredPosition({-220, -10});
    corner.SetLocalEulerAngles({0, 0, 90});
    corner.SetLocalScale({2, 1, 1});
    // The pivot is now at (960 - 220, 720 - 10) = (740, 710). The centre lies (-100, -50) from it,
    // scaling makes that (-200, -50), and the quarter turn makes it (50, -200). Turning before
    // scaling would give (100, -100) instead.
    EXPECT_THAT(OnCanvas("Corner"), IsNear(740 + 50, 710 - 200));
    // Other tests count on the wide stage: the pad's height of -340 further down assumes 1080
    // units.
    UiHost::Resize({1280, 720});
}

TEST_F(WidgetTest, ALabelDrawsItsShadowOrEightWayOutlineAtTheirDistance) {
    TextWidget& label = AddLabel("I");
    const QRect letter = Extent(Paint(label), IsWhite);
    ASSERT_FALSE(letter.isEmpty());
    EXPECT_TRUE(Extent(Paint(label), IsRed).isEmpty()) << "the theme's rim is dark";

    label.SetEffect(TextEffect::Shadow, {12, 9}, {1, 0, 0, 1});
    EXPECT_EQ(label.Effect(), TextEffect::Shadow);
    EXPECT_EQ(label.EffectDistance(), Vec2(12, 9));
    QImage picture = Paint(label);
    // Only right of and below the letter, as far as the distance.
    const QRect shadow = Extent(picture, IsRed), shown = Extent(picture, IsWhite);
    // The shadow is the letter moved by the distance with the white letter painted over it, so red
    // sticks out by 12 columns and 9 rows. The 1.5 allows for blended edges.
    EXPECT_NEAR(shadow.right() - shown.right(), 12, 1.5);
    EXPECT_NEAR(shadow.bottom() - shown.bottom(), 9, 1.5);
    EXPECT_GE(shadow.left(), shown.left());
    EXPECT_GE(shadow.top(), shown.top());

    label.SetEffect(TextEffect::Outline8, {7, 5}, {1, 0, 0, 1});
    picture = Paint(label);
    const QRect outline = Extent(picture, IsRed), inside = Extent(picture, IsWhite);
    // The distance holds for each axis on both sides: 7 to the left and right, 5 above and below.
    EXPECT_NEAR(inside.left() - outline.left(), 7, 1.5);
    EXPECT_NEAR(outline.right() - inside.right(), 7, 1.5);
    EXPECT_NEAR(inside.top() - outline.top(), 5, 1.5);
    EXPECT_NEAR(outline.bottom() - inside.bottom(), 5, 1.5);
    // The copies between the corners close the ring: red straight above the middle of the letter.
    EXPECT_TRUE(IsRed(picture.pixelColor(inside.center().x(), inside.top() - 3)));
}

TEST_F(WidgetTest, ALabelsGradientRunsTopToBottomTimesItsColourAndLinesTakeTheirSpacing) {
    TextWidget& label = AddLabel("I");
    label.SetGradient(true, {1, 0, 0, 1}, {0, 0, 1, 1});
    EXPECT_TRUE(label.HasGradient());
    QImage picture = Paint(label);
    // Down the gradient red falls as blue rises, so their sum stays high over the whole letter,
    // where a check of one channel would lose an end.
    const auto isLetter = [](QColor pixel) { return pixel.red() + pixel.blue() > 200 && pixel.green() < 60; };
    const QRect letter = Extent(picture, isLetter);
    // Four pixels inside the letter keeps clear of its blended edge and is still near the
    // gradient's end.
    const QColor top = picture.pixelColor(letter.center().x(), letter.top() + 4);
    const QColor bottom = picture.pixelColor(letter.center().x(), letter.bottom() - 4);
    EXPECT_GT(top.red(), 3 * top.blue());
    EXPECT_GT(bottom.blue(), 3 * bottom.red());
    label.SetColor({0.5f, 0.5f, 0.5f, 1});
    // Uses the rectangle found earlier, because at half the colour red and blue add up to about
    // 128 and isLetter would match nothing.
    EXPECT_NEAR(Paint(label).pixelColor(letter.center().x(), letter.top() + 4).red(), top.red() / 2, 12);

    const float oneLine = label.Size().y;
    label.SetText("I\nI");
    engine.Step(0.02);
    const float twoLines = label.Size().y;
    EXPECT_GT(twoLines, 1.6f * oneLine) << "a line break starts a new line";
    label.SetLineSpacing(-30);
    engine.Step(0.02);
    // Two lines have one gap between them, so the spacing changes the height by 30 once.
    EXPECT_NEAR(label.Size().y, twoLines - 30, 1.5f);
}

TEST_F(WidgetTest, AnAdditivePictureAddsItsLightToWhatLiesBelow) {
    // Sixteen equal pixels make a plain 4 by 4 picture, so the colour in the middle does not
    // depend on how it is stretched. A picture added later lies above the earlier ones.
    const auto add = [&](std::string_view name, const Color& color) -> ImageWidget& {
        auto& image = SceneObject::Create(std::string(name), &canvas).Add<ImageWidget>();
        const std::vector<Color> pixels(16, color);
        image.SetTexture(Texture(4, 4, pixels));
        image.Set("fillMode", 0);
        image.SizeDelta = Vec2(400);
        return image;
    };
    add("Below", {0, 0, 0.8f, 1});
    ImageWidget& light = add("Light", {0.8f, 0, 0, 0.5f});
    // Steps the engine and syncs the items before grabbing, so a change made just before the call
    // shows in the pixel that is read.
    const auto middle = [&] {
        engine.Step(0.02);
        WidgetItem::SyncAll();
        return Stage::Get().Window().grabWindow().pixelColor(Stage::Get().Window().width() / 2,
                                                             Stage::Get().Window().height() / 2);
    };
    const QColor blended = middle();
    // The light's alpha is 0.5, so normal blending keeps half of the blue below it: 0.8 * 0.5 =
    // 0.4.
    EXPECT_NEAR(blended.blueF(), 0.4, 0.05) << "half covered";
    light.SetAdditive(true);
    EXPECT_TRUE(light.IsAdditive());
    const QColor added = middle();
    // Adding still weighs the light by its alpha, 0.8 * 0.5 = 0.4 of red, but takes nothing from
    // the blue.
    EXPECT_NEAR(added.redF(), 0.4, 0.05);
    EXPECT_NEAR(added.blueF(), 0.8, 0.05) << "nothing covered";
}

TEST(WindowSizeTest, AWindowThatTheScreenCannotHoldOpensAtTheLargestWideSizeThatFits) {
    struct Case {
        glm::ivec2 wanted, room, opened;
    };
    // A wanted size that fits is kept, even at 4:3 or when it fills the room exactly. Otherwise
    // the result is the largest whole multiple of 16 by 9: 700 rows hold 77 nines, so 1366 by 700
    // gives 1232 by 693.
    for (const auto& [wanted, room, opened] : {
             Case{{1280, 720}, {1920, 1050}, {1280, 720}},
             Case{{1280, 720}, {1280, 720}, {1280, 720}},
             Case{{1280, 720}, {1024, 768}, {1024, 576}},
             Case{{1280, 720}, {1024, 740}, {1024, 576}},
             Case{{1280, 720}, {1366, 700}, {1232, 693}},
             Case{{1920, 1080}, {800, 600}, {800, 450}},
             Case{{960, 720}, {1024, 740}, {960, 720}},
         })
        EXPECT_EQ(UiHost::FitWindowSize(wanted, room), opened) << room.x << "x" << room.y;
}

TEST_F(WidgetTest, MarkedItemsBecomeObjectsThatCodeMovesAndHides) {
    Layout& layout = Show(R"(Item {
        id: root
        property bool lit: true
        property int extras: 0
        Item {
            anchors { left: parent.left; bottom: parent.bottom }
            width: 600; height: 400
            Scene.name: "Pad"
            Item { anchors.fill: parent; Heading { anchors.centerIn: parent; text: "A"; Scene.name: "Knob"; Scene.active: root.lit } }
            Repeater { model: root.extras; Item { Scene.name: "Extra" + index } }
        }
    })");
    SceneObject& pad = *layout.Object().Find("Pad");
    SceneObject& knob = *pad.Find("Knob");
    // The pad sits in the bottom left corner and its position is its centre: -960 + 300 and -540 +
    // 200.
    EXPECT_THAT(pad.LocalPosition(), IsNear(-660, -340));
    EXPECT_THAT(knob.LocalPosition(), IsNear(0, 0));

    knob.SetLocalPosition({50, 80, 0});
    knob.Get<TextWidget>()->SetText("Wider");
    // The offset counts from the pad's centre: -660 + 50 and -340 + 80. It holds although the
    // layout centres the heading and the new text changes its width.
    EXPECT_THAT(OnCanvas("=Wider"), IsNear(-610, -260));

    layout.Set("lit", false);
    EXPECT_FALSE(knob.IsActiveSelf());
    EXPECT_FALSE(Ui::IsShown("Knob"));
    // Code has the last word: the knob shows again while lit is still false.
    knob.SetActive(true);
    EXPECT_TRUE(Ui::IsShown("Knob"));

    layout.Set("extras", 2);
    Ui::Settle();
    // The knob and two repeated items. The unmarked item around the knob does not count as a
    // child.
    EXPECT_EQ(pad.ChildCount(), 3);
    layout.Set("extras", 0);
    Ui::Settle();
    EXPECT_EQ(pad.ChildCount(), 1);
}

TEST_F(WidgetTest, LaterSiblingsCoverEarlierOnesUnlessTheirGroupLetsTouchesPass) {
    Show("Item { Button { id: below; anchors.centerIn: parent } }");
    // Shown second, this layout lies above the first one until its place among the siblings
    // changes.
    SceneObject& cover = Show("Item { Blocker {} }").Object();
    EXPECT_FALSE(Ui::IsReachable("below"));
    cover.SetAsFirstSibling();
    EXPECT_TRUE(Ui::IsReachable("below"));
    cover.SetAsLastSibling();
    cover.Add<CanvasGroup>().SetBlocksHits(false);
    EXPECT_TRUE(Ui::IsReachable("below"));
}

TEST_F(WidgetTest, AHeadingBreaksBetweenWordsUpToItsLineCount) {
    Layout& layout = Show(R"(Column {
        property real fitting: fits.height
        property real broken: twoWords.height
        property real capped: manyWords.height
        property real single: oneLine.height
        Heading { id: fits; width: 200; size: 30; maximumLineCount: 2; text: "Jingle Bell" }
        Heading { id: twoWords; width: 200; size: 30; maximumLineCount: 2; text: "Breeze Pinwheel" }
        Heading { id: manyWords; width: 200; size: 30; maximumLineCount: 2; text: "Breeze Pinwheel Comet Rocket Lucky Clover" }
        Heading { id: oneLine; width: 200; size: 30; text: "Breeze Pinwheel" }
    })");
    // Solves height = size * (1.45 + 1.1 * (lines - 1)) for the lines. At size 30 one line is 43.5
    // high and two are 76.5.
    const auto lines = [&](const char* name) { return (layout.Get(name).As<double>() / 30 - 1.45) / 1.1 + 1; };
    EXPECT_NEAR(lines("fitting"), 1, 0.05);
    EXPECT_NEAR(lines("broken"), 2, 0.05);
    EXPECT_NEAR(lines("capped"), 2, 0.05) << "the last line elides";
    EXPECT_NEAR(lines("single"), 1, 0.05) << "a one-line heading shrinks instead";
}

TEST_F(WidgetTest, TriggersOpenAndCloseAWindowOnTheEnginesClock) {
    Layout& layout = Show(R"(Popup {
        id: popup
        property int opened: 0
        property bool rang: false
        onStateChanged: opened += state === "Open"
        Timer { interval: 60000; running: true; onTriggered: popup.rang = true }
    })");
    EXPECT_FALSE(Ui::IsShown("close"));
    layout.SetTrigger("Open");
    layout.SetTrigger("Open");
    Ui::Settle();
    // QML signals a state only when it changes, so a count of 2 means the second trigger left
    // "Open" and entered it again.
    EXPECT_EQ(layout.Get("opened").As<int>(), 2);
    EXPECT_TRUE(Ui::IsReachable("close"));

    layout.SetTrigger("Close");
    // Checked before Settle, while the window is still closing.
    EXPECT_FALSE(Ui::IsReachable("close")) << "a fading window takes no input";
    Ui::Settle();
    EXPECT_FALSE(Ui::IsShown("close"));

    // The timer's 60000 milliseconds pass in engine time, so the test does not wait a real minute.
    engine.Run(58);
    EXPECT_FALSE(layout.Get("rang").As<bool>());
    engine.Run(2);
    EXPECT_TRUE(layout.Get("rang").As<bool>());
}

TEST_F(WidgetTest, TheMouseIsTouchZeroAndHoversOnlyWhileHeld) {
    ShowTwoPads();
    auto &left = Marked<PointerLog>("Left"), &right = Marked<PointerLog>("Right");
    EXPECT_EQ(&left.Partner->Object(), &right.Object());
    const Vec2 onLeft = Ui::PlaceOf("Left"), onRight = Ui::PlaceOf("Right");
    // No button is down yet, so moving over a pad brings no enter event.
    Ui::MoveTo(onRight);
    EXPECT_THAT(right.events, IsEmpty());

    Ui::Press(onLeft);
    EXPECT_TRUE(Input::PointerPressed());
    engine.Step(0.02);
    Ui::MoveTo(onRight);
    // The press counts for its own frame only, and the step has ended that frame.
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_EQ(Input::Touches().at(0).Position, onRight);
    Ui::Release(onRight);
    engine.Step(0.02);
    // The pressed pad keeps the pointer: drag and up still reach Left while the mouse is over
    // Right. There is no click, because the release is not on the pad that was pressed.
    EXPECT_THAT(left.events, ElementsAre("enter0", "down0", "exit0", "drag0", "up0"));
    EXPECT_THAT(right.events, ElementsAre("enter0", "exit0"));
    EXPECT_THAT(Input::Touches(), IsEmpty());

    right.events.clear();
    Ui::ClickAt(onRight);
    EXPECT_THAT(right.events, ElementsAre("enter0", "down0", "up0", "click0", "exit0"));
}

TEST_F(WidgetTest, TwoFingersWorkTwoWidgets) {
    ShowTwoPads();
    const Vec2 onLeft = Ui::PlaceOf("Left");
    Ui::PressFinger(1, onLeft);
    Ui::PressFinger(2, Ui::PlaceOf("Right"));
    EXPECT_EQ(Input::Touches().size(), 2u);
    // The finger stays on the pad, so the drag comes without an exit and lifting it still makes a
    // click.
    Ui::MoveFinger(1, onLeft + Vec2(30, 0));
    Ui::LiftFinger(2);
    Ui::LiftFinger(1);
    engine.Step(0.02);
    EXPECT_THAT(Marked<PointerLog>("Left").events, ElementsAre("enter1", "down1", "drag1", "up1", "click1", "exit1"));
    EXPECT_THAT(Marked<PointerLog>("Right").events, ElementsAre("enter2", "down2", "up2", "click2", "exit2"));
}

TEST_F(WidgetTest, KeysAreSeenExceptWhileTyping) {
    Show("Item { TextField { id: field } }");
    Ui::SetKey("Space", true);
    EXPECT_TRUE(Input::KeyPressed("Space"));
    engine.Step(0.02);
    EXPECT_TRUE(Input::KeyHeld("Space") && !Input::KeyPressed("Space"));
    Ui::SetKey("Space", false);
    EXPECT_TRUE(Input::KeyReleased("Space"));

    // The click puts the cursor in the field, which from then on keeps key presses from the game's
    // input.
    Ui::Click("field");
    Ui::SetKey("A", true);
    EXPECT_FALSE(Input::KeyHeld("A"));
}

TEST_F(WidgetTest, MarkedControlsReportThePlayersChanges) {
    Show(R"(Column {
        Slider { Scene.name: "Volume" }
        Dropdown { Scene.name: "Topic" }
    })");
    std::vector<float> values;
    Marked<SliderWidget>("Volume").OnValueChanged.Add(&listener, [&](float value) { values.push_back(value); });
    Ui::Click("Volume");
    // A click lands in the middle of the slider, so one change to about 0.5 is reported.
    EXPECT_THAT(values, ElementsAre(testing::FloatNear(0.5f, 0.01f)));

    Marked<DropdownWidget>("Topic").SetOptions({"Bug", "Idea"});
    Ui::Click("Topic");
    Ui::Click("=Idea");
    EXPECT_EQ(Marked<DropdownWidget>("Topic").Value(), 1);
    // Picking an entry closes the list, so the other option is gone from view.
    EXPECT_FALSE(Ui::IsShown("=Bug"));
}

TEST_F(WidgetTest, ASkeletonPlaysItsQueueAndReportsEachEnd) {
    // The parentheses make the braces an object literal; without them QML would read a block of
    // statements.
    Show(R"(Item { Skeleton { clips: ({ idle: 2, wave: 1 }); animation: "idle"; Scene.name: "Hero" } })");
    auto& hero = Marked<SkeletalGraphic>("Hero");
    int ends = 0;
    hero.OnComplete.Add(&listener, [&] { ++ends; });
    hero.SetAnimation("wave", false);
    hero.AddAnimation("idle", true);
    engine.Run(0.9);
    EXPECT_EQ(hero.CurrentAnimation(), "wave");
    // Now at 5.3 seconds: wave ended at 1, and the looping idle of 2 seconds ended at 3 and 5,
    // which makes three ends. The idle that wave cut short reports none.
    engine.Run(4.4);
    EXPECT_EQ(hero.CurrentAnimation(), "idle");
    EXPECT_EQ(ends, 3);
    EXPECT_THROW(hero.SetAnimation("fly", false), std::runtime_error);
}

} // namespace
} // namespace Vyperon
