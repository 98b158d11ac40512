#include "engine/core/text.h"
#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

class MatchJourney : public Journey {
protected:
    // Through the naming and the lobby's tips, as a new player.
    void BecomeNamedPlayer(const std::string& name, const std::string& matchSeconds = "40",
                           const std::string& countDownSeconds = "1", std::vector<std::string> serverOptions = {}) {
        serverOptions.insert(serverOptions.end(),
                             {"--match-seconds", matchSeconds, "--count-down-seconds", countDownSeconds});
        StartAsNewPlayer(serverOptions);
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

// A fight places the players near its artillery. The finger leads the own snake at the artillery and, once the
// head is close, round it in a tight circle until the artillery is held. The own head is under its marker, which shows
// no name; the artillery is under its hold bar. The camera never turns, so a direction on the screen stays one in the
// arena: when the bar goes out of sight, the snake makes for where it was last seen, and then searches in a spiral. The
// finger works the stick from low on the left, clear of the buttons and of the death screen's.
class RaidJourney : public MatchJourney {
protected:
    static constexpr int kSnakeX = 640, kSnakeY = 400, kMarkerLift = 75, kBelowBar = 110, kReach = 110;
    static constexpr int kStickX = 420, kStickY = 620, kLead = 90;
    static constexpr int kWindowWidth = 1280;
    static constexpr double kHoldPatienceSeconds = 150, kCircling = 1.25;
    // Where the bar was last seen is worth some seconds: a fight may begin with the bar seen from the camera that
    // showed the fort, further out than the match's, so that the bar lies well beyond the window's edge once the
    // match's camera comes on. A search turns by this times the square root of its seconds, a spiral whose turns lie
    // some metres apart.
    static constexpr double kMakeForSeconds = 6, kSpiralTurn = 2.5;
    // Long enough for the three fights and many deaths in each, however slow the machine. The clock ends a raid as
    // it ends every match, so the journey ends with the last fort instead of waiting for it.
    static constexpr int kRaidSeconds = 600;

    // Where the own head is on the screen: under the marker that shows no name. None while the own snake is away.
    static std::optional<std::pair<int, int>> OwnHead(const UiReport& report) {
        const ShownItem* own = nullptr;
        bool isNamed = false;
        for (const ShownItem& item : report.Items) {
            if (item.Path.ends_with("/HeadMarker")) {
                if (own && !isNamed)
                    break;
                own = &item, isNamed = false;
            } else if (own && item.Path.ends_with("/HeadMarker/text")) {
                isNamed = true;
            }
        }
        return own && !isNamed ? std::optional(std::pair(own->X, own->Y + kMarkerLift)) : std::nullopt;
    }

    // The hold as the screen shows it, coarse enough to change only now and then: a failed hold tells its story.
    static std::string HoldState(const UiReport& report, bool isOwnShown) {
        const std::string own = isOwnShown ? "own snake shown" : "own snake away";
        const ShownItem* bar = report.Find("Board/Hold");
        if (!bar)
            return "artillery out of sight, " + own;
        const ShownItem* fill = report.Find("Board/Hold/fill");
        const int tenths = fill && bar->Width > 0 ? 10 * fill->Width / bar->Width : 0;
        const std::optional<int> lives = Lives(report);
        return fmt::format("held {} %, {} lives, {}", 10 * tenths, lives ? std::to_string(*lives) : "unseen", own);
    }
    // Counted only while the whole row of hearts is in the window: the board leaves it at the top.
    static std::optional<int> Lives(const UiReport& report) {
        const ShownItem* hearts = report.Find("Board/Hearts");
        if (!hearts || hearts->Y < hearts->Height / 2 || hearts->X < hearts->Width / 2 ||
            hearts->X + hearts->Width / 2 > kWindowWidth)
            return std::nullopt;
        return static_cast<int>(std::ranges::count_if(std::array{"Board/Heart0", "Board/Heart1", "Board/Heart2"},
                                                      [&](const char* heart) { return report.Find(heart); }));
    }

    // From the moment the fight's artillery comes on until the fort event that its hold starts. The first sight of the
    // bar is the fight's picture.
    void HoldArtillery(int fight) {
        const std::string nextBanner = fmt::format("Fort{}Banner", fight);
        Press(kStickX, kStickY);
        const auto start = std::chrono::steady_clock::now();
        std::optional<double> towardsBar;
        double seenAt = 0;
        std::string story, state;
        // As a wait that comes to nothing, with the screen and the game's log.
        const auto fail = [&](std::string_view why) {
            WaitUntil(
                fmt::format("{}: {}. The hold went:\n{}", nextBanner, why, story),
                [](const UiReport&) { return false; }, 0);
        };
        for (UiReport report = Look(); !report.Find(nextBanner); report = Look()) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const std::optional<std::pair<int, int>> head = OwnHead(report);
            if (std::string now = HoldState(report, head.has_value()); now != state)
                story += fmt::format("{:6.1f} s  {}\n", seconds, state = std::move(now));
            if (Lives(report) == 0)
                fail("the monsters took the artillery's last life");
            if (seconds > kHoldPatienceSeconds)
                fail(fmt::format("the artillery was not held in {} s", kHoldPatienceSeconds));
            double angle = 0;
            if (const ShownItem* bar = report.Find("Board/Hold")) {
                if (!towardsBar)
                    SavePicture(fmt::format("fight{}", fight));
                seenAt = seconds;
                const auto [x, y] = head.value_or(std::pair(kSnakeX, kSnakeY));
                const double dx = bar->X - x, dy = bar->Y + kBelowBar - y;
                towardsBar = std::atan2(dy, dx);
                angle = *towardsBar + (std::hypot(dx, dy) > kReach ? 0 : kCircling);
            } else if (towardsBar && seconds - seenAt < kMakeForSeconds) {
                angle = *towardsBar;
            } else {
                // The fight put the snake near the artillery, but the camera may still be on its way there: the
                // snake circles tightly at first, and then ever wider.
                const double searching = seconds - (towardsBar ? seenAt + kMakeForSeconds : 0);
                angle = towardsBar.value_or(0) + kSpiralTurn * std::sqrt(searching);
            }
            MoveTo(kStickX + static_cast<int>(kLead * std::cos(angle)),
                   kStickY + static_cast<int>(kLead * std::sin(angle)));
        }
        std::printf("%s held:\n%s", nextBanner.c_str(), story.c_str());
        Release();
    }
};

// The raid from the lobby to its settlement: the door, three fights each with its fort event, and the server's clock.
// The monsters go at a quarter of their speed: a machine slowed by other work answers the stick late and steers the
// monsters late, and a fight may begin with its artillery out of sight; at half speed they have taken an artillery's
// last life while the snake was still looking for it.
TEST_F(RaidJourney, APlayerHoldsTheThreeArtilleriesToTheLastFort) {
    BecomeNamedPlayer("Noodles", std::to_string(kRaidSeconds), "1", {"--monster-speed-percent", "25"});
    Click("Lobby_Self/mode1");
    Click("Lobby_Self/start");
    WaitForScene("GamePlay_H_M301", kPatienceSeconds);
    WaitFor("DoorBanner");
    SavePicture("door");
    for (int fight = 1; fight <= 3; ++fight) {
        // Each artillery comes on as its fight begins.
        WaitFor("Board/Hold");
        HoldArtillery(fight);
        SavePicture(fmt::format("fort{}", fight));
        WaitUntilGone(fmt::format("Fort{}Banner", fight));
    }
}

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

// The finger holds the stick to one side, so the snake runs for the storm, unless a rival gets it first. The shortage
// box that the ticket revive opens stays up until the free revive takes it away, and then the stick steers again.
TEST_F(MatchJourney, ANewPlayerDiesTakesTheFreeReviveAndSteersAgain) {
    constexpr int kStickX = 420, kStickY = 620, kLead = 90;
    BecomeNamedPlayer("Noodles", "240");
    Click("Lobby_Self/start");
    Click("Lobby_PriceRoom/quickJoin");
    const auto stickInReach = [](const UiReport& report) {
        const ShownItem* stick = report.Find("Joystick");
        return stick && stick->Reachable;
    };
    WaitFor("GamePlay_Self/clock");
    WaitUntil("the arena", stickInReach);
    Press(kStickX, kStickY);
    MoveTo(kStickX + kLead, kStickY);
    WaitFor("GamePlay_DeathScreen/ticketRevive");
    Release();
    Click("GamePlay_DeathScreen/ticketRevive");
    WaitFor("Common_ShowMessage/confirm");
    SavePicture("no_tickets");

    WaitUntilGone("GamePlay_DeathScreen/ticketRevive");
    WaitUntilGone("Common_ShowMessage/confirm", 5);
    SavePicture("revived");
    WaitUntil("the stick in reach", stickInReach);
    Press(kStickX, kStickY);
    MoveTo(kStickX, kStickY - kLead);
    WaitFor("Joystick/Ring/Arrow");
    SavePicture("steering");
    Release();
}

// The day's login reward holds the tickets of a revive in the cheapest room. The finger runs the snake into the storm.
TEST_F(MatchJourney, ANewPlayerPaysARevivePricedInTicketsWithTheDaysLoginReward) {
    constexpr int kStickX = 420, kStickY = 620, kLead = 90;
    BecomeNamedPlayer("Noodles", "120");
    Click("Lobby_Self/rewards");
    WaitUntil("the daily reward", [](const UiReport& report) {
        return report.Find("rows/Daily/claim") || report.Find("rows/Daily/verdict/words");
    });
    if (IsShown("rows/Daily/claim")) {
        Click("rows/Daily/claim");
        Click("Common_Reward/confirm");
    }
    EXPECT_EQ(WaitFor("rows/Daily/verdict/words").Text, "Claimed");
    SavePicture("rewards");
    Click("Lobby_Bouns/close");
    WaitUntilGone("Lobby_Bouns/close");
    Click("Lobby_Self/bag");
    Click("Lobby_Backpack/tab1");
    EXPECT_EQ(WaitFor("E0032/amount").Text, "100 owned");
    Click("Lobby_Backpack/close");
    WaitUntilGone("Lobby_Backpack/close");

    Click("Lobby_Self/start");
    Click("Lobby_PriceRoom/quickJoin");
    WaitFor("GamePlay_Self/clock");
    WaitUntil("the arena", [](const UiReport& report) {
        const ShownItem* stick = report.Find("Joystick");
        return stick && stick->Reachable;
    });
    Press(kStickX, kStickY);
    MoveTo(kStickX + kLead, kStickY);
    WaitFor("GamePlay_DeathScreen/ticketRevive");
    Release();
    SavePicture("death_screen");
    Click("GamePlay_DeathScreen/ticketRevive");
    WaitUntil("the revive or a shortage", [](const UiReport& report) {
        return report.Find("Common_ShowMessage/confirm") || !report.Find("GamePlay_DeathScreen/ticketRevive");
    });
    EXPECT_FALSE(IsShown("Common_ShowMessage/confirm"));
    WaitFor("GamePlay_Settlement/continue");
    LeaveSettlementForRoomList();
    Click("Lobby_PriceRoom/close");
    Click("Lobby_Self/bag");
    Click("Lobby_Backpack/tab1");
    WaitFor("Lobby_Backpack/tab1");
    // A winner takes tickets home, but never the hundred that the revive cost.
    const ShownItem* left = Look().Find("E0032/amount");
    EXPECT_TRUE(!left || left->Text != "100 owned");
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
    BecomeNamedPlayer("Noodles", "40", "60");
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

// The first generation of feed receivers lives only in its developer scene, which feeds itself.
TEST_F(Journey, TheOlderHandlersSceneStartsAndFeedsItself) {
    StartServers();
    StartGame({"--scene", "Scene_OlderHandlers"});
    WaitForScene("Scene_OlderHandlers");
    // A few rounds of its feed, which comes once a second.
    const long start = Look().Frame;
    WaitUntil("rounds of the feed", [&](const UiReport& report) { return report.Frame > start + 240; });
    SavePicture("older_handlers");
    QuitGame();
}

} // namespace
} // namespace Vyperon
