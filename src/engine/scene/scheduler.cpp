/*
 * Runs the pending work of components: hooks in the order of their types, timed calls, routines
 * and work put off to the end of the frame. Components enter through Enlist and wait until a pass
 * admits them, so lists stay stable while hooks run. Owners are held by handles that read as empty
 * after destruction, so the passes skip dead entries and sweep them out later. FreeDestroyed must
 * come when no routine or hook is on the stack, as it frees what those may still use.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/time.h"

#include <algorithm>
#include <bit>

namespace Vyperon {

// A hook is a single bit whose position is the index: a value of 4 has two trailing zeros and
// picks hooks_[2].
Scheduler::HookList& Scheduler::ListOf(ComponentType::Hook hook) {
    return hooks_[std::countr_zero(static_cast<unsigned>(hook))];
}

void Scheduler::HookList::Admit() {
    if (waiting.empty())
        return;
    // Both steps are stable, so equal orders keep their order of arrival, older entries first.
    // With 0, 5 running and 5, 0 waiting, the result is old 0, new 0, old 5, new 5.
    std::ranges::stable_sort(waiting, {}, &Listed::order);
    const auto firstNew = running.insert(running.end(), waiting.begin(), waiting.end());
    std::ranges::inplace_merge(running, firstNew, {}, &Listed::order);
    waiting.clear();
}

void Scheduler::Enlist(Component& component) {
    const ComponentType& type = *component.type_;
    // A type without a Start hook counts as started at once; otherwise RunHook would pass it over
    // forever.
    component.started_ |= !(type.hooks & ComponentType::Start);
    for (const auto hook :
         {ComponentType::Start, ComponentType::PhysicsStep, ComponentType::Frame, ComponentType::LateFrame}) {
        const bool wanted = type.hooks & hook && !(hook == ComponentType::Start && component.started_);
        // The bit stays set while an entry exists, so a component that is switched off and on
        // between passes is not listed twice.
        if (wanted && !(component.listedHooks_ & hook)) {
            component.listedHooks_ |= hook;
            ListOf(hook).waiting.push_back({&component, type.order});
        }
    }
}

void Scheduler::RunStarts() {
    HookList& list = ListOf(ComponentType::Start);
    // OnStart may bring in further components; the loop starts those within the same call.
    while (!list.waiting.empty()) {
        list.Admit();
        for (const Listed& listed : std::exchange(list.running, {})) {
            Component* component = listed.component;
            if (!component)
                continue;
            // Cleared even if the component is not running now, so that a later Enlist can list it
            // for its start again.
            component->listedHooks_ &= ~ComponentType::Start;
            if (component->running_ && !std::exchange(component->started_, true))
                component->Guarded([component] { component->OnStart(); });
        }
    }
}

void Scheduler::RunHook(ComponentType::Hook hook) {
    RunStarts();
    void (Component::*const method)() = hook == ComponentType::PhysicsStep ? &Component::OnPhysicsStep
                                        : hook == ComponentType::Frame     ? &Component::OnFrame
                                                                           : &Component::OnLateFrame;
    HookList& list = ListOf(hook);
    list.Admit();
    bool anyStopped = false;
    for (Listed& listed : list.running) {
        Component* component = listed.component;
        if (component && component->running_) {
            // A component that was off during RunStarts may be switched on by an earlier hook of
            // this pass. It keeps its entry but waits until its OnStart has run.
            if (component->started_)
                component->Guarded([=] { (component->*method)(); });
            continue;
        }
        if (component)
            component->listedHooks_ &= ~hook;
        // Emptied at once, because a later hook in this pass may enlist the component anew, and
        // the old entry must not revive beside the new one. Erasing waits until the loop is over.
        listed.component = nullptr;
        anyStopped = true;
    }
    if (anyStopped)
        std::erase_if(list.running, [](const Listed& listed) { return !listed.component; });
}

void Scheduler::AddCall(Component& owner, std::string_view name, float seconds, float intervalSeconds, Action action) {
    calls_.emplace(Time::Now() + std::max(0.0f, seconds),
                   Call{&owner, std::string(name), intervalSeconds, nextCallSerial_++, std::move(action)});
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    std::erase_if(calls_, [&](const auto& entry) {
        const Call& call = entry.second;
        // Calls of destroyed owners are swept out along the way, whoever asks.
        return !call.owner || (call.owner == &owner && (!name || call.name == *name));
    });
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        calls_, [&](const auto& entry) { return entry.second.owner == &owner && entry.second.name == name; });
}

// A call that is scheduled or repeated during the pass waits for the next frame, even without a delay.
void Scheduler::RunDueCalls() {
    const std::uint64_t firstNewSerial = nextCallSerial_;
    const double now = Time::Now();
    for (auto next = calls_.begin(); next != calls_.end() && HasCome(next->first, now);) {
        if (next->second.serial >= firstNewSerial) {
            ++next;
            continue;
        }
        auto node = calls_.extract(next);
        // A copy, since the action may cancel its own repetition and so destroy the entry in the
        // map while it runs.
        const Call call = node.mapped();
        if (call.owner && call.intervalSeconds > 0) {
            // Counting from the due time keeps the rhythm: due at 1.0 with interval 0.5, run at
            // 1.02, next at 1.5. If that has already passed, the call is due now, so missed rounds
            // are not made up one by one.
            node.key() = std::max(node.key() + call.intervalSeconds, now);
            node.mapped().serial = nextCallSerial_++;
            calls_.insert(std::move(node));
        }
        if (call.owner)
            call.owner->Guarded(call.action);
        // The action may have added or erased any entry, so the walk starts over. It ends because
        // handled calls are gone or carry a new serial.
        next = calls_.begin();
    }
}

void Scheduler::StartRoutine(Component& owner, std::string_view name, Routine routine) {
    // The routine runs up to its first wait inside this call. List elements do not move, so the
    // reference holds even if the routine starts others.
    Resume(routines_.emplace_back(RunningRoutine{&owner, std::string(name), std::move(routine)}));
}

// A routine may stop itself, so its frame is only marked here and freed at the end of the engine's frame.
void Scheduler::StopRoutines(const Component& owner, std::optional<std::string_view> name) {
    for (RunningRoutine& running : routines_)
        if (running.owner == &owner && (!name || running.name == *name))
            running.owner = nullptr;
}

void Scheduler::Resume(RunningRoutine& running) {
    Component* owner = running.owner;
    if (!owner)
        return;
    // Set before resuming, so that a routine resumed earlier in a frame is not resumed again at
    // that frame's Frame point.
    running.resumedInFrame = Time::FrameCount();
    running.routine.Resume();
    if (running.routine.IsDone()) {
        running.owner = nullptr;
        owner->Guarded([&] { running.routine.await_resume(); });
    }
}

void Scheduler::ResumeRoutines(Wait::Point point) {
    auto running = routines_.begin();
    // The count is taken up front, so routines started during the pass are left out.
    for (std::size_t left = routines_.size(); left > 0; --left, ++running) {
        Component* owner = running->owner;
        if (!owner || (point == Wait::Point::Frame && running->resumedInFrame == Time::FrameCount()))
            continue;
        const Wait& wait = running->routine.CurrentWait();
        if (wait.point != point)
            continue;
        std::optional<bool> isOver;
        owner->Guarded([&] { isOver = !wait.isOver || wait.isOver(); });
        // No answer means that the condition threw; the routine is stopped rather than asked again
        // in the next frame.
        if (!isOver)
            running->owner = nullptr;
        else if (*isOver)
            Resume(*running);
    }
}

void Scheduler::AtFrameEnd(const Tracked* owner, Action action) {
    frameEnd_.emplace_back(owner->Life(), std::move(action));
}

void Scheduler::RunFrameEnd() {
    // Actions may put off more work, which still runs in this frame. Each owner is checked just
    // before its action, since an earlier action may have destroyed it.
    while (!frameEnd_.empty())
        for (const auto& [owner, action] : std::exchange(frameEnd_, {}))
            if (owner.IsAlive())
                action();
}

void Scheduler::FreeDestroyed() {
    routines_.remove_if([](const RunningRoutine& running) { return !running.owner; });
    // Destructors may bury more objects. Moving the list out first keeps it from growing while it
    // is being cleared.
    while (!destroyed_.empty())
        std::exchange(destroyed_, {}).clear();
}

} // namespace Vyperon
