/*
 * Pins down the life of scene objects: the order of component hooks, delayed calls, physics steps,
 * routines, parenting, templates with pooling, and scene loading. Most tests share one text trace,
 * to which hooks, routines and load listeners append words. A test acts, steps the engine, and
 * compares the trace, taking it each time so that the next comparison sees only what came after.
 * Errors raised inside hooks or routines are collected by the engine fixture and have to be taken
 * in the same way.
 */
#include "engine/scene/component_registry.h"
#include "engine/scene/effect_pool.h"
#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lives outside the fixture because components and free routines write to it too. The fixture's
// constructor empties it, so nothing leaks from one test into the next.
std::string trace;

// Writes its hooks into the trace.
struct Probe : Component {
    int Size = 0;
    Handle<SceneObject> Target;
    std::vector<Handle<Probe>> Others;
    // These are the names that scene and template JSON may set. onFrame is not among them and can
    // be given from code only.
    VY_FIELDS(Size, Target, Others)
    Action onFrame;

    void Note(const char* hook) const { trace += fmt::format("{}.{} ", Object().Name(), hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    // A test's own action replaces the note, so such a probe leaves no "frame" in the trace.
    void OnFrame() override { onFrame ? onFrame() : Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

struct EarlyProbe : Probe {
    // Lower orders start and run their frame first, ahead of the plain Probe, whatever the order
    // of creation.
    static constexpr int kOrder = -1;
};

// Carries timers and routines without writing anything to the trace.
struct Plain : Component {};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        trace.clear();
        // Registration gives the type its name in JSON. EarlyProbe is added from code and needs
        // none.
        engine.Components().Add<Probe>("Probe");
    }
    static std::string TakeTrace() { return std::exchange(trace, ""); }
};

TEST_F(SceneTest, RunsHooksInOrderAndCascadesToChildren) {
    SceneObject& parent = SceneObject::Create("a");
    parent.SetActive(false);
    parent.Add<Probe>();
    SceneObject::Create("b", &parent).Add<EarlyProbe>();
    // Beneath an inactive parent even OnCreated waits, so nothing has been written yet.
    EXPECT_EQ(TakeTrace(), "");

    parent.SetActive(true);
    // Activation goes from parent to child and finishes one object before the next. The order
    // constant has no say here.
    EXPECT_EQ(TakeTrace(), "a.created a.enabled b.created b.enabled ");
    engine.Step(0.02);
    // Both starts come before the first frame hook, and in each round b leads because of its order
    // of -1.
    EXPECT_EQ(TakeTrace(), "b.start a.start b.frame a.frame ");

    parent.SetActive(false);
    engine.Step(0.02);
    parent.SetActive(true);
    engine.Step(0.02);
    // The step taken while inactive adds nothing, and coming back does not start the components a
    // second time.
    EXPECT_EQ(TakeTrace(), "a.disabled b.disabled a.enabled b.enabled b.frame a.frame ");

    parent.Destroy();
    engine.Step(0.02);
    // Destroy waits for the end of the step, so both objects still get one last frame. The parent
    // then goes before its child.
    EXPECT_EQ(TakeTrace(), "b.frame a.frame a.disabled a.destroyed b.disabled b.destroyed ");
}

TEST_F(SceneTest, SurvivesAHookThatDestroysItsObjectOrThrows) {
    const Handle<Probe> doomed = &SceneObject::Create("doomed").Add<Probe>();
    doomed->onFrame = [&, self = doomed.Get()] {
        // Even a call without delay must be dropped once its component is destroyed.
        self->CallLater("Never", 0, [] { ADD_FAILURE(); });
        self->Object().DestroyNow();
        // The handle is empty at once, but the component's memory has to outlast the hook that is
        // still running. That is why the lambda keeps the plain pointer for its last note.
        EXPECT_FALSE(doomed);
        self->Note("still in memory");
    };
    // Runs after doomed is gone, so using the empty handle throws. The error is logged under this
    // object's name, and "last" still gets its frame.
    SceneObject::Create("faulty").Add<Probe>().onFrame = [&] { doomed->Size = 1; };
    SceneObject::Create("last").Add<Probe>();

    engine.Step(0.02);
    EXPECT_THAT(TakeTrace(), testing::EndsWith("doomed.destroyed doomed.still in memory last.frame "));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("faulty: ")));
}

