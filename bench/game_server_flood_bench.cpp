// The local game server in real time while one peer attacks it for 5 s, and how an honest player in a match fares.
// ticks_delayed: the longest gap between the player's match frames, less the one tick of 40 ms that is due;
// frames_on_time_pct: the share of the frames due during the attack that came then; recovered_after_s: how long after
// the attack the frames came on time again; rss_peak_MB: the process's peak resident memory. Run each alone for its
// peak, such as --benchmark_filter=SmallFrames.
#include "bench/process_memory.h"
#include "engine/core/json.h"
#include "local_servers/accounts/account_upkeep.h"
#include "local_servers/game/local_game_server.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <benchmark/benchmark.h>
#include <enet/enet.h>

namespace Vyperon::LocalServers {
namespace {

using Clock = std::chrono::steady_clock;
using Orvel::RUdpHost;

constexpr auto kAttackTime = std::chrono::seconds(5);
constexpr double kTickMs = LocalGameServer::kTickSeconds * 1000;

bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
    for (const auto deadline = Clock::now() + limit; !condition();) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct Rig {
    Rig() { server.Start(); }
    ~Rig() { std::filesystem::remove_all(folder); }

    std::string NewToken() {
        return accounts.Transact([&](Transaction& transaction) {
            StoredAccount& account = CreatePlayer(transaction, tables);
            account.Info.Diamond_BigInt = 1000;
            return transaction.IssueToken(account.id);
        });
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("flood-{}", getpid());
    const bool isMade = std::filesystem::create_directories(folder);
    AccountStore accounts{folder / "accounts.sqlite"};
    TableSet tables = [] {
        TableSet shipped;
        shipped.LoadShipped();
        return shipped;
    }();
    LocalGameServer server{{.connectionKey = "key", .matchSeconds = 600, .countDownSeconds = 1}, tables, accounts};
};

// A keyed client; Poll hands over the packets that have come.
struct Link {
    Link(int port) : host(RUdpHost::Dial("127.0.0.1", port, "key")) {}

    bool Connect() {
        return WaitFor([&] { return Poll(), peer != 0; }, std::chrono::seconds(30));
    }
    std::vector<Orvel::IPacket> Poll() {
        std::vector<Orvel::IPacket> packets;
        while (const auto event = host->Poll()) {
            peer = event->kind == RUdpHost::Event::Kind::Disconnected ? 0 : event->peer;
            if (event->message.size() > 1)
                packets.push_back(*Orvel::Serialize::FromFrame(event->message));
            else if (event->message.size() == 1)
                host->Send(peer, Orvel::kHeartbeat);
        }
        return packets;
    }
    void Send(EOperationCode code, Payload payload) { host->Send(peer, Orvel::Serialize::ToFrame({code, payload})); }

    std::unique_ptr<RUdpHost> host;
    RUdpHost::PeerId peer = 0;
};

// Plays a match and notes when each of its frames arrives.
class HonestPlayer {
public:
    explicit HonestPlayer(Rig& rig) : link_(rig.server.Port()) {
        if (!link_.Connect())
            throw std::runtime_error("The honest player could not connect.");
        link_.Send(
            EOperationCode::Lobby,
            {{EClientLobbyCode::QuickJoin,
              ToJson(VyperPacket::QuickJoinInput{100, VyperPacket::ERoomType::Standard, rig.NewToken(), "Me", ""})}});
        thread_ = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                for (const Orvel::IPacket& packet : link_.Poll())
                    Take(packet);
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
        if (!WaitFor([&] { return Frames(Clock::time_point{}, Clock::now()).size() > 25; }))
            throw std::runtime_error("The match did not start.");
    }

    std::vector<Clock::time_point> Frames(Clock::time_point from, Clock::time_point to) const {
        const std::scoped_lock lock(mutex_);
        std::vector<Clock::time_point> frames;
        std::ranges::copy_if(arrivals_, std::back_inserter(frames), [&](auto at) { return at >= from && at <= to; });
        return frames;
    }

private:
    void Take(const Orvel::IPacket& packet) {
        if (packet.OperationCode == ByteCode(EOperationCode::ToArena)) {
            if (packet.Parameters.Contains(EServerToArenaCode::EnterArena))
                link_.Send(EOperationCode::ToArena, {{EClientToArenaCode::LoadingPercent, std::uint8_t{100}}});
            if (packet.Parameters.Contains(EServerToArenaCode::StartReady))
                link_.Send(EOperationCode::ToArena, {{EClientToArenaCode::Ready, 0}});
        } else if (packet.OperationCode == ByteCode(EOperationCode::GameLogic) &&
                   packet.Parameters.Contains(VyperPacket::kPacketNumberKey)) {
            const std::scoped_lock lock(mutex_);
            arrivals_.push_back(Clock::now());
        }
    }

    Link link_;
    mutable std::mutex mutex_;
    std::vector<Clock::time_point> arrivals_;
    std::jthread thread_;
};

// Runs the attack for its time, then waits until the player's frames come on time again, and reports.
void Measure(benchmark::State& state, HonestPlayer& player, const std::function<void()>& attackStep) {
    const double restingMegabytes = MegabytesOf("VmRSS:");
    const auto start = Clock::now();
    long steps = 0;
    while (Clock::now() - start < kAttackTime)
        attackStep(), ++steps;
    const auto end = Clock::now();
    // Frames on time again: ten in the last half second.
    const bool isRecovered = WaitFor(
        [&] {
            const auto now = Clock::now();
            return player.Frames(now - std::chrono::milliseconds(500), now).size() >= 10;
        },
        std::chrono::seconds(300));
    const auto recovered = Clock::now();
    const auto frames = player.Frames(start - std::chrono::milliseconds(100), recovered);
    double longestMs = 0;
    for (std::size_t i = 1; i < frames.size(); ++i)
        longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(frames[i] - frames[i - 1]).count());
    const double dueFrames = std::chrono::duration<double, std::milli>(end - start).count() / kTickMs;
    state.counters["ticks_delayed"] = longestMs / kTickMs - 1;
    state.counters["frames_on_time_pct"] = 100.0 * static_cast<double>(player.Frames(start, end).size()) / dueFrames;
    state.counters["recovered_after_s"] = isRecovered ? std::chrono::duration<double>(recovered - end).count() : -1;
    state.counters["attack_steps"] = static_cast<double>(steps);
    state.counters["rss_resting_MB"] = restingMegabytes;
    state.counters["rss_peak_MB"] = MegabytesOf("VmHWM:");
}

// A keyed attacker that reconnects whenever it is dropped, and sends the message as fast as it can, up to a number of
// times.
void Flood(benchmark::State& state, const Bytes& message, int burst, long limit) {
    for (auto _ : state) {
        Rig rig;
        HonestPlayer player(rig);
        std::optional<Link> attacker;
        long sent = 0;
        Measure(state, player, [&] {
            if (sent >= limit)
                return std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!attacker || (attacker->Poll(), attacker->peer == 0)) {
                attacker.emplace(rig.server.Port());
                attacker->Connect();
            }
            for (int i = 0; i < burst; ++i, ++sent)
                attacker->host->Send(attacker->peer, message);
        });
        state.counters["messages_sent"] = static_cast<double>(sent);
    }
}

// Frames of 16 KB that unpack to nearly 16 MiB of zeros.
void CompressedFrames(benchmark::State& state) {
    Flood(state, Orvel::Serialize::Compress(Bytes(16'000'000)), 100, 500);
}
BENCHMARK(CompressedFrames)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Small requests that the server must answer.
void SmallFrames(benchmark::State& state) {
    const auto request = VyperPacket::QuickJoinInput{.RoomType = VyperPacket::ERoomType::Party};
    Flood(state, Orvel::Serialize::ToFrame({EOperationCode::Lobby, {{EClientLobbyCode::QuickJoin, ToJson(request)}}}),
          10, std::numeric_limits<long>::max());
}
BENCHMARK(SmallFrames)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// 300 peers of another address that connect and never send the key, and connect again when dropped. A second honest
// player tries to join meanwhile: connect_ms is how long it waits for its room list.
void SilentPeers(benchmark::State& state) {
    enet_initialize();
    for (auto _ : state) {
        Rig rig;
        HonestPlayer player(rig);
        ENetAddress local{}, server{.host = 0, .port = static_cast<enet_uint16>(rig.server.Port())};
        enet_address_set_host_ip(&local, "127.0.0.2");
        enet_address_set_host_ip(&server, "127.0.0.1");
        ENetHost* silent = enet_host_create(&local, 300, 1, 0, 0);
        std::vector<ENetPeer*> peers;
        for (int i = 0; i < 300; ++i)
            peers.push_back(enet_host_connect(silent, &server, 1, 0));
        std::atomic<double> joinMs = -1;
        std::jthread newcomer([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const auto start = Clock::now();
            Link link(rig.server.Port());
            if (!link.Connect())
                return;
            link.Send(EOperationCode::Lobby, {{EClientLobbyCode::Register, ToJson("Me")}});
            if (WaitFor([&] { return !link.Poll().empty(); }, std::chrono::seconds(30)))
                joinMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        });
        Measure(state, player, [&] {
            for (ENetEvent event; enet_host_service(silent, &event, 1) > 0;)
                if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                    enet_host_connect(silent, &server, 1, 0);
        });
        newcomer.join();
        state.counters["connect_ms"] = joinMs.load();
        enet_host_destroy(silent);
    }
}
BENCHMARK(SilentPeers)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace Vyperon::LocalServers
