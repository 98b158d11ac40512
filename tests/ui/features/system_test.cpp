// The gift code's window and the web notice.
#include "tests/ui/features/feature_test.h"
#include "ui/features/lobby_system.h"
#include "userserver/account/account_rules.h"

namespace Vyperon {
namespace {

class SystemTest : public FeatureTest {
protected:
    static void OpenFromMenu(const std::string& button, UITheme_EWindow window) {
        TapMenuEntry(button);
        WaitForWindow(window);
    }
    // The code is written straight into the window's field, so the window must be open already for
    // the tap on confirm to reach it. The message is taken with each call.
    static std::string Redeem(const std::string& code) {
        UIWorld::UITheme_LobbyScene()->Lobby_System().Code = code;
        LobbySteps::Tap("Lobby_System/confirm");
        return TakeMessage();
    }
};

TEST_F(SystemTest, ACodeWorksOnceThenSaysItWasUsed) {
    OpenFromMenu("redeem", UITheme_EWindow::Lobby_System);
    // A wrong code leaves the window open, which is why the second round can redeem without going
    // through the menu again.
    for (const char* wrong : {"", "NOT-A-CODE"}) {
        EXPECT_EQ(Redeem(wrong), GetText("Lobby_System_Wrong"));
        EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_System));
    }
    // The lambda reads the current account and returns a copy of the list on each call, so a count
    // made after redeeming sees the new state.
    const auto skins = [] { return Account::Current().Snake.Skin.IDs; };
    ASSERT_FALSE(AccountSkinExtension::HasSkin(Account::Current().Snake.Skin, "S006"));

    // Spaces around the code and its case do not matter: this form unlocks the skin, and "VYPERON"
    // afterwards counts as the same code, already used.
    EXPECT_EQ(Redeem(" vyperon "), GetText("Lobby_System_Unlocked"));
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_System));
    EXPECT_EQ(std::ranges::count(skins(), "S006"), 1);

    OpenFromMenu("redeem", UITheme_EWindow::Lobby_System);
    EXPECT_EQ(Redeem("VYPERON"), GetText("Lobby_System_Used"));
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_System));
    EXPECT_EQ(std::ranges::count(skins(), "S006"), 1);

    // With the path broken, even a used code gets the text for a wrong one, and the window must
    // not stay busy.
    BreakPath("/TGSReward");
    EXPECT_EQ(Redeem("VYPERON"), GetText("Lobby_System_Wrong"));
    EXPECT_FALSE(IsBusy());
    // An empty handler ends the interception, so later requests are answered normally again.
    servers.Web().Intercept({});
}

TEST_F(SystemTest, TheDesktopMenuLeavesOutTheNoticesWhoseBoardShowsItsOwnPageHere) {
    TapMenuEntry("redeem");
    WaitForWindow(UITheme_EWindow::Lobby_System);
    EXPECT_FALSE(Ui::IsShown("Lobby_Self/notices"));
    EXPECT_TRUE(Ui::IsShown("Lobby_Self/redeem"));
    LobbySteps::Tap("Lobby_System/close");
    // Several openings show that the flag and the replacement text hold each time, not just at the
    // first.
    for (int opening = 0; opening < 3; ++opening) {
        UIWorld::UITheme_LobbyScene()->UseWindow(UITheme_EWindow::Lobby_WebNotice);
        WaitForWindow(UITheme_EWindow::Lobby_WebNotice);
        EXPECT_TRUE(UIWorld::UITheme_LobbyScene()->Lobby_WebNotice().IsNotShowWebView);
        EXPECT_EQ(Ui::TextOf("Lobby_WebNotice/replacement"), GetText("Lobby_WebNotice_Desktop"));
        LobbySteps::Tap("Lobby_WebNotice/close");
        EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_WebNotice));
    }
}

} // namespace
} // namespace Vyperon
