/*
 * Tests the small components that layouts attach to their items for lists, buttons, tweens,
 * characters and shapes. Most tests show a short inline layout, look up its parts by their
 * Scene.name and then click, change properties or let time pass. The last two build their scene
 * objects directly, without a layout. The fixture sets the game up on the engine before any of
 * this, and time moves only when a test runs the engine or settles the interface.
 */
#include "app/set_up.h"
#include "tests/support/layout_test.h"
#include "ui/framework/helpers/animation_helpers.h"
#include "ui/framework/helpers/canvas_tween.h"
#include "ui/framework/helpers/info_window.h"
#include "ui/framework/helpers/layout_controls.h"
#include "ui/framework/helpers/polygon_image.h"
#include "ui/framework/helpers/skeletal_helpers.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;

class HelpersTest : public LayoutTest {
protected:
    HelpersTest() { SetUpGame(engine); }
};

TEST_F(HelpersTest, ListControlsFollowTheirChildren) {
    Layout& layout = Show(R"(Item {
        id: root
        property int count: 7
        Item {
            Scene.name: "List"
            Scene.components: [
                { type: "GridControl", Pos_Basic: [0, 5], Spacing_Basic: 10, Spacing_Progressive: 3 },
                { type: "SizeControl", Size_Basic: 1, Size_Progressive: 0.5 },
                { type: "FrameSizeControl", BasicSize: 100, ChildSize: 10, NumsOfChildSize: 3, AtLeastHaveChildAffectFrame: 2 },
                { type: "FrameSizeCkeck", OneRange: 100, AtLeastHaveChildAffectFrame: 3, NowScrollType: "Vertical" }]
            Repeater { model: root.count; Item { Scene.name: "Row" + index } }
        }
    })");
    auto& list = Marked<Widget>("List");
    // Row3 has index 3: it starts from 5, adds three basic steps of 10, and the progressive
    // spacing adds the other 36.
    EXPECT_FLOAT_EQ(Marked<Widget>("Row3").AnchoredPosition().y, 5 + 30 + 36);
    // The basic size 1 plus two progressive steps of 0.5 gives 2. The depth keeps its scale of 1.
    EXPECT_EQ(Marked<Widget>("Row2").Object().LocalScale(), Vec3(2, 2, 1));
    // Seven children at three to a group make three groups, so the frame is 100 + 3 * 10.
    EXPECT_EQ(list.Size().x, 130);

    using Arrow = FrameSizeCkeck::EArrow;
    // With a range of 100, anything under half a range from the start counts as the start and
    // offers only Down. At 450 both ways are still open, and from 451 on it is the end and only Up
    // is left.
    for (const auto& [y, arrow] : {std::pair(49, Arrow::Down), {450, Arrow::UpAndDown}, {451, Arrow::Up}}) {
        list.SetAnchoredPosition({0, y});
        EXPECT_EQ(Marked<FrameSizeCkeck>("List").Check(), arrow) << y;
    }
    // Two children are too few for either component: the frame goes back to its basic 100 and the
    // arrow to None. NowArrow is read without calling Check, so the change of children alone must
    // update it.
    layout.Set("count", 2);
    Ui::Settle();
    EXPECT_EQ(list.Size().x, 100);
    EXPECT_EQ(Marked<FrameSizeCkeck>("List").NowArrow, Arrow::None);
}

TEST_F(HelpersTest, ANamePlateCountsLatinLettersAsNarrow) {
    Show(R"(Item { Item {
        Scene.name: "Plate"
        Scene.components: [{ type: "ImageNameSetter", Text_Target: "Name", Length_OneFont: 10 }]
        Label { text: "a1蛇 "; Scene.name: "Name" }
    } })");
    // Four full-width characters at 10 each would take 40, so the narrow ones bring the plate down
    // to 34.
    EXPECT_FLOAT_EQ(Marked<Widget>("Plate").Size().x, 34);
}

