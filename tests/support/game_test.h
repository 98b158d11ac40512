// The base of tests that run the whole game from its start scene, in this process and on the engine's clock, against
// local servers of their own.
#pragma once

#include "app/set_up.h"
#include "engine/scene/time.h"
#include "local_servers/servers.h"
#include "tests/driver/ui_driver.h"
#include "tests/support/engine_test.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

// Runs the game server on the engine's clock, so that a count-down takes as many frames on any machine.
struct GameServerClock final : EngineService {
    LocalServers::LocalGameServer* server = nullptr;
    // At 0 the server still answers, but its time stands still.
    double speed = 1;

    void OnFrameBegin() override {
        if (server)
            server->Advance(speed * Time::RealDelta());
    }
};

class GameTest : public EngineTest {
protected:
    explicit GameTest(LocalServers::Options options = {}) : servers(Prepared(std::move(options))) {
        serverClock.server = &servers.Game();
        Settings::Current() = servers.ClientSettings();
        SetUpGame(engine);
    }

    static void StartGame() { Scenes::Load("Scene_Start"); }
    // These step the game, and throw when the wait comes to nothing.
    static void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
        constexpr double kMaxGameSeconds = 120, kRealSecondsEachFrame = 0.001;
        if (!StepUntil(condition, kMaxGameSeconds, kRealSecondsEachFrame))
            throw std::runtime_error("Waited in vain for " + what + ". " + Ui::Look().Describe());
        Ui::Settle();
    }
    static void WaitForScene(const std::string& name) {
        WaitUntil(name, [&] { return Scenes::CurrentName() == name; });
    }
    static void WaitForWindow(UITheme_EWindow window) {
        WaitUntil(EnumName(window), [&] {
            const WindowManager* manager = WindowManager::Holding(window);
            return manager && manager->IsWindowOpen(window);
        });
    }
    static UITheme_CommonScene& Common() { return *UIWorld::UITheme_CommonScene(); }

    LocalServers::Servers servers;
    GameServerClock& serverClock = Engine::Service<GameServerClock>();

private:
    LocalServers::Options Prepared(LocalServers::Options options) const {
        options.dataDirectory = dataDirectory.Path();
        options.stepsGameServer = true;
        return options;
    }
};

} // namespace Vyperon
