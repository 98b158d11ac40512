// The entry fees that the game server's matches have at stake, which the user server must not refund.
#pragma once

#include "engine/core/date_time.h"

#include <mutex>
#include <set>
#include <string>

namespace Vyperon::LocalServers {

// Kept in memory only: after a restart no match holds a fee any more.
class Stakes {
public:
    // Clients give up on a match that has sent no time for this long, and then ask for the fee back.
    static constexpr double kStalledSeconds = 20;

    void Hold(const std::string& feeId);
    void Release(const std::string& feeId);
    // The matches are still stepping.
    void Beat();
    // False once the fee's match has let go of it, or has stalled.
    bool IsHeld(const std::string& feeId) const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> held_;
    DateTime lastBeat_;
};

} // namespace Vyperon::LocalServers
