/*
 * Covers tweens started from code and tween components placed on objects. Each test starts one or
 * more tweens on a fresh object or float, runs the engine for a chosen time, and compares the
 * value with the one worked out by hand. Linear easing is used where the middle of the motion
 * matters, since progress then equals time. Callbacks that kill, throw, destroy or replay are
 * included because they change a tween while it is being updated.
 */
#include "engine/tween/tween.h"
#include "engine/tween/tween_component.h"

#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

// Room for the rounding that builds up when many frame times are added.
constexpr float kClose = 1e-3f;

class TweenTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Mover");
    float value = 0;
};

TEST(EaseTest, EveryEaseRunsWithoutJumpsFromZeroToOne) {
    for (const EaseType ease : EnumValues<EaseType>()) {
        float last = 0;
        // A thousandth of the way may change the result by at most 0.02. As last begins at 0, the
        // first round also checks that the ease starts there.
        for (int step = 0; step <= 1000; ++step) {
            const float eased = ApplyEase(ease, static_cast<float>(step) / 1000);
            ASSERT_NEAR(eased, last, 0.02) << EnumName(ease) << " at " << step;
            last = eased;
        }
        EXPECT_EQ(last, 1);
    }
    // sin(pi / 4) is 0.7071, the value of a sine ease at half time.
    EXPECT_NEAR(ApplyEase(EaseType::OutSine, 0.5f), 0.7071, kClose);
    // This ease passes its goal before settling, so callers must not expect results between 0 and
    // 1.
    EXPECT_GT(ApplyEase(EaseType::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndCompletesOnce) {
    int completions = 0;
    const Handle<Tween> tween = Tweens::To(&object, value, 30.0f, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    engine.Run(0.4);
    // Set while the delay still runs, so the tween must start from 10 and not from 0.
    value = 10;
    engine.Run(0.6);
    // One second in, half of the motion's time has passed. The default ease has then covered 1 -
    // 0.5^2 = 0.75 of the way, and 10 + 20 * 0.75 = 25.
    EXPECT_NEAR(value, 25, kClose);

    Time::SetScale(0);
    engine.Run(1);
    EXPECT_NEAR(value, 25, kClose);
    Time::SetScale(1);
    engine.Run(0.5);
    EXPECT_EQ(value, 30);
    // A finished tween is removed by default, which empties the handle.
    EXPECT_FALSE(tween);
    engine.Run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsThereAndBack) {
    int steps = 0;
    // Each of the two loops lasts a second, the first up to 8 and the second back. At 1.5 s the
    // value is halfway down at 4, and it ends at 0 with one step callback per loop.
    Tweens::To(&object, value, 8.0f, 1).SetEase(EaseType::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    engine.Run(1.5);
    EXPECT_NEAR(value, 4, kClose);
    engine.Run(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, KillingCompletesOnlyOnRequest) {
    int completions = 0;
    // A plain Kill leaves the value where it is and skips the completion callback.
    Tweens::To(&object, value, 5.0f, 1).OnComplete([&] { ++completions; }).Kill();
    engine.Run(2);
    EXPECT_EQ(value, 0);

    // Pooled skill objects kill their tween from inside its own completion.
    Handle<Tween> tween;
    // The lambda holds the handle by reference because it is filled only after the callback has
    // been set. The inner Kill then meets a tween that is already completing and must not complete
    // it again.
    tween = Tweens::To(&object, value, 5.0f, 1).OnComplete([&] { ++completions, Tweens::Kill(tween, true); });
    tween->Kill(true);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsOwnerOrItsError) {
    // The object goes in the first update, so the short scale tween below must end with it,
    // although it would finish in that same frame.
    Tweens::Move(object, {1, 0, 0}, 1).OnUpdate([&] { object.DestroyNow(); });
    Tweens::Scale(object, Vec3(2), 0.01f).OnComplete([] { ADD_FAILURE() << "outlived its object"; });
    // Belongs to the listener and outlives the object. A single logged error shows that the tween
    // stops after throwing; otherwise each frame would add another.
    Tweens::To(&listener, value, 1.0f, 1).OnUpdate([] { throw std::runtime_error("broken"); });
    engine.Run(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TweenTest, AKeptTweenFollowsAChangedGoalFromWhereItIs) {
    object.SetPosition({1, 0, 0});
    // Relative to x = 1 the goal is 4. Without automatic removal the tween stays after finishing,
    // so the reference can be used again.
    Tween& tween = Tweens::Move(object, {3, 0, 0}, 1).SetRelative().SetEase(EaseType::Linear).SetAutoKill(false);
    engine.Run(2);
    // The new goal is a position and not an offset: from 4 to 8, half a second gives 6.
    tween.ChangeEndValue(Vec3(8, 0, 0));
    engine.Run(0.5);
    EXPECT_NEAR(object.Position().x, 6, kClose);
}

TEST_F(TweenTest, TurnsTheShortestWay) {
    object.SetEulerAngles({0, 350, 0});
    Tweens::Rotate(object, {0, 30, 0}, 1).SetEase(EaseType::Linear);
    // From 350 to 30 degrees the short way is 40 forwards, so the middle is 370, which is 10. The
    // long way round would show 190.
    engine.Run(0.5);
    EXPECT_NEAR(object.EulerAngles().y, 10, 0.01);
}

TEST_F(TweenTest, APathPassesItsPointsAtAnEvenSpeedFacingAhead) {
    // The straight lines between the points add up to about 11.1, so 500 frames move at least
    // 0.022 each. Some frame must therefore come within 0.03 of the middle point.
    Tweens::Path(object, {{0, 0, 0}, {0, 2, 2}, {0, 0, 10}}, 10, {.faceForward = true}).SetEase(EaseType::Linear);
    float nearest = 10, slowest = 10, fastest = 0;
    for (int frame = 0; frame < 500; ++frame) {
        const Vec3 before = object.Position();
        engine.Step(0.02);
        const Vec3 step = object.Position() - before;
        nearest = std::min(nearest, glm::distance(object.Position(), Vec3(0, 2, 2)));
        slowest = std::min(slowest, glm::length(step));
        fastest = std::max(fastest, glm::length(step));
        ASSERT_LT(Math::Angle(object.Forward(), step), 10);
    }
    EXPECT_LT(nearest, 0.03);
    // The stretches differ in length, about 2.8 and 8.2, so equal time for each would fail here.
    EXPECT_GT(slowest, 0.95 * fastest);
    EXPECT_NEAR(glm::distance(object.Position(), Vec3(0, 0, 10)), 0, kClose);
}

TEST_F(TweenTest, AComponentPlaysOnceAfterItsDelayAndCanBeReplayedFromItsFinish) {
    auto& tween = TweenPosition::BeginTo<TweenPosition>(object, 1, {10, 0, 0});
    tween.delay = 0.5f;
    int finishes = 0;
    tween.onFinished.Add(&listener, [&] {
        // Replays only after the first finish, as a second replay would keep the component enabled
        // for the last check.
        if (++finishes == 1) {
            tween.ResetToBeginning();
            tween.PlayForward();
        }
    });
    for (int round = 1; round <= 2; ++round) {
        // Half a second of delay and half of the motion put x at 5. The second round gives the
        // same, so the delay applies to a replay too.
        engine.Run(1);
        EXPECT_NEAR(object.Position().x, 5, kClose);
        engine.Run(0.5);
        EXPECT_EQ(finishes, round);
    }
    EXPECT_EQ(object.Position().x, 10);
    EXPECT_FALSE(tween.IsEnabled());
}

TEST_F(TweenTest, AComponentLoopsOrSwingsAndItsCurveMayOvershoot) {
    auto& tween = TweenPosition::BeginTo<TweenPosition>(object, 1, {10, 0, 0});
    tween.style = TweenComponent::Style::Loop;
    // Wraps after one second, leaving 0.2 of the way.
    engine.Run(1.2);
    EXPECT_NEAR(object.Position().x, 2, 0.01);
    tween.style = TweenComponent::Style::PingPong;
    // The phase carries over: 0.2 + 1.1 = 1.3, which swings back to 0.7. Another 1.1 goes down to
    // 0 and up again to 0.4.
    engine.Run(1.1);
    EXPECT_NEAR(object.Position().x, 7, 0.01);
    engine.Run(1.1);
    EXPECT_NEAR(object.Position().x, 4, 0.01);

    // The curve reaches 2 at half time, and the position follows to 20 without being held at the
    // goal of 10. Sample places the object directly, with no engine step.
    tween.animationCurve = {{{0, 0}, {0.5f, 2}, {1, 1}}};
    tween.Sample(0.5f, false);
    EXPECT_NEAR(object.Position().x, 20, kClose);
}

} // namespace
} // namespace Vyperon
