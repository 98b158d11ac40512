// The base of tests in which the real client is logged in to the local servers, on real sockets, with both clocks
// stepped.
#pragma once

#include "local_servers/servers.h"
#include "network/gameserver/game_server.h"
#include "tests/network/network_support.h"
#include "tests/support/window_test.h"

namespace Vyperon {

struct Online : WindowTest {
    explicit Online(LocalServers::Options options = {.matchSeconds = 40})
        : WindowTest(false), servers(InOurFolder(std::move(options))) {}
    ~Online() override { engine.NotifyQuit(); }

    void SetUp() override {
        Settings::Current() = servers.ClientSettings();
        root = Instantiate(Template("GameServer")).Get<GameServer>();
        engine.Run(0.1);
        World::GameLogin()->Execute();
        ASSERT_TRUE(StepUntil([] { return World::GameLogin()->IsLogin; }));
        ASSERT_TRUE(Until([&] { return root->_Lobby->IsCanStartGame(); }));
    }

    // No time passes, so no time-out can fire while the test waits for the sockets.
    bool Until(const std::function<bool()>& condition) {
        return Orvel::Eventually([&] {
            servers.Game().Advance(0);
            engine.Step(0);
            return condition();
        });
    }
    // Runs the game server's clock no faster than real time, and for `mostSeconds` at the most: on a loaded machine the
    // client may take many turns to read what the server sent, and the match must not run down meanwhile.
    bool AdvanceUntil(double mostSeconds, const std::function<bool()>& condition) {
        constexpr auto kStep = std::chrono::milliseconds(40);
        double advanced = 0;
        auto last = std::chrono::steady_clock::now() - kStep;
        return Until([&] {
            if (const auto now = std::chrono::steady_clock::now(); advanced < mostSeconds && now - last >= kStep) {
                servers.Game().Advance(std::chrono::duration<double>(kStep).count());
                advanced += std::chrono::duration<double>(kStep).count();
                last = now;
            }
            return condition();
        });
    }

    LocalServers::Servers servers;
    GameServer* root = nullptr;

private:
    LocalServers::Options InOurFolder(LocalServers::Options options) const {
        options.dataDirectory = dataDirectory.Path();
        options.stepsGameServer = true;
        return options;
    }
};

} // namespace Vyperon
