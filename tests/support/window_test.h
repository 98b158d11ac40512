// The base of window tests that need no server: the start scene's services, and a player who counts as logged in.
#pragma once

#include "app/set_up.h"
#include "tests/driver/ui_driver.h"
#include "tests/support/engine_test.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/scene_managers.h"
#include "userserver/session/game_login.h"

namespace Vyperon {

class WindowTest : public EngineTest {
protected:
    explicit WindowTest(bool isLoggedIn = true) {
        SetUpGame(engine);
        Instantiate(Template("System"));
        Instantiate(Template("UIWorld"));
        World::GameLogin()->IsLogin = isLoggedIn;
        engine.Step(0.02);
    }

    static UITheme_CommonScene& Common() { return *UIWorld::UITheme_CommonScene(); }

    void LoadScene(const std::string& name) {
        Scenes::Load(name);
        Ui::Settle();
    }
};

} // namespace Vyperon
