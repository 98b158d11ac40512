// The local servers while one client tries to stall or fill them, and how long an honest player waits meanwhile.
// honest_worst_ms: the longest wait of an honest request or connect during the attack; honest_answered: of how many
// (honest_tried); rss_before_MB / rss_after_MB: the process's resident memory before the attack and after it has ended.
// Run each alone, such as --benchmark_filter=ManyFollows.
#include "bench/process_memory.h"
#include "engine/core/json.h"
#include "local_servers/accounts/account_upkeep.h"
#include "local_servers/game/local_game_server.h"
#include "local_servers/http/feedback_box.h"
#include "local_servers/http/http_listener.h"
#include "local_servers/http/user_service.h"
#include "userserver/commands/profile_commands.h"

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <enet/enet.h>

namespace Vyperon::LocalServers {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kAttackTime = std::chrono::seconds(5);

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Folder {
    ~Folder() { std::filesystem::remove_all(path); }
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       fmt::format("stall-{}-{}", getpid(), Clock::now().time_since_epoch().count());
    const bool isMade = std::filesystem::create_directories(path);
};

// An account store with a user service over it, without HTTP in between.
struct Users {
    Users() { tables.LoadShipped(); }

    std::string NewToken() {
        return accounts.Transact(
            [&](Transaction& transaction) { return transaction.IssueToken(CreatePlayer(transaction, tables).id); });
    }

