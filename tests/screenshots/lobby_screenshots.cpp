#include "tests/screenshots/screenshot.h"
#include "tests/support/lobby_steps.h"

namespace Vyperon {
namespace {

class LobbyScreenshot : public Screenshot {
protected:
    LobbyScreenshot() { LobbySteps::EnterLobby("Noodles"); }

    static void ClickAndTake(std::string_view item, const std::string& name) {
        LobbySteps::Tap(item);
        Take(name);
    }
    void WaitForPlayers() {
        WaitUntil("other players", [] { return LobbyClient().PlayerNameList.size() > 6; });
        serverClock.speed = 0;
    }
};

TEST_F(Screenshot, Naming) {
    LobbySteps::ReachNaming();
    Take("Lobby_EditName");
}

TEST_F(LobbyScreenshot, MainWindow) {
    engine.Run(2);
    Take("Lobby_Self");
    LobbySteps::Tap("nextMode");
    ClickAndTake("Lobby_Self/menu", "Lobby_Self_Menu");
    UIWorld::UITheme_LobbyScene()->UseWindow(UITheme_EWindow::Lobby_ChangeName);
    Take("Lobby_ChangeName");
}

TEST_F(LobbyScreenshot, Options) {
    LobbySteps::Tap("Lobby_Self/menu");
    ClickAndTake("Lobby_Self/options", "Lobby_Option");
    ClickAndTake("Lobby_Option/language", "Lobby_Option_Language");
    LobbySteps::Tap("languages/close");
    ClickAndTake("Lobby_Option/quality", "Lobby_Option_Quality");
    LobbySteps::Tap("qualities/close");
    ClickAndTake("Lobby_Option/server", "Lobby_ChangeServer");
}

TEST_F(LobbyScreenshot, EventsAndTutorial) {
    ClickAndTake("Lobby_Self/event", "Lobby_ActivityBouns");
    LobbySteps::Tap("Lobby_ActivityBouns/close");
    ClickAndTake("Lobby_Self/rewards", "Lobby_Bouns");
    LobbySteps::Tap("Lobby_Bouns/close");
    ClickAndTake("Lobby_Self/news", "Lobby_Announcement");
    SaveTheme::NeedUse_Lobby_Teach01 = "true";
    SaveTheme::NeedUse_Lobby_WattingRoom_Teach01 = "true";
    ClickAndTake("Lobby_Announcement/close", "Lobby_Tip_1");
    for (int tip = 2; tip <= 6; ++tip)
        ClickAndTake("Common_Teach/next", fmt::format("Lobby_Tip_{}", tip));
    LobbySteps::Tap("Common_Teach/next");
    WaitUntil("the waiting room's tip", [] { return Ui::IsShown("Lobby_WattingRoom_001"); });
    WaitForPlayers();
    Take("Lobby_WattingRoom_Tip_1");
    ClickAndTake("Common_Teach/next", "Lobby_WattingRoom_Tip_2");
}

TEST_F(LobbyScreenshot, StandardRoom) {
    ClickAndTake("Lobby_Self/start", "Lobby_PriceRoom");
    LobbySteps::Tap("Lobby_PriceRoom/quickJoin");
    WaitForPlayers();
    Take("Lobby_WattingRoom");
}

TEST_F(LobbyScreenshot, PartnerRoom) {
    LobbySteps::Tap("mode2");
    ClickAndTake("Lobby_Self/start", "Lobby_LumoraRoom");
    LobbySteps::Tap("room0/quickJoin");
    WaitForPlayers();
    LobbySteps::Tap("emoticons");
    LobbySteps::Tap("emoticon2");
    LobbySteps::Tap("emoticon2");
    WaitUntil("the echo", [] { return Ui::IsShown("ownSeat/EmoticonPlace/Emoticon"); });
    ClickAndTake("emoticon3", "Lobby_LumoraWattingRoom");
}

} // namespace
} // namespace Vyperon