TEST_F(HelpersTest, AGuardedButtonDeliversOneTapInEachInterval) {
    Show(R"(Item { Button {
        Scene.name: "Buy"
        Scene.components: [{ type: "ButtonTouchControl", IsLimitRepeatedClick: true, TimeInterval: 1 },
                           { type: "ButtonPerformance", IsUsePerformance1: true,
                             TweenSizeDatas: [{ TargetSize: [2, 2, 1] }, { TargetSize: [1, 1, 1] }] }]
    } })");
    int taps = 0;
    auto& button = Marked<ButtonWidget>("Buy");
    button.OnClick.Add(&listener, [&] { ++taps; });
    // The clicks fall at 0, 0.6 and 1.2 seconds. The second comes within one second of the first
    // and is swallowed, and the third counts again.
    for (int i = 0; i < 3; ++i, engine.Run(0.6))
        Ui::Click("Buy");
    EXPECT_EQ(taps, 2);

    // Lets the interval and the size change of the last click run out, so that the press below
    // starts from rest.
    engine.Run(1);
    // The button is pressed and not released, so it stays at the first size of its list, 2, and
    // does not go on to the second.
    Ui::Press(Ui::PlaceOf("Buy"));
    engine.Run(0.1);
    EXPECT_EQ(button.Object().LocalScale().x, 2);
}

TEST_F(HelpersTest, IncompleteDataIsLoggedOnceAndSkipped) {
    Show(R"(Item { Item {
        Scene.name: "Broken"
        Scene.components: [{ type: "FrameSizeControl", NumsOfChildSize: 0 }, { type: "ImageNameSetter" },
            { type: "DropdownControl" }, { type: "ButtonTouchControl" }, { type: "Canvas_TweenBehavior" },
            { type: "UI_Fx_Behavior" }, { type: "AnimatorControlTheme", IsUse_RandomPlay: true }, { type: "ImageUser" },
            { type: "J_Canvas_Tween", TweenAlphaDatas: [{}], TweenMoveDatas: [{}] }, { type: "UIInfoWindowUser" },
            { type: "PolygonImageUser" }, { type: "SkeletalBehavior" }]
    } })");
    // Calls on components without usable data must return quietly, without throwing or warning
    // again.
    Marked<PolygonImageUser>("Broken").TweenWeights({}, true);
    Marked<SkeletalBehavior>("Broken").Use();
    Marked<UI_Fx_Behavior>("Broken").ReStart();
    Ui::Settle();
    // One warning for each of the twelve components in the layout; the calls and the frames after
    // them add none.
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 12u);
}

TEST_F(HelpersTest, ThePressThatClosesTheInfoBoxDoesNotOpenItAgain) {
    InstantiateJson(R"({"components": [{"type": "Widget"}, {"type": "UIInfoWindow", "Text_Context": "Box"}],
                        "children": [{"name": "Box", "components": [{"type": "TextWidget", "Source": "InfoBox"}]}]})",
                    "test", &canvas);
    Show(R"(Item { RoundButton {
        x: 1700; y: 100
        Scene.name: "Info"
        Scene.components: [{ type: "UIInfoWindowUser", Context: "Some help" }]
    } })");
    const Vec2 button = Ui::PlaceOf("Info");
    // Held for 0.2 seconds, the press closes the box in frames that run before the release. The
    // release still lands on the button and must not open the box again. With no hold, both fall
    // into the same frame.
    for (const double heldSeconds : {0.0, 0.2}) {
        for (const bool shown : {true, false}) {
            Ui::Press(button);
            engine.Run(heldSeconds);
            Ui::Release(button);
            Ui::Settle();
            ASSERT_EQ(Ui::IsShown("Box"), shown) << heldSeconds;
        }
    }
    Ui::ClickAt(button);
    // The button stands near the right edge of the stage, so there would be little room on its
    // other side.
    EXPECT_TRUE(glm::all(glm::lessThan(Ui::PlaceOf("Box"), button))) << "it opens to the left and downward";
    // A click anywhere else closes the box as well.
    Ui::ClickAt({10, 10});
    EXPECT_FALSE(Ui::IsShown("Box"));
}

