// What a leaderboard costs the user server with many accounts, and how long a game server's join waits meanwhile.
#include "local_servers/http/user_service.h"
#include "userserver/commands/profile_commands.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace Vyperon::LocalServers {
namespace {

constexpr int kAccounts = 1000;

struct ManyAccounts {
    ManyAccounts() {
        tables.LoadShipped();
        token = accounts.Transact([&](Transaction& transaction) {
            for (int i = 0; i < kAccounts; ++i) {
                StoredAccount& account = CreatePlayer(transaction, tables);
                AddScores(account, {.Diamond_BigInt = i * 10, .SumKillNums = i});
            }
            return transaction.IssueToken(transaction.All().front()->id);
        });
    }
    ~ManyAccounts() { std::filesystem::remove_all(folder); }

    std::string Board() const {
        return service.Answer("QueryLeaderBoard", token,
                              ToJson(QueryLeaderBoard{{}, ERankMode::Diamond, ETimeMode::Weekly}));
    }

    std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("vyperon-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    AccountStore accounts{folder / "accounts.sqlite"};
    TableSet tables;
    UserService service{accounts, tables, Settings::Current()};
    std::string token;
};

ManyAccounts& Shared() {
    static ManyAccounts shared;
    return shared;
}

void LeaderBoardOf1000Accounts(benchmark::State& state) {
    const ManyAccounts& store = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Board());
}
BENCHMARK(LeaderBoardOf1000Accounts)->Unit(benchmark::kMillisecond);

// A join reads one account by its token, as the game server's admission does, while clients ask for leaderboards.
void JoinDuringLeaderBoards(benchmark::State& state) {
    ManyAccounts& store = Shared();
    std::atomic<bool> done = false;
    std::vector<std::jthread> askers;
    for (int i = 0; i < 2; ++i)
        askers.emplace_back([&] {
            while (!done)
                store.Board();
        });
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.accounts.Transact([&](Transaction& transaction) { return transaction.WithToken(store.token).id; });
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    done = true;
    state.counters["worst_ms"] = worst;
}
BENCHMARK(JoinDuringLeaderBoards)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Vyperon::LocalServers
