// The shipped brain in the player's place, on the real client logged in to the local servers.
#pragma once

#include "tests/bots/bot_rig.h"
#include "tests/network/online_test.h"

namespace Vyperon::Bots {

struct ForagerProxy final : SceneBotProxy {
    std::shared_ptr<IBotProxy> GetBotProxy() override {
        bot->SetImportPath(ShippedBrainPath());
        return bot;
    }

    Simulator simulator;
    std::shared_ptr<AIBotEntity> bot = std::make_shared<AIBotEntity>(simulator);
};

struct OnlineForager : Online {
    using Online::Online;

    // From the quick join into a standard room to the match's result. `onStep` runs after each step of both clocks,
    // and may end the match early by returning false.
    void PlayOneMatch(const std::function<bool()>& onStep) {
        if (!proxy) {
            proxy = &root->Object().Add<ForagerProxy>();
            root->botProxy = proxy;
            root->PinchPlayer = true;
        }
        GameServerEvents& hub = *World::GameServerEvents();
        // Its subscriptions end with this call.
        const Tracked listener;
        int ticks = 0;
        bool hasEntered = false, hasEnded = false;
        hub.OnEnterArena.Add(&listener, [&](const auto&) { hasEntered = true, Scenes::Load("GamePlay_H_M201"); });
        hub.onReceiveGamerInfo.Add(&listener, [&](const auto&) { ++ticks; });
        hub.OnGameResult.Add(&listener, [&](const auto&) { hasEnded = true; });

        root->_Lobby->QuickJoin(100, VyperPacket::ERoomType::Standard);
        EXPECT_TRUE(Until([&] { return !root->_Lobby->NeedJoinWaittingRoom; }));
        servers.Game().Advance(9.2);
        EXPECT_TRUE(Until([&] { return hasEntered; }));
        EXPECT_TRUE(AdvanceUntil(3, [&] { return ticks > 2; }));

        while (!hasEnded && !testing::Test::HasFailure()) {
            const int before = ticks;
            servers.Game().Advance(0.08);
            EXPECT_TRUE(Until([&] { return ticks > before || hasEnded; }));
            engine.Step(0.08);
            if (!onStep())
                break;
        }
    }

    const AIMemory& Memory() const { return proxy->bot->BrainCache; }

    ForagerProxy* proxy = nullptr;
};

} // namespace Vyperon::Bots
