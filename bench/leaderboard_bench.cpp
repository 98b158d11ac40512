// What a leaderboard costs the user server with many accounts, and how long an honest request or a game server's join
// waits while clients ask for leaderboards without pause.
#include "local_servers/http/user_service.h"
#include "userserver/commands/profile_commands.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace Vyperon::LocalServers {
namespace {

constexpr int kAccounts = 10'000;
constexpr int kAskers = 32;
constexpr int kHonestRequests = 200;

struct ManyAccounts {
    ManyAccounts() {
        tables.LoadShipped();
        // In small transactions, since each new name is looked up among the accounts stored so far.
        constexpr int kAccountsATransaction = 20;
        for (int first = 0; first < kAccounts; first += kAccountsATransaction)
            accounts.Transact([&](Transaction& transaction) {
                for (int i = first; i < first + kAccountsATransaction; ++i)
                    AddScores(CreatePlayer(transaction, tables), {.Diamond_BigInt = i * 10, .SumKillNums = i});
            });
        token = accounts.Transact([&](Transaction& transaction) { return transaction.IssueToken(1); });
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

void LeaderBoardOf10000Accounts(benchmark::State& state) {
    const ManyAccounts& store = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Board());
}
BENCHMARK(LeaderBoardOf10000Accounts)->Unit(benchmark::kMillisecond);

// Runs the request as often as the state asks while the askers ask for leaderboards, and counts its worst time.
template <class Request>
void WorstWaitDuringLeaderBoards(benchmark::State& state, Request request) {
    const ManyAccounts& store = Shared();
    std::atomic<bool> done = false;
    std::vector<std::jthread> askers;
    for (int i = 0; i < kAskers; ++i)
        askers.emplace_back([&] {
            while (!done)
                store.Board();
        });
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        request(store);
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    done = true;
    state.counters["worst_ms"] = worst;
}

// A join reads one account by its token, as the game server's admission does.
void JoinDuringLeaderBoards(benchmark::State& state) {
    WorstWaitDuringLeaderBoards(state, [](const ManyAccounts& store) {
        Shared().accounts.Transact([&](Transaction& transaction) { return transaction.WithToken(store.token).id; });
    });
}
BENCHMARK(JoinDuringLeaderBoards)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kHonestRequests);

// A player's own request, which commits its account as a purchase does.
void HonestRequestDuringLeaderBoards(benchmark::State& state) {
    WorstWaitDuringLeaderBoards(state, [](const ManyAccounts& store) {
        benchmark::DoNotOptimize(store.service.Answer("QueryPropsShop", store.token, R"({"Refresh":"Request"})"));
    });
}
BENCHMARK(HonestRequestDuringLeaderBoards)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kHonestRequests);

} // namespace
} // namespace Vyperon::LocalServers