TEST_F(HelpersTest, OnlyOneSpriteProviderKeepsItsPictureForAnEmptyName) {
    Layout& layout = Show(R"(Item {
        id: root
        property string name: "ui_glow"
        Repeater {
            model: ["ImageUser", "ImageTypeUser"]
            Picture { property string icon: root.name; Scene.name: modelData; Scene.components: [{ type: modelData, Data: "icon" }] }
        }
    })");
    EXPECT_EQ(Marked<ImageWidget>("ImageUser").Sprite(), "ui_glow");
    // Both pictures read their sprite name from the property that Data names, and that is bound to
    // the root's name. Only ImageUser passes the empty name on and clears its picture. The change
    // arrives at once, without settling.
    layout.Set("name", "");
    EXPECT_EQ(Marked<ImageWidget>("ImageUser").Sprite(), "");
    EXPECT_EQ(Marked<ImageWidget>("ImageTypeUser").Sprite(), "ui_glow");
}

TEST_F(HelpersTest, ACanvasTweenMovesFadesCountsAndRingsItsTimer) {
    Show(R"(Item { Label {
        anchors.centerIn: parent
        Scene.name: "Notice"
        Scene.components: [{ type: "CanvasGroup" }, { type: "J_Canvas_Tween",
            TweenMoveDatas: [{ RectTarget: ".", IsStartPos: true, StartPos: [0, 100, 0], MovePosXY: [0, 300, 0], ShowTime: 4, Curve: [] }],
            TweenAlphaDatas: [{ GroupTarget: ".", EndAlpha: 0.2, ShowTime: 4 }],
            TweenTextDatas: [{ Text: ".", StartString: "+", EndString: "!", EndValue: 100, DelayTime: 1, ShowTime: 2 }],
            IsUseTimerEvent: true, TimerEvent_Time: 5, TimerEvent: [{ Target: ".", Command: "SetActive", Argument: false }] }]
    } })");
    auto& notice = Marked<TextWidget>("Notice");
    engine.Run(0.5);
    // The text tween still waits out its delay of one second, but the start value already stands
    // between its two strings.
    EXPECT_EQ(notice.Text(), "+0!");
    engine.Run(1.48);
    // At 1.98 of 4 seconds the straight curve is about halfway: from 100 to 300 gives 200, and an
    // alpha from 1 to 0.2 gives 0.6.
    EXPECT_NEAR(notice.AnchoredPosition().y, 200, 2);
    EXPECT_NEAR(Marked<CanvasGroup>("Notice").Alpha(), 0.6f, 0.01f);
    engine.Run(2);
    // At 3.98 seconds the count, which began at 1 and took 2, has reached its end value.
    EXPECT_EQ(Ui::TextOf("Notice"), "+100!");
    engine.Run(1.1);
    // The timer fires at 5 seconds and switches the object off through its own command.
    EXPECT_FALSE(notice.Object().IsActive());
}

