#include "engine/core/text.h"
#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

class MatchJourney : public Journey {
protected:
    // Through the naming and the lobby's tips, as a new player.
    void BecomeNamedPlayer(const std::string& name, const std::string& countDownSeconds = "1") {
        StartAsNewPlayer({"--match-seconds", "40", "--count-down-seconds", countDownSeconds});
        Click("Lobby_EditName/name");
        Type(name);
        Click("Lobby_EditName/confirm");
        FollowTips();
        WaitFor("Lobby_Self/start");
    }
    // Each tip points at what to press, and the next one follows.
    void FollowTips() {
        for (int tip = 0; tip < 12; ++tip) {
            WaitUntil("the lobby", [](const UiReport& report) {
                return report.Find("Common_Teach/next") || report.Find("Lobby_Self/start");
            });
            if (!IsShown("Common_Teach/next"))
                return;
            Click(IsShown("Common_Teach/skip") ? "Common_Teach/skip" : "Common_Teach/next");
        }
    }
    std::string Diamonds() { return WaitFor("LobbyCommon_Self/diamonds").Text; }

    // From the room list through a whole match: a death, a revive, the end and its settlement.
    void PlayMatch(bool revives) {
        WaitFor("GamePlay_Self/clock");
        if (revives) {
            Click("GamePlay_DeathScreen/currencyRevive");
            WaitUntilGone("GamePlay_DeathScreen/currencyRevive");
        }
        WaitFor("GamePlay_Settlement/continue");
    }
    // The first settlement may show its tip, which leads to the room list, in place of the count-down.
    void PlayAgain() {
        WaitUntil("the tip or the count-down", [](const UiReport& report) {
            const ShownItem* back = report.Find("GamePlay_Settlement/back");
            return report.Find("Common_Teach/next") || (back && back->Text.ends_with(")"));
        });
        if (!IsShown("Common_Teach/next"))
            return Click("GamePlay_Settlement/continue");
        Click("Common_Teach/next");
        Click("Lobby_PriceRoom/quickJoin");
    }
};

TEST_F(MatchJourney, ANewPlayerPlaysTwoMatchesAndKeepsTheBalance) {
    BecomeNamedPlayer("Noodles");
    SavePicture("lobby");
    Click("Lobby_Self/start");
    Click("Lobby_PriceRoom/quickJoin");
    PlayMatch(true);
    SavePicture("settlement");
    PlayAgain();
    PlayMatch(false);
    Click("GamePlay_Settlement/lobby");
    const std::string balance = Diamonds();
    SavePicture("back_in_lobby");

    QuitGame();
    StartGame();
    EXPECT_EQ(Diamonds(), balance);
}

TEST_F(MatchJourney, AGameServerThatGoesDownInAMatchLeadsBackToTheLobby) {
    BecomeNamedPlayer("Noodles");
    Click("Lobby_Self/start");
    Click("Lobby_PriceRoom/quickJoin");
    // The clock is there before the clouds open on the arena.
    WaitUntil("the arena", [](const UiReport& report) {
        const ShownItem* speed = report.Find("Buttons/Speed");
        return speed && speed->Reachable;
    });
    // Both servers go, so the entry price cannot be asked back, and neither the statistics nor the report of the
    // silence sent.
    Tolerate("Couldn't connect to server");
    Tolerate("ErrorReportClient failed");
    StopServers();
    const std::string code = WaitFor("Server_Message/code").Text;
    SavePicture("server_gone");
    EXPECT_FALSE(IsShown("Common_Loading/clock"));
    EXPECT_EQ(code, "Code: 250");
    Click("Server_Message/first");
    WaitFor("Lobby_Self/start");
}

TEST_F(MatchJourney, AGameServerThatGoesDownInTheWaitingRoomLeadsBackToALobbyThatWorksOnceItIsBack) {
    BecomeNamedPlayer("Noodles", "60");
    Click("Lobby_Self/start");
    Click("Lobby_PriceRoom/quickJoin");
    WaitFor("Lobby_WattingRoom/seat0/caption");
    Tolerate("Couldn't connect to server");
    StopServers();
    EXPECT_EQ(WaitFor("Server_Message/code").Text, "Code: 152");
    SavePicture("waiting_room_server_gone");
    EXPECT_FALSE(IsShown("Common_Loading/clock"));

    Click("Server_Message/first");
    WaitFor("Lobby_Self/start");
    StartServers();
    Click("Lobby_Self/start");
    WaitFor("Lobby_PriceRoom/quickJoin");
}

} // namespace
} // namespace Vyperon
