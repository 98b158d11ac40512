// What the leaderboards show of each account, kept apart from the accounts so that reading a leaderboard waits for no
// commit and no commit waits for a leaderboard.
#pragma once

#include "userserver/account/account.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace Vyperon::LocalServers {

using AccountId = std::int64_t;

struct Standing {
    std::string EquipID, Name;
    AccountLeaderBoard LeaderBoard;
    bool isBanned = false;
};
// Null for a deleted account.
using StandingChanges = std::map<AccountId, std::optional<Standing>>;
using Standings = std::map<AccountId, std::shared_ptr<const Standing>>;

// Commits hand in what they changed, which costs them only those changes. Readers bring the snapshot up to date among
// themselves and share it; a snapshot once given out never changes.
class StandingsRecord {
public:
    void Change(StandingChanges changes);
    // Every account's standing as of the last commit.
    std::shared_ptr<const Standings> Latest() const;

private:
    // Held only while changes are moved in or out.
    mutable std::mutex changesMutex_;
    mutable StandingChanges changes_;
    // Held by readers only.
    mutable std::mutex latestMutex_;
    mutable std::shared_ptr<const Standings> latest_ = std::make_shared<const Standings>();
};

} // namespace Vyperon::LocalServers
