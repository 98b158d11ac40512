/*
 * Drives the language choice in the lobby's options and checks which language the term store ends
 * up with. The fixture's constructor walks through the windows as far as the language list, so a
 * test begins with Choose, which taps a language and confirms it. What follows is either a message
 * with English still in force or the lobby scene in the new language.
 */
#include "foundation/text/term_store.h"
#include "tests/support/lobby_steps.h"
#include "ui/framework/windows/common_show_message.h"

namespace Vyperon {
namespace {

class LobbyOptionTest : public GameTest {
protected:
    LobbyOptionTest() {
        StartGame();
        LobbySteps::EnterLobby("Noodles");
        LobbySteps::Tap("Lobby_Self/menu");
        LobbySteps::Tap("Lobby_Self/options");
        LobbySteps::Tap("Lobby_Option/language");
    }

    static void Choose(std::string_view language) {
        LobbySteps::Tap(language);
        LobbySteps::Tap("Common_ShowMessage/confirm");
    }
};

// A language whose texts cannot be read is tried a second time, then the game stays in English and says so.
TEST_F(LobbyOptionTest, ALanguageWithoutTextsFallsBackToEnglishOnce) {
    const TemporaryAssets unreadable{{"terms/zh-CN.terms", "Lobby_Self_Start = 开始\n"}};
    Choose("China");
    WaitForWindow(UITheme_EWindow::Common_ShowMessage);
    EXPECT_EQ(TermStore::CurrentLanguage(), "English");
    EXPECT_TRUE(Common().Common_ShowMessage().Type == Common_ShowMessage::EType::TermLanguageFail);
    // A further second shows that nothing switches the language or leaves the lobby after the
    // message.
    engine.Run(1);
    EXPECT_EQ(TermStore::CurrentLanguage(), "English");
    EXPECT_EQ(Scenes::CurrentName(), "Scene_Lobby");
}

TEST_F(LobbyOptionTest, AShippedLanguageReloadsTheLobbyInIt) {
    Choose("Taiwan");
    WaitForScene("Scene_Lobby");
    WaitForWindow(UITheme_EWindow::Lobby_Self);
    EXPECT_EQ(TermStore::CurrentLanguage(), "Taiwan");
    EXPECT_EQ(Ui::TextOf("Lobby_Self/start"), GetText("Lobby_Self_Start"));
}

} // namespace
} // namespace Vyperon