TEST_F(HelpersTest, ACharacterAnswersAndReturnsWhileItsBubbleKeepsTime) {
    Show(R"(Item {
        SnakeCharacter {
            id: keeper
            Scene.name: "Keeper"
            Scene.components: [{ type: "SkeletalCharacterUser", IsLoop: true }, { type: "SkeletalBehavior", Touch_AnimName: "Cheer" }]
            Tappable { id: belly; anchors.fill: parent; onClicked: keeper.Scene.call("Use") }
        }
        SpeechBubble {
            x: 600
            Scene.name: "Bubble"
            Scene.components: [{ type: "SkeletalDialogUser", Text_Content: ".", ShowTime: 2,
                Event_Use: [{ Target: ".", Command: "SetTrigger", Argument: "Open" }],
                Event_UnUse: [{ Target: ".", Command: "SetTrigger", Argument: "Close" }] }]
        }
    })");
    auto& keeper = Marked<SkeletalGraphic>("Keeper");
    // The first name is played now and the second is what the character returns to afterwards.
    Marked<SkeletalCharacterUser>("Keeper").Use("Talk", "Sleep");
    Marked<SkeletalDialogUser>("Bubble").Use("Hello");
    engine.Run(1.5);
    EXPECT_EQ(keeper.CurrentAnimation(), "Talk");
    // At 1.5 seconds this starts the bubble's two seconds anew. It now closes at 3.5 instead of 2,
    // so it is still up at the check at 3 seconds.
    Marked<SkeletalDialogUser>("Bubble").Use("Again");
    engine.Run(1.5);
    EXPECT_EQ(keeper.CurrentAnimation(), "Sleep");
    EXPECT_TRUE(Ui::IsShown("=Again"));

    // The tap reaches the character through the layout's Scene.call and plays its Touch_AnimName
    // over the resting animation.
    Ui::Click("belly");
    EXPECT_EQ(keeper.CurrentAnimation(), "Cheer");
    // This ends at 4.3 seconds, past the bubble's end at 3.5, and the character has gone back to
    // the animation it rested in before the tap.
    engine.Run(1.3);
    EXPECT_EQ(keeper.CurrentAnimation(), "Sleep");
    EXPECT_FALSE(Ui::IsShown("=Again"));
}

TEST_F(HelpersTest, ASeatShowsOnlyItsLatestEmoticonEvenWithinOneFrame) {
    SceneObject& seat = SceneObject::Create("Seat", &canvas).Add<Widget>().Object();
    auto& preview = canvas.Add<EmojiPreview>();
    // The three follow each other without a frame in between, so each has to take its
    // predecessor's place although none has been drawn yet.
    for (const char* name : {"U09001_Idle01", "U09002_Idle01", "U09003_Idle01"})
        preview.Use(name, seat, false);
    Ui::Settle();
    ASSERT_EQ(seat.ChildCount(), 1);
    EXPECT_EQ(seat.Child(0).Get<SkeletalGraphic>()->CurrentAnimation(), "U09003_Idle01");
}

TEST_F(HelpersTest, ThePolygonIsHitOnlyInsideItsShapeAndTweensSevenEdges) {
    auto& polygon = SceneObject::Create("Radar", &canvas).Add<PolygonImage>();
    polygon.SetSize({200, 400});
    auto& user = polygon.Object().Add<PolygonImageUser>();
    user.SetEdgeCount(3);
    // The radius is half the shorter side, 100. The lower left corner of the triangle is then at
    // -100 * cos 30° = -86.6 across and -100 * sin 30° = -50 down.
    EXPECT_LT(glm::distance(polygon.FillMesh().at(1).Position, Vec2(-86.6f, -50)), 0.1f);
    // Points on the outline count as inside, here the top corner and the middle of the bottom
    // edge.
    EXPECT_TRUE(polygon.Contains({0, 100}) && polygon.Contains({0, -50}));
    // (60, 60) lies within the widget's rectangle but outside the triangle, which is only about 23
    // wide to each side at that height.
    EXPECT_FALSE(polygon.Contains({0, -51}) || polygon.Contains({60, 60}));
    // Weights of zero flatten the shape, and two weights are too few for three corners. In both
    // cases not even the middle is hit.
    for (const std::vector<float>& flat : {std::vector<float>{0, 0, 0}, {1, 1}}) {
        user.SetWeights(flat);
        EXPECT_FALSE(polygon.Contains({0, 0}));
    }

    user.SetEdgeCount(8);
    user.MyData = {.StartHeight = 0.1f, .ShowTime = 1};
    // The tween starts at once from StartHeight, so the weights read 0.1 before any frame has run.
    // It moves the first seven, and the eighth keeps its 1 to the end.
    user.TweenWeights(std::vector(8, 0.5f), true);
    EXPECT_EQ(polygon.edgeWeights.Weights[6], 0.1f);
    engine.Run(1.1);
    EXPECT_THAT(polygon.edgeWeights.Weights, ElementsAre(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1));
}

} // namespace
} // namespace Vyperon
