/*
 * Drives a component's life from three things: whether its object is active, whether it is enabled
 * and whether it is finishing. Changes to these lead to Refresh, which compares the wanted state
 * with the current one and makes the callbacks that are due. Timed calls and routines are handed
 * to the scheduler under this component.
 */
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scheduler.h"

namespace Vyperon {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_)
        Refresh();
}

void Component::Refresh() {
    if (!created_ && !finishing_ && object_->IsActive()) {
        // Set before the callback, so a Refresh from inside OnCreated does not create it twice. A
        // disabled component is created too, once its object is active.
        created_ = true;
        Guarded([this] { OnCreated(); });
    }
    // Disabling only the component leaves its routines running.
    if (hasRoutines_ && !object_->IsActive())
        StopRoutines();

    const bool shouldRun = created_ && enabled_ && !finishing_ && object_->IsActive();
    if (shouldRun == running_)
        return;
    running_ = shouldRun;
    if (running_)
        Scheduler::Current().Enlist(*this);
    Guarded([this] { running_ ? OnEnabled() : OnDisabled(); });
}

void Component::Finish() {
    if (std::exchange(finishing_, true))
        return;
    // With finishing_ set, this disables a running component, so OnDisabled comes before
    // OnDestroyed.
    Refresh();
    if (created_)
        Guarded([this] { OnDestroyed(); });
}

void Component::RemoveAtFrameEnd() {
    Scheduler::Current().AtFrameEnd(this, [this] { RemoveNow(); });
}

void Component::RemoveNow() {
    if (finishing_)
        return;
    Finish();
    EndLife();
    // Release comes last, so nothing here touches the component after its object lets go of it.
    object_->Release(*this);
}

void Component::Schedule(std::string_view name, float seconds, float intervalSeconds, Action call) {
    Scheduler::Current().AddCall(*this, name, seconds, intervalSeconds, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::Current().CancelCalls(*this, name);
}

void Component::CancelCalls() {
    Scheduler::Current().CancelCalls(*this, std::nullopt);
}

bool Component::HasCall(std::string_view name) const {
    return Scheduler::Current().HasCall(*this, name);
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    hasRoutines_ = true;
    Scheduler::Current().StartRoutine(*this, name, std::move(routine));
}

void Component::StopRoutines(std::string_view name) {
    Scheduler::Current().StopRoutines(*this, name);
}

void Component::StopRoutines() {
    hasRoutines_ = false;
    Scheduler::Current().StopRoutines(*this, std::nullopt);
}

void Component::LogFailure(const std::exception& error) const {
    Log::Error("{}: {}", object_->Name(), error.what());
}

} // namespace Vyperon
