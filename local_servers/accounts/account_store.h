// The local servers' accounts, in SQLite. All access goes through transactions, from any thread.
#pragma once

#include "local_servers/accounts/stakes.h"
#include "local_servers/accounts/standings.h"
#include "userserver/account/account.h"
#include "userserver/commands/response.h"

#include <filesystem>
#include <map>
#include <mutex>

struct sqlite3;

namespace Vyperon::LocalServers {

// Turns a request down; its transaction is rolled back and the client gets the code.
class Refusal : public std::runtime_error {
public:
    Refusal(ECode code, const std::string& message) : std::runtime_error(message), code(code) {}
    const ECode code;
};

inline void Require(bool condition, ECode code, const char* message) {
    if (!condition)
        throw Refusal(code, message);
}

// An entry fee whose match has not been settled. It is refunded once no match holds it at stake.
struct OpenFee {
    std::string ID;
    ERoomType RoomType{};
    int Price = 0;
    VY_FIELDS(ID, RoomType, Price)
};

// Something that another player did to this one.
struct Deed {
    AccountId By = 0;
    DateTime Time;
    int Amount = 0;
    VY_FIELDS(By, Time, Amount)
};

// The client's record, and what only the server knows.
struct StoredAccount : Account {
    AccountId id = 0;
    std::optional<OpenFee> Fee;
    std::vector<Deed> Following, Followers, Bounties, KilledBy;
    std::set<std::string> RedeemedCodes;
    // The store orders that have been paid out.
    std::set<std::string> CreditedOrders;
    int NextEquipKey = 1;
    VY_FIELDS_WITH_BASE(Account, Fee, Following, Followers, Bounties, KilledBy, RedeemedCodes, CreditedOrders,
                        NextEquipKey)
};

// Changes to the accounts that it hands out are stored when it ends without an error.
class Transaction {
public:
    enum class Key { Name, DeviceID, LumoraOpenID, FacebookUserID };

    // All three throw a Refusal for an account that does not exist; WithToken also for a banned one.
    StoredAccount& Get(AccountId id);
    StoredAccount& WithToken(const std::string& token);
    StoredAccount& Named(const std::string& name);
    // Null when there is none, or the value is empty. Names match in any case.
    StoredAccount* Find(AccountId id);
    StoredAccount* Find(Key key, const std::string& value);
    std::vector<StoredAccount*> All();

    StoredAccount& Create();
    void Delete(AccountId id);
    // Only the token's digest is stored. An account's last few tokens stay valid.
    std::string IssueToken(AccountId id);

private:
    friend class AccountStore;
    struct Opened {
        StoredAccount account;
        std::string storedJson;
    };

    explicit Transaction(sqlite3* database) : database_(database) {}
    void Save();

    sqlite3* database_;
    StandingChanges changedStandings_;
    std::map<AccountId, Opened> opened_;
};

class AccountStore {
public:
    // Throws std::runtime_error for a file that cannot be used.
    explicit AccountStore(const std::filesystem::path& file);

    // Runs the work as one transaction and gives what it returns.
    template <class Work>
    auto Transact(Work&& work) {
        return Returning(work, [this](const auto& job) { Run(job); });
    }
    // Runs the work on a snapshot of the accounts beside the transactions, so that a long read delays none of them.
    // Nothing that it changes is stored, and it sees no standings.
    template <class Work>
    auto Read(Work&& work) {
        return Returning(work, [this](const auto& job) { RunReading(job); });
    }

    // Shared by the two servers, like the accounts.
    Stakes& FeesAtStake() { return stakes_; }
    // These two wait for no transaction.
    const StandingsRecord& AllStandings() const { return standings_; }
    // The account that holds the token, as of the last commit.
    std::optional<AccountId> HolderOf(const std::string& token) const;

private:
    template <class Work, class Runner>
    static auto Returning(Work& work, const Runner& run) {
        if constexpr (std::is_void_v<std::invoke_result_t<Work, Transaction&>>) {
            run(std::function<void(Transaction&)>(work));
        } else {
            std::optional<std::decay_t<std::invoke_result_t<Work, Transaction&>>> result;
            run(std::function<void(Transaction&)>(
                [&](Transaction& transaction) { result.emplace(work(transaction)); }));
            return std::move(*result);
        }
    }
    void Run(const std::function<void(Transaction&)>& work);
    void RunReading(const std::function<void(Transaction&)>& work);

    const std::filesystem::path file_;

    Stakes stakes_;
    std::mutex mutex_;
    StandingsRecord standings_;
    std::shared_ptr<sqlite3> database_;
    mutable std::mutex readerMutex_;
    std::shared_ptr<sqlite3> reader_;
};

} // namespace Vyperon::LocalServers