TEST_F(SceneTest, FiresCallsInOrderEvenWhileInactiveAndFollowsTheTimeScale) {
    Plain& timer = SceneObject::Create("timer").Add<Plain>();
    timer.Object().SetActive(false);
    std::string fired;
    timer.CallLater("B", 1, [&] { fired += 'b'; });
    timer.CallLater("A", 1, [&] { fired += 'a'; });
    timer.CallLater("Cancelled", 1, [&] { fired += '!'; });
    // Ticks fall at 0.4, 0.8 and 1.2 s. With b and a at 1 s the text becomes "..ba.", whose length
    // of 5 passes the limit, so the call cancels itself from inside.
    timer.CallRepeating("Tick", 0.4f, 0.4f, [&] {
        if ((fired += '.').size() > 4)
            timer.CancelCalls("Tick");
    });
    timer.CancelCalls("Cancelled");

    // Stops just short of 1 s. With the time scale at 0 the next five seconds must then not bring
    // the two waiting calls any nearer.
    engine.Run(0.98);
    Time::SetScale(0);
    engine.Run(5);
    EXPECT_EQ(fired, "..");
    Time::SetScale(1);
    engine.Run(5);
    // Calls due at the same time fire in the order they were made, b before a, and not by name.
    EXPECT_EQ(fired, "..ba.");
    EXPECT_FALSE(timer.HasCall("Tick"));
}

TEST_F(SceneTest, StepsPhysicsByGameTime) {
    struct Counter : Component {
        int steps = 0;
        // Counts a step only if the time delta inside it is the fixed physics step and not that of
        // the frame.
        void OnPhysicsStep() override { steps += Time::Delta() == Time::kPhysicsStepSeconds; }
    };
    const Counter& counter = SceneObject::Create("counter").Add<Counter>();
    // Thirty frames of 1/30 s hold 50 steps of 0.02 s, so some frames must run two steps and
    // others one.
    engine.Run(1, 1.0 / 30);
    EXPECT_EQ(counter.steps, 50);
    Time::SetScale(0);
    engine.Run(1);
    EXPECT_EQ(counter.steps, 50);
}

Routine Inner() {
    co_await WaitSeconds(1);
    trace += "inner ";
    // Passes through the awaiting Outer, which is why its last word is not written, and is logged
    // under the object that started the routine.
    throw std::runtime_error("inner failed");
}

Routine Outer() {
    trace += "begin ";
    co_await NextFrame();
    trace += "frame ";
    co_await Inner();
    trace += "unreachable ";
}

TEST_F(SceneTest, ResumesNestedRoutinesUntilTheyFailOrTheirObjectGoesInactive) {
    SceneObject::Create("runner").Add<Plain>().StartRoutine(Outer());
    SceneObject& stopped = SceneObject::Create("stopped");
    // Runs up to its first wait within StartRoutine, which accounts for the second "begin".
    // Deactivation then drops the routine, and activating the object again does not revive it.
    stopped.Add<Plain>().StartRoutine(Outer());
    stopped.SetActive(false);
    stopped.SetActive(true);
    // Outer goes on in the next frame and only then begins Inner's wait of one second, so "inner"
    // belongs to the second run.
    engine.Run(1);
    EXPECT_EQ(TakeTrace(), "begin begin frame ");
    engine.Run(1);
    EXPECT_EQ(TakeTrace(), "inner ");
    EXPECT_THAT(TakeErrors(), ElementsAre("runner: inner failed"));
}

TEST_F(SceneTest, ReparentsWithOrWithoutWorldPlacement) {
    SceneObject& arm = SceneObject::Create("arm");
    SceneObject& hand = SceneObject::Create("hand");
    hand.SetPosition({0, 0, 4});
    arm.SetEulerAngles({0, 90, 0});
    arm.SetLocalScale(Vec3(2));

    hand.SetParent(&arm);
    // The arm is turned by 90 degrees and scaled by 2. The hand stays at (0, 0, 4) in the world,
    // which in the arm's space is (-4, 0, 0) halved.
    EXPECT_LT(glm::distance(hand.LocalPosition(), Vec3(-2, 0, 0)), 1e-4f);
    arm.SetPosition({0, 1, 0});
    EXPECT_LT(glm::distance(hand.Position(), Vec3(0, 1, 4)), 1e-4f);
    // A parent beneath its own child would close a loop, so this has to be refused.
    EXPECT_THROW(arm.SetParent(&hand), std::invalid_argument);
    // Keeping the local placement turns (-2, 0, 0) into the world position, and the hand jumps.
    hand.SetParent(nullptr, Keep::LocalPlacement);
    EXPECT_LT(glm::distance(hand.Position(), Vec3(-2, 0, 0)), 1e-4f);
}

