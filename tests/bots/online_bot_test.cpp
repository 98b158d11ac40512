#include "tests/bots/bot_rig.h"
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

TEST_F(Online, ABotPlaysAWholeMatchGrowsAndRevives) {
    ForagerProxy& proxy = root->Object().Add<ForagerProxy>();
    root->botProxy = &proxy;
    root->PinchPlayer = true;
    GameServerEvents& hub = *World::GameServerEvents();
    int ticks = 0;
    bool hasEntered = false, hasEnded = false;
    hub.OnEnterArena.Add(&listener, [&](const auto&) { hasEntered = true, Scenes::Load("GamePlay_H_M201"); });
    hub.onReceiveGamerInfo.Add(&listener, [&](const auto&) { ++ticks; });
    hub.OnGameResult.Add(&listener, [&](const auto&) { hasEnded = true; });

    root->_Lobby->QuickJoin(100, VyperPacket::ERoomType::Standard);
    ASSERT_TRUE(Until([&] { return !root->_Lobby->NeedJoinWaittingRoom; }));
    servers.Game().Advance(9.2);
    ASSERT_TRUE(Until([&] { return hasEntered; }));
    ASSERT_TRUE(Until([&] { return servers.Game().Advance(0.04), ticks > 2; }));

    const AIMemory& memory = proxy.bot->BrainCache;
    constexpr int kKillTick = 100;
    int bornLength = 0, longest = 0;
    bool hasDied = false, hasRevived = false;
    while (!hasEnded) {
        const int before = ticks;
        servers.Game().Advance(0.08);
        ASSERT_TRUE(Until([&] { return ticks > before || hasEnded; }));
        engine.Step(0.08);

        const bool isDead = HasFlag(memory.GetValue<EGamerState>("CurrentState"), EGamerState::Die);
        hasRevived |= hasDied && !isDead;
        hasDied |= isDead;
        longest = std::max(longest, memory.GetValue<int>("BodyLength"));
        bornLength = bornLength ? bornLength : longest;
        if (!hasDied && !hasEnded && ticks >= kKillTick) {
            LocalServers::Arena& arena = servers.Game().Matches().back().World();
            if (LocalServers::Snake& own = *arena.Find(root->SelfSlot()); own.isAlive)
                arena.Kill(own, nullptr);
        }
    }
    EXPECT_GT(longest, bornLength);
    EXPECT_TRUE(hasRevived);
}

} // namespace
} // namespace Vyperon::Bots
