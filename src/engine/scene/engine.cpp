/*
 * Runs the world frame by frame and keeps its clocks, services and object tree in one State, which
 * the functions of Time, Scenes and Scheduler reach through a global pointer. Step advances the
 * clocks first, then runs hooks, delayed calls and routines in a fixed order, and frees destroyed
 * objects last. Physics follows game time in equal steps, so a frame may hold none or several.
 */
#include "engine/scene/engine.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tree_builder.h"

namespace Vyperon {

struct Engine::State {
    Options options;
    ComponentRegistry components;
    Scheduler scheduler;
    TreeBuilder::Holder top = TreeBuilder::MakeHolder();
    std::vector<std::unique_ptr<EngineService>> services;

    double gameSeconds = 0;
    double realSeconds = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float timeScale = 1;
    long frameCount = 0;
    // Times kStepSeconds, this is the physics clock.
    long physicsStepCount = 0;
    bool inPhysicsStep = false;
    int targetFrameRate = 60;

    bool quitRequested = false;
    bool quitNotified = false;
};

namespace {

constexpr double kStepSeconds = 0.02;
// At scale 1, a stall of two seconds advances game time by a third of a second, which leaves
// physics about 17 steps to catch up on instead of 100.
constexpr double kLongestFrameSeconds = 1.0 / 3;

Engine* currentEngine = nullptr;
Engine::State* currentState = nullptr;

Engine::State& TheState() {
    if (!currentState)
        throw std::logic_error("no engine is running");
    return *currentState;
}

} // namespace

Engine::Engine(Options options) : state_(std::make_unique<State>()) {
    if (currentEngine)
        throw std::logic_error("an engine is running already");
    state_->options = std::move(options);
    // Set directly, because UpdateActive would find no parent and make the top inactive, and new
    // objects take their flag from it.
    state_->top->active_ = true;
    currentEngine = this;
    currentState = state_.get();
}

// Scenes go before the objects kept across them, which their hooks may still use.
Engine::~Engine() {
    SceneObject& top = *state_->top;
    // Children returns a list of its own, which stays whole while DestroyNow takes objects out of
    // the tree.
    for (SceneObject* object : top.Children())
        if (!object->persistent_)
            object->DestroyNow();
    while (top.ChildCount() > 0)
        top.Child(top.ChildCount() - 1).DestroyNow();
    // Done while the services and both globals still stand, as destructors may reach for them.
    state_->scheduler.FreeDestroyed();
    state_->scheduler = {};
    while (!state_->services.empty()) {
        const std::unique_ptr<EngineService> last = std::move(state_->services.back());
        state_->services.pop_back();
    }
    currentEngine = nullptr;
    currentState = nullptr;
}

Engine& Engine::Current() {
    TheState();
    return *currentEngine;
}

bool Engine::Exists() {
    return currentEngine != nullptr;
}

void Engine::Step(double realSeconds) {
    State& state = *state_;
    // The cap comes before the scale: one real second at scale 0.5 gives a sixth of a second.
    const double gameDelta = std::min(realSeconds, kLongestFrameSeconds) * state.timeScale;
    ++state.frameCount;
    state.realSeconds += realSeconds;
    state.realDelta = static_cast<float>(realSeconds);
    state.gameSeconds += gameDelta;
    state.gameDelta = static_cast<float>(gameDelta);
    DateTime::AdvanceHeldClock(TimeSpan::FromSeconds(realSeconds));

    Scheduler& scheduler = state.scheduler;
    Scenes::RunPendingLoads();
    scheduler.RunStarts();
    RunServices(&EngineService::OnFrameBegin);
    RunPhysicsSteps();
    scheduler.RunHook(ComponentType::Frame);
    scheduler.RunDueCalls();
    scheduler.ResumeRoutines(Wait::Point::Frame);
    RunServices(&EngineService::OnAnimate);
    scheduler.RunHook(ComponentType::LateFrame);
    scheduler.ResumeRoutines(Wait::Point::EndOfFrame);
    scheduler.RunFrameEnd();
    RunServices(&EngineService::OnFrameEnd);
    // DestroyNow merely hands objects to the scheduler. They are freed here, when the hooks of
    // this frame have returned.
    scheduler.FreeDestroyed();
}

void Engine::RunPhysicsSteps() {
    State& state = *state_;
    // Switches Time::Now and Time::Delta to the physics clock for the hooks, services and routines
    // below.
    state.inPhysicsStep = true;
    // With game time at 0.05 and no steps done, the steps due at 0.02 and 0.04 run and the one at
    // 0.06 waits. Multiplying the count keeps rounding errors from adding up.
    while (HasCome((state.physicsStepCount + 1) * kStepSeconds, state.gameSeconds)) {
        ++state.physicsStepCount;
        state.scheduler.RunHook(ComponentType::PhysicsStep);
        RunServices(&EngineService::OnPhysicsStep);
        state.scheduler.ResumeRoutines(Wait::Point::PhysicsStep);
    }
    state.inPhysicsStep = false;
}

void Engine::Run(double realSeconds, double frameSeconds) {
    // Whole frames are run, so 0.05 seconds in frames of 0.02 take three steps. A frame length of
    // zero would never get there.
    for (double passed = 0; !HasCome(realSeconds, passed); passed += frameSeconds)
        Step(frameSeconds);
}

EngineService* Engine::AddService(std::unique_ptr<EngineService> service) {
    return state_->services.emplace_back(std::move(service)).get();
}

// By index, as a service may bring another into being.
void Engine::RunServices(void (EngineService::*phase)()) {
    for (std::size_t i = 0; i < state_->services.size(); ++i)
        Log::Guarded("Engine", [&] { (*state_->services[i].*phase)(); });
}

ComponentRegistry& Engine::Components() {
    return state_->components;
}

const std::filesystem::path& Engine::DataDirectory() const {
    return state_->options.dataDirectory;
}

void Engine::NotifyAll(const std::function<void(Component&)>& call) {
    // The list is made before the first call, and a call may end a component further on in it.
    for (Component* component : Scenes::FindAllOfType<Component>())
        if (component->IsAlive())
            component->Guarded([&] { call(*component); });
}

void Engine::NotifyFocus(bool hasFocus) {
    NotifyAll([=](Component& component) { component.OnFocus(hasFocus); });
}

void Engine::NotifyPause(bool isPaused) {
    NotifyAll([=](Component& component) { component.OnPause(isPaused); });
}

void Engine::NotifyQuit() {
    // The flag is set before the hooks run, so an OnQuit that leads back here sends nothing twice.
    if (!std::exchange(state_->quitNotified, true))
        NotifyAll(&Component::OnQuit);
}

void Engine::RequestQuit() {
    state_->quitRequested = true;
}

bool Engine::IsQuitRequested() const {
    return state_->quitRequested;
}

Scheduler& Scheduler::Current() {
    return TheState().scheduler;
}

SceneObject& Scenes::Top() {
    return *TheState().top;
}

namespace Time {

double Now() {
    const Engine::State& state = TheState();
    return state.inPhysicsStep ? state.physicsStepCount * kStepSeconds : state.gameSeconds;
}

float Delta() {
    return TheState().inPhysicsStep ? kPhysicsStepSeconds : TheState().gameDelta;
}

double RealNow() {
    return TheState().realSeconds;
}

float RealDelta() {
    return TheState().realDelta;
}

float Scale() {
    return TheState().timeScale;
}

void SetScale(float scale) {
    // Zero halts game time while real time goes on; a negative scale would turn the clock back.
    TheState().timeScale = std::max(0.0f, scale);
}

float PhysicsStepFraction() {
    // How far game time has come from the last step towards the next: at 0.05 seconds after two
    // steps, 2.5 - 2 gives 0.5.
    return Math::Clamp01(static_cast<float>(TheState().gameSeconds / kStepSeconds - TheState().physicsStepCount));
}

long FrameCount() {
    return TheState().frameCount;
}

int TargetFrameRate() {
    return TheState().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    TheState().targetFrameRate = framesPerSecond;
}

} // namespace Time
} // namespace Vyperon
