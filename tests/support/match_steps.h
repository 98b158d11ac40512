// Takes the game of a GameTest from the lobby into a match of a standard room, and through it.
#pragma once

#include "match/world/feed_receivers.h"
#include "match/world/snake_manager.h"
#include "tests/support/lobby_steps.h"
#include "ui/framework/game_play_scene.h"

namespace Vyperon {

struct MatchSteps : private GameTest {
    // Short matches, with a count-down of one second in the waiting room.
    static LocalServers::Options ShortMatches(int matchSeconds = 45) {
        return {.matchSeconds = matchSeconds, .countDownSeconds = 1};
    }
    static UITheme_GamePlayScene& Hud() { return *UIWorld::UITheme_GamePlayScene(); }
    static bool IsOpen(UITheme_EWindow window) {
        const auto hud = UIWorld::UITheme_GamePlayScene();
        return hud && hud->IsWindowOpen(window);
    }

    // From the lobby, through the quick join of the cheapest room, until the clock runs.
    static void EnterMatch() {
        LobbySteps::Tap("Lobby_Self/start");
        LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
        WaitUntilRunning();
    }
    static void WaitUntilRunning() {
        WaitUntil("the match's clock", [] {
            return IsOpen(UITheme_EWindow::GamePlay_Self) && PacketReceiver_Time::ServerTime > 0 &&
                   DudavIzaveSnakeManager::gSnake;
        });
    }
    // The own snake keeps its heading until it leaves the arena, unless someone is quicker.
    static void WaitForDeath() {
        WaitUntil("the death screen", [] { return IsOpen(UITheme_EWindow::GamePlay_DeathScreen); });
    }
    static void WaitForSettlement() {
        WaitUntil("the settlement", [] { return IsOpen(UITheme_EWindow::GamePlay_Settlement); });
    }
};

} // namespace Vyperon
