// Repeating timers in real time that never drift. Their owner calls Update once a frame.
#pragma once

#include <functional>
#include <map>
#include <memory>

namespace Vyperon {

class TimerMgr {
public:
    // Gets the number of whole periods that have passed since the last call.
    using TimerCallBack = std::function<void(int value)>;

    static TimerMgr& Inst();

    // The timer ends after `maxCount` periods or when its callback throws. With no delay, a period is one Update.
    // `immediate` adds a first call at once; if that throws, there is no timer and the answer is -1.
    int Add(TimerCallBack callBack, float delay, int maxCount, bool immediate = false);
    // Takes effect at the next Update.
    void Remove(int code);
    void Clear() { timers_.clear(); }
    int Count() const { return static_cast<int>(timers_.size()); }
    void Update();

private:
    struct TimerEntity {
        TimerCallBack callBack;
        float delay;
        int maxCount;
        // When the last counted period ended.
        double oldTime;
        bool isRemove = false;

        // False once the timer is over.
        bool Advance(double now);
    };

    // Codes rise, so this is also the order of addition. Shared, because a callback may clear the timers.
    std::map<int, std::shared_ptr<TimerEntity>> timers_;
    int nextCode_ = 1;
};

} // namespace Vyperon
