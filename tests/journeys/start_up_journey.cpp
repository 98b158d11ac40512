/*
 * Starts the game as a player or developer would and checks how far it gets: to the opening, to a
 * retry, to a refusal or to a developer scene. Games that should stay up run through the Journey
 * fixture, which clicks and waits on their screen. Those that should end by themselves run as a
 * plain Process, judged by exit code and output.
 */
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Journey, ANewPlayerGetsThroughLoadingAndTheOpening) {
    StartServers();
    StartGame();
    EXPECT_THAT(WaitFor("Loading_Self/version").Text, HasSubstr("Version"));
    WaitForScene("Scene_Opening");
    EXPECT_NE(WaitFor("Film/caption").Text, "");
    SavePicture("opening");
}

TEST_F(Journey, RetryWorksOnceTheServersAreUp) {
    // Without a first StartServers the game would end over settings.json, as the test of failed
    // starts expects, and never show the message with the retry.
    StartServers();
    StopServers();
    Tolerate("QueryIP Fail");
    Tolerate("Something go wrong");
    StartGame();
    EXPECT_EQ(WaitFor("Server_Message/code").Text, "Code: 100");

    StartServers();
    Click("=Retry");
    WaitForScene("Scene_Opening");
    EXPECT_FALSE(IsShown("Server_Message/code"));
}

TEST_F(Journey, WhatKeepsTheGameFromStartingIsToldInOneLine) {
    const auto failure = [this](const std::vector<std::string>& environment) {
        Process game({InstallDirectory() / "bin/vyperon", "--data-dir", DataDirectory()},
                     DataDirectory().parent_path() / "failure.log", environment);
        // A game that starts after all is killed once Wait runs out of patience, and gives 137
        // instead of 1.
        EXPECT_EQ(game.Wait(), 1);
        return Split(Trim(game.Output()), '\n');
    };
    // This case must come before StartServers. ElementsAre with one matcher also fails on a second
    // line of output.
    EXPECT_THAT(failure({}), ElementsAre(HasSubstr("settings.json")));
    StartServers();
    // Empty variables hide both kinds of display. The next case gives the display back but takes
    // OpenGL from Qt's xcb platform.
    EXPECT_THAT(failure({"DISPLAY=", "WAYLAND_DISPLAY="}), ElementsAre(HasSubstr("needs a display")));
    EXPECT_THAT(failure({DisplayVariable(), "QT_XCB_GL_INTEGRATION=none"}), ElementsAre(HasSubstr("OpenGL")));
}

TEST_F(Journey, DevelopersStartOnTheScenesThatHelpLists) {
    const auto run = [this](const std::vector<std::string>& options) {
        std::vector<std::string> command{InstallDirectory() / "bin/vyperon"};
        command.insert(command.end(), options.begin(), options.end());
        Process game(command, DataDirectory().parent_path() / "options.log");
        // The output is read after the wait, when the program has written all of it.
        const int code = game.Wait();
        return std::pair(code, game.Output());
    };
    const auto [helpCode, help] = run({"--help"});
    EXPECT_EQ(helpCode, 0);
    EXPECT_THAT(help, HasSubstr("Scene_RentalShop"));
    EXPECT_THAT(help, testing::Not(HasSubstr("Scene_Lobby")));

    const auto [refusedCode, refused] = run({"--scene", "Scene_Lobby"});
    EXPECT_NE(refusedCode, 0);
    EXPECT_THAT(refused, HasSubstr("not a developer scene"));

    StartServers();
    StartGame({"--scene", "Scene_Prototype"});
    WaitForScene("Scene_Prototype");
    Click("Snake_AddBody");
    Click("NewSnakeAI");
    QuitGame();

    // The rental shop shows the account, so the game logs in on its way there.
    StartGame({"--scene", "Scene_RentalShop"});
    WaitForScene("Scene_RentalShop");
    const std::string firstHero = WaitFor("RentalShop_Self/name").Text;
    EXPECT_NE(firstHero, "");
    EXPECT_NE(WaitFor("RentalShop_Self/diamonds").Text, "");
    Click("RentalShop_Self/hero2");
    // The name may still be the first hero's just after the click, so the test waits for it to
    // differ.
    WaitUntil("the second hero", [&](const UiReport& report) {
        const auto name = report.Find("RentalShop_Self/name");
        return name && name->Text != firstHero;
    });
    SavePicture("rental_shop");
}

} // namespace
} // namespace Vyperon
