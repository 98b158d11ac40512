// Hands out whole-number ids from 0, reusing returned ones first. Safe on several threads.
#pragma once

#include <deque>
#include <mutex>

namespace Vyperon {

class IdentityPool {
public:
    int NewID();
    void RecycleID(int id);
    // Keeps an id that was taken elsewhere from being handed out as new.
    void SetUsedId(int id);
    void Reset();

private:
    std::mutex mutex_;
    int serialId_ = 0;
    std::deque<int> idPool_;
};

namespace NodeEditor {
using Vyperon::IdentityPool;
} // namespace NodeEditor

} // namespace Vyperon
