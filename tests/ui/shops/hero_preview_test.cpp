/*
 * Tests the row of skin icons that slides under a finger or a tap, and the model preview that
 * shows a skin on its stand. In the icon tests the fixture plays the scroll view: it holds the
 * content's position, SkinIconLock moves it through callbacks, and SkinIconCarousel reads it to
 * size the icons and pick the middle one. The preview tests take their skins from the snake table,
 * so it must be loaded, or changed, before a skin is used.
 */
#include "app/component_types.h"
#include "engine/core/json.h"
#include "engine/render/animation.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_registry.h"
#include "foundation/tables/tables.h"
#include "ui/shops/hero_preview.h"
#include "ui/shops/skin_icon_carousel.h"

#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

// The distance from one icon to the next, in the units of the content's position.
constexpr float kStep = 260;

// A list of icons on a content that the test moves, as the scroll view would.
class CarouselTest : public EngineTest {
protected:
    explicit CarouselTest(int count = 5) : lock(SceneObject::Create("List").Add<SkinIconLock>()) {
        for (int i = 0; i < count; ++i)
            icons.push_back(std::make_shared<SkinIconSizeCorrection>());
        // The callbacks capture the fixture and read its members at each call, so a test can move
        // the content just by assigning position. An icon index out of range throws instead of
        // reading past the list.
        lock.Content = {.Count = [this] { return static_cast<int>(icons.size()); },
                        .Icon = [this](int i) -> SkinIconSizeCorrection& { return *icons.at(i); },
                        .Width = [this] { return carousel.ContentWidth(static_cast<int>(icons.size())); },
                        .Position = [this] { return position; },
                        .SetPosition = [this](Vec2 to) { position = to; },
                        .SetScrollable = [this](bool on) { isScrollable = on; }};
        // The spacing must be configured before a position is asked for. One step then sets the
        // sizes and the middle icon, so every test starts at rest on icon 0.
        carousel.Configure(kStep, 40, lock);
        position = lock.GetNowIconPos(0);
        carousel.Step(lock.Content);
    }

    // Steps the engine and the carousel together, as the window does each frame.
    double RunUntilRest(double maxSeconds = 5) {
        // The body runs at least once, so a move that was just requested gets a frame to begin.
        // The loop then lasts while a slide runs or a CheckPosMy call is pending, and maxSeconds
        // stops it if neither ends. Time is counted in steps of 0.02 s, which is why the tests
        // allow some tolerance.
        double seconds = 0;
        do {
            engine.Step(0.02);
            carousel.Step(lock.Content);
            seconds += 0.02;
        } while ((lock.IsSliding() || lock.HasCall("CheckPosMy")) && seconds < maxSeconds);
        return seconds;
    }

    int FullSizeIcons() const {
        // The comparison is exact, so an icon that is almost at full size does not count.
        return static_cast<int>(std::ranges::count_if(icons, [](const auto& icon) { return icon->Size == 1.f; }));
    }

    std::vector<std::shared_ptr<SkinIconSizeCorrection>> icons;
    SkinIconCarousel carousel;
    SkinIconLock& lock;
    Vec2 position;
    bool isScrollable = true;
};

// The hero-shop window waits until the middle icon is the one tapped, so a slide to any icon must end with that icon,
// and it alone, at full size.
TEST_F(CarouselTest, ATapSlidesEveryIconToTheMiddleInHalfASecond) {
    // The order covers long and short moves both ways: from 0 to 4 the content travels 1040 units,
    // from 1 to 2 just 260, and both must take the same time.
    for (const int index : {4, 0, 3, 1, 2, 4}) {
        lock.CancelUpdatePos();
        lock.NowIndex = index;
        lock.UpdatePos(true);
        // Scrolling is locked while the slide runs, so that a drag cannot fight it, and must be
        // released once it rests.
        EXPECT_FALSE(isScrollable);
        EXPECT_NEAR(RunUntilRest(), SkinIconLock::kTapSlideSeconds, 0.03);
        EXPECT_TRUE(isScrollable);
        EXPECT_EQ(carousel.Anchor.NowMidSkinIconIndex, index);
        EXPECT_EQ(FullSizeIcons(), 1) << index;
        EXPECT_NEAR(lock.Content.IconViewX(index), 0, 0.01);
        EXPECT_FLOAT_EQ(icons[index]->Y, 0);
    }
}

