/*
 * A later change to an account replaces the pending one. The next reader folds what is pending
 * into a copy of the map, whose entries are shared pointers, so unchanged standings are not
 * copied.
 */
#include "local_servers/accounts/standings.h"

namespace Vyperon::LocalServers {

void StandingsRecord::Change(StandingChanges changes) {
    const std::scoped_lock lock(changesMutex_);
    for (auto& [id, standing] : changes)
        changes_[id] = std::move(standing);
}

std::shared_ptr<const Standings> StandingsRecord::Latest() const {
    const std::scoped_lock lock(latestMutex_);
    StandingChanges changes;
    {
        // Swapped out under a short lock, so that the copying below holds up no commit.
        const std::scoped_lock taking(changesMutex_);
        changes.swap(changes_);
    }
    if (!changes.empty()) {
        auto next = std::make_shared<Standings>(*latest_);
        for (auto& [id, standing] : changes)
            if (standing)
                (*next)[id] = std::make_shared<const Standing>(std::move(*standing));
            else
                next->erase(id);
        latest_ = std::move(next);
    }
    return latest_;
}

} // namespace Vyperon::LocalServers
