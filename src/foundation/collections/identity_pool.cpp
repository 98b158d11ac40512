/*
 * Combines a counter for fresh ids with a first-in, first-out queue of returned ones, both guarded
 * by one mutex.
 */
#include "foundation/collections/identity_pool.h"

#include <algorithm>

namespace Vyperon {

int IdentityPool::NewID() {
    const std::lock_guard lock(mutex_);
    if (idPool_.empty())
        return serialId_++;
    const int id = idPool_.front();
    idPool_.pop_front();
    return id;
}

void IdentityPool::RecycleID(int id) {
    const std::lock_guard lock(mutex_);
    if (std::ranges::find(idPool_, id) == idPool_.end())
        idPool_.push_back(id);
}

void IdentityPool::SetUsedId(int id) {
    const std::lock_guard lock(mutex_);
    // With serialId_ at 3, marking 7 makes the next fresh id 8, while marking 1 changes nothing.
    serialId_ = std::max(serialId_, id + 1);
}

void IdentityPool::Reset() {
    const std::lock_guard lock(mutex_);
    serialId_ = 0;
    idPool_.clear();
}

} // namespace Vyperon
