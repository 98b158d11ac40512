/*
 * Plays matches against the local servers, the training course and the offline debug room, and
 * takes pictures at chosen moments. The two match fixtures differ in the server options they hand
 * to the base, and both are in a match when a test body begins. The other tests use the plain
 * fixture and enter from the lobby themselves. Since Take runs the engine before it draws, its
 * second argument also moves the game on.
 */
#include "match/offline/main_caculate.h"
#include "match/offline/train.h"
#include "tests/screenshots/screenshot.h"
#include "tests/support/match_steps.h"
#include "ui/match/game_play_results.h"

namespace Vyperon {
namespace {

class MatchScreenshot : public Screenshot {
protected:
    MatchScreenshot() : Screenshot(MatchSteps::ShortMatches()) {
        LobbySteps::EnterLobby("Noodles");
        MatchSteps::EnterMatch();
    }
};

class ServerObjectsScreenshot : public Screenshot {
protected:
    // Static, because it is called for the base's argument, before this object's own part exists.
    static LocalServers::Options Options() {
        LocalServers::Options options = MatchSteps::ShortMatches();
        options.sendServerObjects = true;
        return options;
    }
    ServerObjectsScreenshot() : Screenshot(Options()) {
        LobbySteps::EnterLobby("Noodles");
        MatchSteps::EnterMatch();
    }
};

TEST_F(ServerObjectsScreenshot, TheServersObjectsOverTheMatch) {
    engine.Run(3);
    Take("GamePlay_ServerObjects", 0.02);
}

TEST_F(MatchScreenshot, FromLiveRankingToSettlement) {
    engine.Run(3);
    Take("GamePlay_Self");
    // The first picture falls about 3.3 seconds into the test and this one about 7.6, counting the
    // default 0.3 that Take adds to each run.
    engine.Run(4);
    Take("GamePlay_Self_Later");
    MatchSteps::WaitForDeath();
    Take("GamePlay_DeathScreen", 0.6);
    LobbySteps::Tap("currencyRevive");
    WaitUntil("the revive", [] { return !MatchSteps::IsOpen(UITheme_EWindow::GamePlay_DeathScreen); });
    // Accepts the window after the banner too, so the wait still ends if the banner has already
    // given way.
    WaitUntil("the time-up banner", [] {
        return MatchSteps::IsOpen(UITheme_EWindow::GamePlay_TimeUp) ||
               MatchSteps::IsOpen(UITheme_EWindow::GamePlay_WinningAndDefeat);
    });
    Take("GamePlay_TimeUp", 0.5);
    // The windows are swapped by hand, so the next picture need not wait for the match to do it.
    MatchSteps::Hud().UnUseWindow(UITheme_EWindow::GamePlay_TimeUp);
    MatchSteps::Hud().UseWindow(UITheme_EWindow::GamePlay_WinningAndDefeat);
    Take("GamePlay_WinningAndDefeat", 0.5);
    MatchSteps::Hud().UnUseWindow(UITheme_EWindow::GamePlay_WinningAndDefeat);
    MatchSteps::WaitForSettlement();
    Take("GamePlay_Settlement", 1.2);
    MatchSteps::Hud().UnUseWindow(UITheme_EWindow::GamePlay_Settlement);
    MatchSteps::Hud().UseWindow(UITheme_EWindow::GamePlay_LeaderBoard);
    Take("GamePlay_LeaderBoard", 2.5);
}

TEST_F(Screenshot, TrainingWithTheLiveRanking) {
    LobbySteps::EnterLobby("Noodles");
    LobbySteps::Tap("Lobby_Self/train");
    WaitUntil("the training", [] { return MatchSteps::IsOpen(UITheme_EWindow::GamePlay_Self); });
    Take("GamePlay_Self_Training", 3);

    // Each pause of the course, read to the end and answered as it asks.
    using Response = train::Response;
    const auto course = [] { return Scenes::FindOfType<train>(); };
    for (int pause = 1; pause <= 6; ++pause) {
        WaitUntil("a pause", [&] { return course()->missionRequest() != Response::None; });
        WaitUntil("the whole text", [&] { return course()->isTextAllReveal(); });
        Take(fmt::format("GamePlay_Self_Training_{}", pause));
        // Read before answering, since the answer sets the request back to None.
        const Response awaited = course()->missionRequest();
        if (awaited == Response::Steer)
            MainCaculate::Inst->InputAngle(0);
        else if (awaited == Response::SpeedUp)
            MainCaculate::Inst->UseSkill_SpeedUp();
        else
            course()->CoverBtn();
        // Without this wait the next round could find the same pause still open and picture it
        // twice.
        WaitUntil("the course going on", [&] { return course()->missionRequest() == Response::None; });
    }
}

TEST_F(Screenshot, OfflineDebugRoom) {
    LobbySteps::EnterLobby("Noodles");
    LobbySteps::Tap("Lobby_Self/debug");
    WaitUntil("the offline match", [] { return MatchSteps::IsOpen(UITheme_EWindow::GamePlay_Self); });
    Take("GamePlay_Self_OfflineDebug", 4);
    // Take runs 20 more seconds first, so this shows the room about 24 seconds after its window
    // opened.
    Take("GamePlay_Self_OfflineDebug_Later", 20);
}

} // namespace
} // namespace Vyperon
