/*
 * Keeps a set of fee ids and one heartbeat common to them all, so when Hold and Beat both stop for
 * 20 seconds, every id left in the set stops counting as held at once.
 */
#include "local_servers/accounts/stakes.h"

namespace Vyperon::LocalServers {

void Stakes::Hold(const std::string& feeId) {
    const std::scoped_lock lock(mutex_);
    held_.insert(feeId);
    lastBeat_ = DateTime::UtcNow();
}

void Stakes::Release(const std::string& feeId) {
    const std::scoped_lock lock(mutex_);
    held_.erase(feeId);
}

void Stakes::Beat() {
    const std::scoped_lock lock(mutex_);
    lastBeat_ = DateTime::UtcNow();
}

bool Stakes::IsHeld(const std::string& feeId) const {
    const std::scoped_lock lock(mutex_);
    return held_.contains(feeId) && DateTime::UtcNow() < lastBeat_.AddSeconds(kStalledSeconds);
}

} // namespace Vyperon::LocalServers