TEST_F(CarouselTest, LettingGoSnapsToTheNearestFullIconAtItsSpeed) {
    // Between icons 2 and 3, nearer 2: no icon is at full size, so the middle stays where it last was.
    lock.NowIndex = 1;
    // Puts the middle on icon 1 first, so that a later 1 means it was kept and a later 2 means it
    // was found anew.
    lock.UpdatePos(true);
    RunUntilRest();
    // Icon 2 is now 78 units off the middle and icon 3 is 182 off, too far for either to be at
    // full size.
    position = lock.GetNowIconPos(2) - Vec2(0.3f * kStep, 0);
    carousel.Step(lock.Content);
    EXPECT_EQ(FullSizeIcons(), 0);
    EXPECT_EQ(carousel.Anchor.NowMidSkinIconIndex, 1);
    // At 26 units off, icon 2 already counts as the middle, though the content is not yet centred
    // on it.
    position = lock.GetNowIconPos(2) - Vec2(0.1f * kStep, 0);
    carousel.Step(lock.Content);
    EXPECT_EQ(carousel.Anchor.NowMidSkinIconIndex, 2);

    lock.UseUpdatePos(carousel.Anchor);
    const double seconds = RunUntilRest();
    // The rest comes after the delay before the check plus the time to cover 26 units at the
    // correction speed; the tolerance takes up the rounding to whole steps.
    EXPECT_NEAR(seconds, lock.Time_CheckDelay + 0.1f * kStep / lock.Speed_Correction, 0.08);
    // The lock takes over the icon that the anchor found, replacing the 1 set at the start.
    EXPECT_EQ(lock.NowIndex, 2);
    EXPECT_NEAR(lock.Content.IconViewX(2), 0, 0.01);
    EXPECT_EQ(FullSizeIcons(), 1);
}

TEST_F(CarouselTest, TheSizeBandsHoldTheirEdges) {
    const SkinIconAnchor& anchor = carousel.Anchor;
    // The second argument is a size to hold. On the two middle edges it is ignored and the result
    // is 1, while half an AllowRange inside the right one, and at Pos_Right itself, it comes back
    // unchanged as 0.8 and 0.9.
    EXPECT_FLOAT_EQ(anchor.SizeAt(anchor.Pos_MidLeft, 0.8f), 1);
    EXPECT_FLOAT_EQ(anchor.SizeAt(anchor.Pos_MidRight, 0.8f), 1);
    EXPECT_FLOAT_EQ(anchor.SizeAt(anchor.Pos_MidRight - anchor.AllowRange / 2, 0.8f), 0.8f);
    EXPECT_FLOAT_EQ(anchor.SizeAt(anchor.Pos_Right, 0.9f), 0.9f);
    EXPECT_FLOAT_EQ(anchor.SizeAt(anchor.Pos_Right + anchor.AllowRange, 0.9f), SkinIconAnchor::kSmallest);
    EXPECT_FLOAT_EQ(anchor.SizeAt(anchor.Pos_Left - 1, 1), SkinIconAnchor::kSmallest);
    // Halfway between the left edges the size is 0.85, so it changes gradually there and does not
    // jump.
    EXPECT_NEAR(anchor.SizeAt((anchor.Pos_Left + anchor.Pos_MidLeft) / 2, 1), 0.85f, 1e-5);
    // Letting go at the first icon waits the longer boundary delay before the first look.
    lock.UseUpdatePos(carousel.Anchor);
    // The ordinary delay has just passed, so a call that is still pending proves that the first
    // icon waits longer.
    engine.Step(lock.Time_CheckDelay + 0.01);
    EXPECT_TRUE(lock.HasCall("CheckPosMy"));
}

class OneIconCarouselTest : public CarouselTest {
protected:
    OneIconCarouselTest() : CarouselTest(1) {}
};

TEST_F(OneIconCarouselTest, ASingleIconSitsInTheMiddleWithoutOffsets) {
    // With no neighbour to make room for, the icon gets no sideways shift.
    EXPECT_FLOAT_EQ(icons[0]->X, 0);
    EXPECT_EQ(carousel.Anchor.NowMidSkinIconIndex, 0);
    lock.UseUpdatePos(carousel.Anchor);
    RunUntilRest();
    EXPECT_EQ(FullSizeIcons(), 1);
}

class HeroPreviewTest : public EngineTest {
protected:
    // The preview member is built before this body runs, so making it needs no table; using a skin
    // does.
    HeroPreviewTest() { UserServer::Table.LoadShipped(); }

    static HeroPreview& MakePreview(ComponentRegistry& registry) {
        // The types must be registered first, because the template is turned into components by
        // their registered names.
        RegisterComponentTypes(registry);
        return *Instantiate(Template("HeroPreview")).Get<HeroPreview>();
    }

    HeroPreview& preview = MakePreview(engine.Components());
};

