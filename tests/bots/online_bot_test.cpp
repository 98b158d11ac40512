#include "tests/bots/bot_rig.h"
#include "tests/network/lossy_relay.h"
#include "tests/network/online_test.h"

namespace Vyperon::Bots {
namespace {

struct ForagerProxy final : SceneBotProxy {
    std::shared_ptr<IBotProxy> GetBotProxy() override {
        bot->SetImportPath(ShippedBrainPath());
        return bot;
    }

    Simulator simulator;
    std::shared_ptr<AIBotEntity> bot = std::make_shared<AIBotEntity>(simulator);
};

// What the bot went through in one match.
struct Outcome {
    int bornLength = 0, longest = 0;
    bool hasRevived = false, hasLostTheLink = false;
};

struct OnlineBot : Online {
    using Online::Online;
    Outcome PlayOneMatch(bool killsOnce);
};

// The shipped brain plays one match from the quick join to its result; the server kills it once if asked.
Outcome OnlineBot::PlayOneMatch(bool killsOnce) {
    GameServer& root = *this->root;
    ForagerProxy& proxy = root.Object().Add<ForagerProxy>();
    root.botProxy = &proxy;
    root.PinchPlayer = true;
    GameServerEvents& hub = *World::GameServerEvents();
    // On a slow link the bot may first see itself after it has eaten, so growth counts from the length of a newborn.
    Outcome outcome{.bornLength = static_cast<int>(LocalServers::Snake::kBirthEnergy)};
    int ticks = 0;
    bool hasEntered = false, hasEnded = false;
    hub.OnEnterArena.Add(&root, [&](const auto&) { hasEntered = true, Scenes::Load("GamePlay_H_M201"); });
    hub.onReceiveGamerInfo.Add(&root, [&](const auto&) { ++ticks; });
    hub.OnGameResult.Add(&root, [&](const auto&) { hasEnded = true; });

    root._Lobby->QuickJoin(100, VyperPacket::ERoomType::Standard);
    EXPECT_TRUE(Until([&] { return !root._Lobby->NeedJoinWaittingRoom; }));
    servers.Game().Advance(9.2);
    EXPECT_TRUE(Until([&] { return hasEntered; }));
    EXPECT_TRUE(Until([&] { return servers.Game().Advance(0.04), ticks > 2; }));

    const AIMemory& memory = proxy.bot->BrainCache;
    constexpr int kKillTick = 100;
    bool hasDied = false;
    while (!hasEnded && !testing::Test::HasFailure()) {
        const int before = ticks;
        servers.Game().Advance(0.08);
        EXPECT_TRUE(Until([&] { return ticks > before || hasEnded; }));
        engine.Step(0.08);
        outcome.hasLostTheLink |= !root._Network->IsConnect();

        const bool isDead = HasFlag(memory.GetValue<EGamerState>("CurrentState"), EGamerState::Die);
        outcome.hasRevived |= hasDied && !isDead;
        hasDied |= isDead;
        outcome.longest = std::max(outcome.longest, memory.GetValue<int>("BodyLength"));
        // Once it has grown, so that a slow start cannot leave nothing to compare.
        if (killsOnce && !hasDied && !hasEnded && ticks >= kKillTick && outcome.longest > outcome.bornLength) {
            LocalServers::Arena& arena = servers.Game().Matches().back().World();
            if (LocalServers::Snake& own = *arena.Find(root.SelfSlot()); own.isAlive)
                arena.Kill(own, nullptr);
        }
    }
    return outcome;
}

TEST_F(OnlineBot, ABotPlaysAWholeMatchGrowsAndRevives) {
    const Outcome outcome = PlayOneMatch(true);
    EXPECT_GT(outcome.longest, outcome.bornLength);
    EXPECT_TRUE(outcome.hasRevived);
}

// The relay comes first, so that the servers can name it to the client.
struct RelayFirst {
    Orvel::LossyRelay relay{{.dropShare = 0.1, .delay = std::chrono::milliseconds(100)}};
};

struct OnABadLink : RelayFirst, OnlineBot {
    OnABadLink() : OnlineBot({.matchSeconds = 15, .advertisedGamePort = relay.Port()}) {}
    void SetUp() override {
        relay.Forward(servers.Game().Port());
        Online::SetUp();
    }
};

TEST_F(OnABadLink, AMatchIsStillPlayedToItsResult) {
    const Outcome outcome = PlayOneMatch(false);
    EXPECT_GT(outcome.longest, outcome.bornLength);
    EXPECT_FALSE(outcome.hasLostTheLink);
    EXPECT_GT(relay.Dropped(), 0);
}

} // namespace
} // namespace Vyperon::Bots