// The pair refers to itself in both directions: "Twin" leads down to the child and ".." back up to
// the parent.
const char* const kPair = R"({"components": [{"type": "Probe", "Size": 3, "Target": "Twin", "Others": ["#Twin"]}],
                              "children": [{"name": "Twin", "components": [{"type": "Probe", "Target": ".."}]}]})";

TEST_F(SceneTest, ClonesTemplatesWithTheirInnerReferencesAndPoolsThem) {
    const TemporaryAssets assets{{"templates/Pair.json", kPair}};
    const Template pair("Pair");
    EXPECT_EQ(pair->Get<Probe>()->Size, 3);
    // The template can be read like an object, yet none of its hooks have run.
    EXPECT_EQ(TakeTrace(), "");

    SceneObject& first = EffectPool::Take(pair, {1, 2, 3});
    EXPECT_EQ(TakeTrace(), "Pair.created Pair.enabled Twin.created Twin.enabled ");
    // References inside a clone must lead to the clone's own objects and not back into the
    // template.
    EXPECT_EQ(first.Get<Probe>()->Target, &first.Child(0));
    EXPECT_EQ(first.Get<Probe>()->Others.at(0)->Target, &first);

    // The early return has to cancel this delayed one. Otherwise it would strike after the object
    // was taken again, and the last check would find it inactive.
    EffectPool::ReturnAfter(first, 1);
    EffectPool::Return(first);
    // Returning twice must not store the object twice, or both takes below would hand out the same
    // one.
    EffectPool::Return(first);
    EXPECT_EQ(&EffectPool::Take(pair), &first);
    EXPECT_NE(&EffectPool::Take(pair), &first);
    engine.Run(2);
    EXPECT_TRUE(first.IsActive());
}

TEST_F(SceneTest, LoadsScenesInALaterFrameAndKeepsWhatAsksToStay) {
    const TemporaryAssets assets{
        {"templates/Pair.json", kPair},
        {"scenes/One.json",
         R"({"objects": [{"template": "Pair", "tag": "Hero", "components": [{"type": "Probe", "Size": 5}]}]})"},
        {"scenes/Two.json", R"({"objects": [{"name": "Extra"}]})"}};
    const Handle<SceneObject> dropped = &SceneObject::Create("dropped");
    const Handle<SceneObject> kept = &SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::Loaded().Add(&listener, [](const std::string& name, LoadMode) { trace += name + " "; });

    Scenes::Load("One");
    Scenes::Load("Two", LoadMode::Additive);
    // Loading waits for the next step, so code that asks for a scene can still finish with the old
    // objects.
    EXPECT_TRUE(dropped);
    engine.Step(0.02);
    // Listeners hear of a scene after its objects are enabled and before they start.
    EXPECT_THAT(TakeTrace(), HasSubstr("Twin.enabled One Two Pair.start"));
    EXPECT_TRUE(kept && !dropped && Scenes::Find("Extra") && Scenes::Find("Pair/Twin"));
    // The scene's entry gives 5 where the template says 3.
    EXPECT_EQ(Scenes::FindWithTag<Probe>("Hero")->Size, 5);
    // An additive scene joins the current one without taking over its name.
    EXPECT_EQ(Scenes::CurrentName(), "One");
}

TEST_F(SceneTest, ReportsABrokenSceneInOneLineAndKeepsTheOldOne) {
    // Each scene is paired with a part of the message it must give, including the place of the
    // fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"objects": [)", "scenes/Bad.json: not valid JSON"},
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})", "components[0]: unknown component type \"Nope\""},
        {R"({"objects": [{"components": [{"type": "Probe", "Sise": 1}]}]})", "components[0].Sise: unknown field"},
        {R"({"objects": [{"components": [{"type": "Probe", "Target": "X"}]}]})", "no object at \"X\""},
        {R"({"objects": [{"template": "Gone"}]})", "no asset \"Gone\""},
        {R"({"objects": [{"template": "Loop"}]})", "contains itself"},
    };
    const Handle<SceneObject> old = &SceneObject::Create("old");
    for (const auto& [json, problem] : cases) {
        const TemporaryAssets assets{{"scenes/Bad.json", json}, {"templates/Loop.json", R"({"template": "Loop"})"}};
        Scenes::Load("Bad");
        engine.Step(0.02);
        // ElementsAre with a single matcher also demands that there is no second error.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem)));
    }
    EXPECT_TRUE(old);
    // An empty trace shows that no probe from a broken scene came to life, not even where the
    // fault was one field.
    EXPECT_EQ(TakeTrace(), "");
}

} // namespace
} // namespace Vyperon