    Folder folder;
    AccountStore accounts{folder.path / "accounts.sqlite"};
    TableSet tables;
    Settings settings;
    UserService service{accounts, tables, settings};
};

// Makes `count` new accounts that the account follows, or that follow it, a hundred in each transaction.
std::string FollowingToken(Users& users, int count, bool isFollowing) {
    const AccountId id =
        users.accounts.Transact([&](Transaction& transaction) { return CreatePlayer(transaction, users.tables).id; });
    for (int made = 0; made < count; made += 100)
        users.accounts.Transact([&](Transaction& transaction) {
            StoredAccount& account = transaction.Get(id);
            for (int i = made; i < std::min(count, made + 100); ++i) {
                StoredAccount& other = CreatePlayer(transaction, users.tables);
                (isFollowing ? account.Following : account.Followers).push_back({other.id, DateTime::UtcNow()});
                (isFollowing ? other.Followers : other.Following).push_back({account.id, DateTime::UtcNow()});
            }
            account.Prestige.Follow.FollowNums = static_cast<int>(account.Following.size());
            account.Prestige.Follower.FollowerNums = static_cast<int>(account.Followers.size());
        });
    return users.accounts.Transact([&](Transaction& transaction) { return transaction.IssueToken(id); });
}

// Eight clients ask for the view of an account that follows the benchmark's number of others, without pause.
void ManyFollows(benchmark::State& state) {
    for (auto _ : state) {
        Users users;
        const std::string attacker = FollowingToken(users, static_cast<int>(state.range(0)), true);
        const std::string honest = users.NewToken();
        malloc_trim(0);
        const double before = MegabytesOf("VmRSS:");
        std::atomic<bool> isAttacking = true;
        std::atomic<long> views = 0;
        std::vector<std::jthread> attackers;
        for (int i = 0; i < 8; ++i)
            attackers.emplace_back([&] {
                while (isAttacking)
                    views += users.service.Answer("QueryInteractionEvent", attacker, "{}").size() > 0;
            });
        double worstMs = 0;
        int answered = 0, tried = 0;
        for (const auto start = Clock::now(); Clock::now() - start < kAttackTime; ++tried) {
            const auto asked = Clock::now();
            answered +=
                users.service.Answer("QueryPlayerData", honest, R"({"listtype":1,"nums":10})").find("\"Code\":1,") !=
                std::string::npos;
            worstMs = std::max(worstMs, MillisecondsSince(asked));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        isAttacking = false;
        attackers.clear();
        malloc_trim(0);
        state.counters["honest_worst_ms"] = worstMs;
        state.counters["honest_answered"] = answered;
        state.counters["honest_tried"] = tried;
        state.counters["attack_views"] = static_cast<double>(views);
        state.counters["rss_before_MB"] = before;
        state.counters["rss_peak_MB"] = MegabytesOf("VmHWM:");
        state.counters["rss_after_MB"] = MegabytesOf("VmRSS:");
    }
}
BENCHMARK(ManyFollows)->Arg(1500)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// A player whom many accounts follow asks for their own view.
void ManyFollowers(benchmark::State& state) {
    for (auto _ : state) {
        Users users;
        const std::string followed = FollowingToken(users, static_cast<int>(state.range(0)), false);
        double worstMs = 0;
        for (int i = 0; i < 5; ++i) {
            const auto asked = Clock::now();
            benchmark::DoNotOptimize(users.service.Answer("QueryInteractionEvent", followed, "{}"));
            worstMs = std::max(worstMs, MillisecondsSince(asked));
        }
        state.counters["own_view_worst_ms"] = worstMs;
    }
}
BENCHMARK(ManyFollowers)->Arg(3000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// A thousand reports of 16 KB from one sender without a token.
void FeedbackFlood(benchmark::State& state) {
    for (auto _ : state) {
        Folder folder;
        FeedbackBox box(folder.path / "feedback.jsonl");
        FeedbackReport report{.DeviceID = "attacker", .Content = std::string(FeedbackBox::kMaxReportBytes - 400, 'x')};
        const std::string body = ToJson(report);
        int taken = 0;
        const auto start = Clock::now();
        for (int i = 0; i < 1000; ++i)
            taken += box.Take(body).find("\"Success\":true") != std::string::npos;
        state.counters["seconds"] = MillisecondsSince(start) / 1000;
        state.counters["reports_taken"] = taken;
        state.counters["disk_grown_MB"] =
            static_cast<double>(std::filesystem::file_size(folder.path / "feedback.jsonl")) / (1 << 20);
        report.DeviceID = "honest";
        report.Content = "The lobby music is lovely.";
        state.counters["honest_taken"] = box.Take(ToJson(report)).find("\"Success\":true") != std::string::npos;
    }
}
BENCHMARK(FeedbackFlood)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int Dial(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

// Whether the whole request was answered within the time.
bool AskOnce(int port, std::chrono::milliseconds limit) {
    const int socket = Dial(port);
    if (socket < 0)
        return false;
    const std::string request = "GET /QueryStatus HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char buffer[4096];
    for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0)
            continue;
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        reply.append(buffer, static_cast<std::size_t>(got));
    }
    close(socket);
    return reply.starts_with("HTTP/1.1 200");
}

// Sockets that send one byte of a request's headers a second, and honest requests meanwhile.
void SlowSockets(benchmark::State& state) {
    for (auto _ : state) {
        HttpListener listener(0, [](const HttpRequest&) { return HttpReply{"ok"}; });
        const double before = MegabytesOf("VmRSS:");
        std::vector<int> slow;
        for (int i = 0; i < state.range(0); ++i)
            slow.push_back(Dial(listener.Port()));
        const std::string trickle = "GET / HTTP/1.1\r\nX-Slow: " + std::string(100, 'a');
        std::atomic<bool> isAttacking = true;
        std::atomic<int> closed = 0;
        std::jthread attack([&] {
            for (std::size_t sent = 0; isAttacking; ++sent) {
                for (int& socket : slow)
                    if (socket >= 0 && send(socket, &trickle[sent % trickle.size()], 1, MSG_NOSIGNAL) != 1) {
                        close(std::exchange(socket, -1));
                        ++closed;
                    }
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        });
        std::this_thread::sleep_for(std::chrono::seconds(1));
        double worstMs = 0;
        int answered = 0, tried = 0;
        for (; tried < 5; ++tried) {
            const auto asked = Clock::now();
            answered += AskOnce(listener.Port(), std::chrono::seconds(5));
            worstMs = std::max(worstMs, MillisecondsSince(asked));
        }
        std::this_thread::sleep_for(std::chrono::seconds(25) - std::chrono::milliseconds(static_cast<int>(worstMs)));
        isAttacking = false;
        attack = {};
        state.counters["honest_worst_ms"] = worstMs;
        state.counters["honest_answered"] = answered;
        state.counters["honest_tried"] = tried;
        state.counters["slow_closed"] = closed.load();
        state.counters["rss_before_MB"] = before;
        state.counters["rss_after_MB"] = MegabytesOf("VmRSS:");
        for (const int socket : slow)
            if (socket >= 0)
                close(socket);
    }
}
BENCHMARK(SlowSockets)->Arg(64)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

struct GameRig {
    GameRig() {
        tables.LoadShipped();
        server.Start();
    }
    Folder folder;
    AccountStore accounts{folder.path / "accounts.sqlite"};
    TableSet tables;
    LocalGameServer server{{.connectionKey = "key"}, tables, accounts};
};

// How long a keyed client takes to be let in; negative when it is not within the time.
double ConnectMs(int port, std::chrono::seconds limit) {
    const auto start = Clock::now();
    const auto link = Orvel::RUdpHost::Dial("127.0.0.1", port, "key");
    while (Clock::now() - start < limit) {
        if (const auto event = link->Poll())
            return event->kind == Orvel::RUdpHost::Event::Kind::Connected ? MillisecondsSince(start) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return -1;
}

// Honest connects while the attack runs.
void MeasureConnects(benchmark::State& state, int port, const std::function<void()>& step) {
    double worstMs = 0;
    int answered = 0, tried = 0;
    for (; tried < 10; ++tried) {
        step();
        const double took = ConnectMs(port, std::chrono::seconds(8));
        answered += took >= 0;
        worstMs = std::max(worstMs, took < 0 ? 8000 : took);
    }
    state.counters["honest_worst_ms"] = worstMs;
    state.counters["honest_answered"] = answered;
    state.counters["honest_tried"] = tried;
    state.counters["rss_after_MB"] = MegabytesOf("VmRSS:");
}

// Links that present the key and then do nothing, as many as the server has slots.
void IdleKeyedLinks(benchmark::State& state) {
    for (auto _ : state) {
        GameRig rig;
        const double before = MegabytesOf("VmRSS:");
        std::vector<std::unique_ptr<Orvel::RUdpHost>> idle;
        for (int i = 0; i < 256; ++i)
            idle.push_back(Orvel::RUdpHost::Dial("127.0.0.1", rig.server.Port(), "key"));
        std::this_thread::sleep_for(std::chrono::seconds(3));
        state.counters["rss_before_MB"] = before;
        MeasureConnects(state, rig.server.Port(), [] {});
    }
}
BENCHMARK(IdleKeyedLinks)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Peers from 20 addresses that connect without the key, as many as each address may, and again when dropped.
void KeylessPeers(benchmark::State& state) {
    for (auto _ : state) {
        GameRig rig;
        const double before = MegabytesOf("VmRSS:");
        std::vector<std::unique_ptr<ENetHost, void (*)(ENetHost*)>> hosts;
        ENetAddress server{.host = 0, .port = static_cast<enet_uint16>(rig.server.Port())};
        enet_address_set_host_ip(&server, "127.0.0.1");
        for (int i = 0; i < 20; ++i) {
            ENetAddress from{.host = 0, .port = 0};
            enet_address_set_host_ip(&from, fmt::format("127.0.0.{}", i + 2).c_str());
            hosts.emplace_back(enet_host_create(&from, Orvel::RUdpHost::kMostUnkeyedPeersPerAddress, 1, 0, 0),
                               enet_host_destroy);
        }
        std::atomic<bool> isAttacking = true;
        std::jthread attack([&] {
            while (isAttacking) {
                for (auto& host : hosts) {
                    for (ENetEvent event; enet_host_service(host.get(), &event, 0) > 0;)
                        enet_packet_destroy(event.packet);
                    for (std::size_t i = 0; i < host->peerCount; ++i)
                        if (host->peers[i].state == ENET_PEER_STATE_DISCONNECTED)
                            enet_host_connect(host.get(), &server, 1, 0);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        std::this_thread::sleep_for(std::chrono::seconds(2));
        state.counters["rss_before_MB"] = before;
        MeasureConnects(state, rig.server.Port(), [] {});
        isAttacking = false;
    }
}
BENCHMARK(KeylessPeers)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace Vyperon::LocalServers
