/*
 * Runs timers in order of their codes, passing each callback the number of periods that have
 * ended. Callbacks may add, remove or clear timers during Update, so the loop finds its place
 * again by code.
 */
#include "foundation/util/timer_mgr.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <limits>

namespace Vyperon {
namespace {

bool TryCall(const TimerMgr::TimerCallBack& callBack, int periods) {
    try {
        callBack(periods);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Stack={}", error.what());
        return false;
    }
}

} // namespace

TimerMgr& TimerMgr::Inst() {
    static TimerMgr instance;
    return instance;
}

int TimerMgr::Add(TimerCallBack callBack, float delay, int maxCount, bool immediate) {
    const int code = nextCode_++;
    if (immediate && !TryCall(callBack, 1))
        return -1;
    timers_[code] = std::make_shared<TimerEntity>(std::move(callBack), delay, maxCount, Time::RealNow());
    return code;
}

void TimerMgr::Remove(int code) {
    if (const auto timer = timers_.find(code); timer != timers_.end())
        timer->second->isRemove = true;
}

void TimerMgr::Update() {
    // Timers added by callbacks get this code or a higher one and wait for the next Update.
    const int firstAddedMeanwhile = nextCode_;
    for (auto next = timers_.begin(); next != timers_.end() && next->first < firstAddedMeanwhile;) {
        const auto [code, timer] = *next;
        if (timer->isRemove || !timer->Advance(Time::RealNow()))
            timers_.erase(code);
        // The callback may have erased entries, so the old iterator cannot be advanced.
        next = timers_.upper_bound(code);
    }
}

bool TimerMgr::TimerEntity::Advance(double now) {
    constexpr double kMostPeriods = std::numeric_limits<int>::max();
    // With a delay of 0.5 and 1.7 seconds passed, this gives 3, and the remaining 0.2 seconds
    // count towards the next period.
    const int periods = delay > 0 ? static_cast<int>(std::min((now - oldTime) / delay, kMostPeriods)) : 1;
    if (periods <= 0)
        return true;
    maxCount = std::max(maxCount, 0) - periods;
    oldTime += static_cast<double>(delay) * periods;
    return TryCall(callBack, periods) && maxCount > 0;
}

} // namespace Vyperon
