// The base of tests that run the whole game from its start scene, in this process and on the engine's clock, against
// local servers of their own.
#pragma once

#include "app/set_up.h"
#include "local_servers/servers.h"
#include "tests/driver/ui_driver.h"
#include "tests/support/engine_test.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

class GameTest : public EngineTest {
protected:
    GameTest() {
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

    LocalServers::Servers servers{{.dataDirectory = dataDirectory.Path()}};
};

} // namespace Vyperon
