/*
 * Checks what is laid over the match: markers that follow a target, faces and icons above heads,
 * and notices. The tests run in the real scene with three landed snakes, place a target or make a
 * call, let the engine run for a fixed time and then read position, scale, alpha or text from the
 * scene objects. The run times matter, since several checks depend on how far an animation or a
 * lifetime has got.
 */
#include "match/control/match_camera.h"
#include "match/markers/head_markers.h"
#include "match/markers/notices.h"
#include "tests/match/match_test.h"

namespace Vyperon {
namespace {

struct Markers : MatchTest {
    Markers() {
        EnterWithThreeSnakes();
        Scenes::FindOfType<RespawnView>()->SetEnabled(false);
    }

    static SceneObject& Overlay() { return CharacterStatusCanvas::Canvas->Object(); }
    // Turns a viewport place and a distance from the camera into a world position. The default is
    // the centre of the view, which is the origin of the overlay's local positions.
    static Vec3 Ahead(float distance, Vec2 viewport = Vec2(0.5f)) {
        return Camera::Main()->ViewportToWorld({viewport, distance});
    }
};

TEST_F(Markers, FollowTheirTargetAndKeepToTheEdgeOrHide) {
    using Mod = LockGameObject::LookMod;
    SceneObject& marker = InstantiateJson(
        R"({"components": [{"type": "Widget", "SizeDelta": [100, 100]}, {"type": "CanvasGroup"},
                           {"type": "LockGameObject", "LookF": 10}]})",
        "marker", &Overlay());
    auto& lock = *marker.Get<LockGameObject>();
    lock.Target = &SceneObject::Create("target");
    // The marker is placed by a later update, not by the setters, so a moment has to run before
    // its position is read.
    const auto look = [&](Mod mod, const Vec3& place) {
        lock._LookMod = mod;
        lock.Target->SetPosition(place);
        engine.Run(0.04);
        return marker.LocalPosition();
    };
    const auto isShown = [&] { return marker.Get<CanvasGroup>()->Alpha() == 1; };

    EXPECT_THAT(look(Mod::Box, Ahead(5, {0.75f, 0.5f})), IsNear(Vec3(480, 0, 0), 5));
    EXPECT_FALSE(lock.Out);
    // A quarter of the width is 480 units, so the half is 960. Less half the marker's own 100 and
    // LookF's 10, that leaves 960 - 50 - 10 = 900 across, and likewise 540 - 50 - 10 = 480 up.
    EXPECT_THAT(look(Mod::Box, Ahead(5, {3, 3})), IsNear(Vec3(900, 480, 0), 1));
    EXPECT_TRUE(lock.Out);
    EXPECT_THAT(look(Mod::Circle, Ahead(5, {-3, 0.5f})), IsNear(Vec3(-480, 0, 0), 5));
    EXPECT_THAT(look(Mod::Circle, {0, 0, -29}), IsNear(Vec3(0, -480, 0), 50)) << "behind the camera is below";
    EXPECT_TRUE(isShown());
    // This mode does not clamp: just past the right edge the marker is hidden, and Out stays
    // false.
    look(Mod::None, Ahead(5, {1.1f, 0.5f}));
    EXPECT_FALSE(isShown() || lock.Out);

    // Brings the target back to the centre first, so that the hiding comes from its being inactive
    // and not from its place.
    look(Mod::Box, Ahead(5));
    lock.Target->SetActive(false);
    engine.Run(0.04);
    EXPECT_FALSE(isShown());
}

TEST_F(Markers, AnEarlierFaceHidesALaterOne) {
    Layout::Define("Marker", "import QtQuick\nItem { width: 10; height: 10; HeadFace {} }");
    auto& face = *InstantiateJson(R"({"components": [{"type": "Layout", "Source": "Marker"}]})", "marker", &Overlay())
                      .GetInChildren<DudavIzaveHeadUI_Face>(Inactive::Include);
    face.Play(8, 1);
    engine.Run(0.5);
    face.Play(9, 1);
    engine.Run(0.3);
    EXPECT_EQ(face.Image->Sprite(), "Face_Killer");
    EXPECT_EQ(face.Object().LocalScale().x, 0.5f);
    // The later face would now be 0.8 seconds old, the age at which the first still had scale 0.5,
    // so zero shows that it got no run of its own.
    engine.Run(0.5);
    EXPECT_EQ(face.Object().LocalScale().x, 0);
}

TEST_F(Markers, IconsShrinkWithDistanceAndExpire) {
    auto& head = SceneObject::Create("thing").Add<ShowHeadUI>();
    // With no icon template set there is nothing to show, and the caller gets null.
    EXPECT_EQ(head.Play(), nullptr);
    head.ShowIconOBJ = Template::Define("Icon", R"({"components": [{"type": "ImageWidget"}]})");
    head.HeadUI_Time = 1;
    const SceneObject& icon = *head.Play();
    for (const auto& [distance, scale] : {std::pair(16.0f, 1.2f), std::pair(30.0f, 0.1f)}) {
        head.Object().SetPosition(Ahead(distance));
        engine.Run(0.1);
        EXPECT_NEAR(icon.LocalScale().x, scale, 0.01);
        EXPECT_THAT(icon.LocalPosition(), IsNear(Vec3(0), 5));
    }
    // Placed in the canvas's units, as the markers are, whatever the window's size.
    head.Object().SetPosition(Ahead(16, {0.75f, 0.5f}));
    engine.Run(0.1);
    EXPECT_THAT(icon.LocalPosition(), IsNear(Vec3(480, 0, 0), 5));
    // The checks above used 0.3 seconds of the icon's one, so this passes its end.
    engine.Run(1);
    EXPECT_FALSE(head.IsPlay() || icon.IsActive());
}

TEST_F(Markers, NoticesReuseTheirBanners) {
    const SceneObject& list = GamePlayUI_NoticeEvent::Instance->Object();
    GamePlayUI_NoticeEvent::NewNotice("one");
    GamePlayUI_NoticeEvent::NewNotice("two");
    engine.Run(3.5);
    // Both banners have run out after 3.5 seconds, so the third notice takes the first one over
    // and no third child appears.
    GamePlayUI_NoticeEvent::NewNotice("three");
    ASSERT_EQ(list.ChildCount(), 2);
    EXPECT_EQ(list.Child(0).GetInChildren<TextWidget>()->Text(), "three");
    EXPECT_EQ(list.Child(1).Get<CanvasGroup>()->Alpha(), 0);
    EXPECT_LT(list.Child(1).LocalPosition().y, list.Child(0).LocalPosition().y);
}

} // namespace
} // namespace Vyperon