TEST_F(HeroPreviewTest, BuildsTheSkinOnItsStandAndAnswersATouch) {
    // Turns twice with a step between, so that the heading is clearly away from 0 and the reset
    // below can be seen.
    preview.UseRotate(90);
    engine.Step(0.5);
    preview.UseRotate(90);
    EXPECT_GT(preview.Heading(), 1);
    // The true asks for the heading to be reset, which the later call with false must leave alone.
    preview.Use("S007", true);
    EXPECT_NEAR(preview.Heading(), 0, 0.01);
    ASSERT_TRUE(preview.NowUseShowCase);
    ShowCaseControl& stand = *preview.NowUseShowCase;
    EXPECT_EQ(stand.NowUseID, "S007");
    EXPECT_EQ(stand.Object().GetAllInChildren<MeshRenderer>().size(), 14u) << "13 parts and the jaw";
    ASSERT_FALSE(stand.List_PosAnim.empty());
    Animation& head = *stand.List_PosAnim.front();
    EXPECT_TRUE(head.IsPlaying("Showcase_01"));

    // The touch plays at once and the idle waits behind it. The head follows with clips of its
    // own, Showcase_02 during the touch and Showcase_01 in the idle.
    preview.UseAnimCrossFadeQueued(HeroPreview::EAnimName::Touch_01, HeroPreview::EAnimName::Idle_01);
    EXPECT_TRUE(stand.OverallAnim->IsPlaying("Touch_01"));
    EXPECT_TRUE(head.IsPlaying("Showcase_02"));
    // Long enough for the touch to end and the queued idle to take over.
    engine.Run(1.2);
    EXPECT_TRUE(stand.OverallAnim->IsPlaying("Idle_01"));
    EXPECT_TRUE(head.IsPlaying("Showcase_01"));

    // A new skin replaces the stand and keeps the turn unless asked.
    preview.UseRotate(90);
    const float heading = preview.Heading();
    preview.Use("S001", false);
    engine.Step(0.02);
    // One child, not two, shows that the former stand is gone after a frame.
    EXPECT_EQ(preview.Model->Children().size(), 1u);
    EXPECT_FLOAT_EQ(preview.Heading(), heading);
}

// A shape maps to an ordered list of mount point names: B004 has 4, B001 has 13 and B002 ends at
// Pos_006. An unknown shape gives an empty list and no error.
TEST_F(HeroPreviewTest, BodyShapesNameTheirMountPoints) {
    EXPECT_EQ(ShowCaseControl::MountPointsOf("B004"),
              (std::vector<std::string>{"Pos_001", "Pos_002", "Pos_003", "Pos_004"}));
    EXPECT_EQ(ShowCaseControl::MountPointsOf("B001").size(), 13u);
    EXPECT_EQ(ShowCaseControl::MountPointsOf("B002").back(), "Pos_006");
    EXPECT_TRUE(ShowCaseControl::MountPointsOf("B999").empty());
}

// A stand that is missing, or lacks mount points and their animations, leaves the preview empty and never fails.
TEST_F(HeroPreviewTest, AMissingStandOrMountPointIsSkipped) {
    std::vector<SnakeRow> rows = UserServer::Table.Snake.GetAllRows();
    // The first row names a stand that cannot be found. The second names a real body shape, for
    // use on an object that lacks its mount points.
    rows.at(0).Showcase = "B404";
    rows.at(1).Showcase = "B004";
    UserServer::Table.Snake.Init(ToJson(rows));
    preview.Use(rows.at(0).ID, true);
    EXPECT_FALSE(preview.NowUseShowCase);
    // Both calls must cope with there being no stand to animate.
    preview.UseAnimCrossFadeQueued(HeroPreview::EAnimName::Touch_01, HeroPreview::EAnimName::Idle_01);
    preview.UseAnim(HeroPreview::EAnimName::Show_01);
    // Errors reported up to here are taken and dropped, since a missing stand is expected in this
    // test.
    std::ignore = TakeErrors();

    // An object with nothing but the control: no mount points below it and no animations to play.
    SceneObject& bare = InstantiateJson(R"({"components": [{"type": "ShowCaseControl"}]})", "test");
    ShowCaseControl& stand = *bare.Get<ShowCaseControl>();
    stand.SetModel(rows.at(1).ID);
    stand.UseAnimCrossFadeQueued(ShowCaseControl::EAnimName::Touch_01, ShowCaseControl::EAnimName::Idle_01);
    engine.Run(1);
    // With no mount point to hang a part on, no part is made and no animation is collected.
    EXPECT_TRUE(stand.List_PosAnim.empty());
    EXPECT_TRUE(bare.Children().empty());
}

} // namespace
} // namespace Vyperon
