/*
 * Makes the waits that a routine can co_await, and resumes nested routines from the innermost
 * outwards.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace Vyperon {

Wait NextFrame() {
    return Wait();
}

Wait NextPhysicsStep() {
    return Wait(Wait::Point::PhysicsStep);
}

Wait EndOfFrame() {
    return Wait(Wait::Point::EndOfFrame);
}

Wait WaitSeconds(double gameSeconds) {
    // The due time is fixed by this call, not by the co_await: two seconds asked for at 10 are
    // over at 12.
    return WaitUntil([due = Time::Now() + gameSeconds] { return HasCome(due, Time::Now()); });
}

Wait WaitRealSeconds(double seconds) {
    return WaitUntil([due = Time::RealNow() + seconds] { return HasCome(due, Time::RealNow()); });
}

Wait WaitUntil(std::function<bool()> condition) {
    return Wait(Wait::Point::Frame, std::move(condition));
}

void Routine::Resume() {
    if (Routine*& inner = coroutine_.promise().inner) {
        inner->Resume();
        if (!inner->IsDone())
            return;
        // Cleared before the outer coroutine goes on, since that may destroy the inner routine.
        inner = nullptr;
    }
    coroutine_.resume();
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = coroutine_.promise();
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

void Routine::await_resume() const {
    // Passes the inner routine's error on to the one that awaited it.
    if (coroutine_.promise().error)
        std::rethrow_exception(coroutine_.promise().error);
}

} // namespace Vyperon
