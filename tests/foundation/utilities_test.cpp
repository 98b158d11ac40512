/*
 * Checks five small helpers through their public calls: timers, text checks, touch areas, unique
 * instances and callbacks on finished tasks. Where time matters, a test moves the fixture's engine
 * on by hand and then compares what was recorded, so nothing depends on the real clock. Errors
 * thrown inside callbacks are expected to be logged, and the tests collect them with TakeErrors.
 */
#include "foundation/util/instance_creation.h"
#include "foundation/util/main_thread_task_awaiter.h"
#include "foundation/util/mouse_touch_area.h"
#include "foundation/util/regex_utilities.h"
#include "foundation/util/timer_mgr.h"

#include "tests/foundation/foundation_test.h"

#include <thread>

namespace Vyperon {
namespace {

using UtilitiesTest = FoundationTest;

TEST_F(UtilitiesTest, TimersCatchUpInOneCallAndEndOnErrors) {
    TimerMgr timers;
    std::vector<int> periods;
    int everyUpdate = 0;
    const auto broken = [](int) { throw std::runtime_error("broken"); };
    // With the last argument true, a callback that throws leaves no timer behind: Add returns -1
    // instead of an id.
    EXPECT_EQ(timers.Add(broken, 1, 1, true), -1);
    timers.Add(broken, 1, 9);
    timers.Add([&](int count) { periods.push_back(count); }, 1, 3);
    timers.Add([&](int count) { everyUpdate += count; }, 0, 2);
    timers.Remove(timers.Add(broken, 1, 9));
    // For the timer of period 1 and limit 3, 2.5 s hold two periods, so one call gets 2. At 3.1 s
    // the third period gives 1, and the last 5 s add nothing.
    for (const double seconds : {2.5, 0.6, 5.0}) {
        engine.Run(seconds);
        timers.Update();
    }
    EXPECT_THAT(periods, ElementsAre(2, 1));
    EXPECT_EQ(everyUpdate, 2);
    // The 8.1 s hold only eight of the broken timer's nine periods, so a count of 0 shows that its
    // error ended it.
    EXPECT_EQ(timers.Count(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Stack=broken", "Stack=broken"));
}

TEST_F(UtilitiesTest, TextChecks) {
    for (const char* valid :
         {"first.last@example.tw", "A+b@Example.COM", "\"a b\"@example.com", "a@[10.0.0.1]", "a@台灣.tw"})
        EXPECT_TRUE(RegexUtilities::IsValidEmail(valid)) << valid;
    // The last entry is huge, so that the check must also give an answer for very long input.
    for (const std::string& invalid :
         std::vector<std::string>{" ", "a", "a..b@example.com", "a.@example.com", "a@example", "a@example.c",
                                  "a@b@example.com", std::string(100'000, 'a') + "!@b.cd"})
        EXPECT_FALSE(RegexUtilities::IsValidEmail(invalid)) << invalid.substr(0, 20);

    // Only the shape of the address counts, not its range, so 999 passes. Text without one throws.
    EXPECT_EQ(RegexUtilities::getIP("http://999.1.1.1:80/"), "999.1.1.1");
    EXPECT_THROW(RegexUtilities::getIP("localhost"), std::out_of_range);
}

TEST_F(UtilitiesTest, TheMiddleBandIncludesItsEdges) {
    using enum MouseTouchArea::ETouchArea;
    // The bounds must be compared as floats: 0.6f is slightly more than the double 0.6.
    EXPECT_EQ(MouseTouchArea::AreaOf({0.4f, 0.6f}), Mid_Mid);
    EXPECT_EQ(MouseTouchArea::AreaOf({0.39f, 0.61f}), Left_Top);
    EXPECT_EQ(MouseTouchArea::AreaOf({0.61f, 0.39f}), Right_Bottom);
    EXPECT_EQ(MouseTouchArea::AreaOf({NAN, 0}), Error);
}

TEST_F(UtilitiesTest, AUniqueInstanceIsPlacedOnce) {
    Template::Define("Hub", R"({"position": [1, 2, 3]})");
    // The empty context must be passed over without harm to the one after it.
    const std::string creator = R"({"type": "InstanceCreation", "InstancingPrefabContexts": [
        {}, {"IntancingPrefab": "Hub", "Unique": true, "AsChild": true}]})";
    const SceneObject &first = Make(creator), &second = Make(creator);
    engine.Step(0.02);
    ASSERT_EQ(first.ChildCount(), 1);
    EXPECT_EQ(first.Child(0).LocalPosition(), Vec3(0));
    EXPECT_EQ(second.ChildCount(), 0);
}

TEST_F(UtilitiesTest, TaskCallbacksRunOnceOnTheMainThreadAtTheirPoint) {
    using Task = std::shared_future<int>;
    std::promise<int> answer;
    const Task task = answer.get_future().share();
    std::vector<std::string> calls;
    const auto note = [&](std::string name) {
        return [&, name](const Task& done) { calls.push_back(name + std::to_string(done.get())); };
    };
    MainThreadTaskAwaiter::DelegateTask(task, note("late"), EInvokeTimePoint::LateFrame);
    // This callback delegates another and then throws. The new one must wait for a later step, and
    // the error must not keep the others from running.
    MainThreadTaskAwaiter::DelegateTask(task, [&](const Task&) {
        MainThreadTaskAwaiter::DelegateTask(task, note("next"));
        throw std::runtime_error("broken");
    });
    MainThreadTaskAwaiter::DelegateTask(task, note("frame"), static_cast<EInvokeTimePoint>(7));
    MainThreadTaskAwaiter::DelegateTask(task, note("physics"), EInvokeTimePoint::PhysicsStep);
    EXPECT_THAT([&] { MainThreadTaskAwaiter::DelegateTask(Task(), note("none")); }, ThrowsWith("Task cannot be null."));
    engine.Run(0.1);
    // The value is set on another thread, and the empty list after the join shows that no callback
    // ran there.
    std::thread([&] { answer.set_value(1); }).join();
    EXPECT_THAT(calls, IsEmpty());

    engine.Step(0.1);
    EXPECT_THAT(calls, ElementsAre("physics1", "frame1", "late1"));
    engine.Run(0.1);
    EXPECT_THAT(calls, ElementsAre("physics1", "frame1", "late1", "next1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

} // namespace
} // namespace Vyperon
