// The daily missions: their rows, the count-down to noon in UTC, and the claim of each step.
#include <set>

#include "tests/support/window_test.h"
#include "tests/ui/features/feature_test.h"
#include "ui/features/lobby_task_guidance.h"
#include "ui/framework/windows/common_reward.h"

namespace Vyperon {
namespace {

using EReceiveType = CommonTheme::EReceiveType;
using Row = Lobby_TaskGuidance_Task_Context;

// Rows are filled straight from an AccountMission here, without the lobby and the server account
// that FeatureTest sets up; tests that need a reply or a balance belong to MissionsTest.
class MissionRowTest : public WindowTest {};

class MissionsTest : public FeatureTest {
protected:
    static Lobby_TaskGuidance& Missions() { return UIWorld::UITheme_LobbyScene()->Lobby_TaskGuidance(); }
    // Callers read the rows right after this returns, so it ends only once the window is there.
    static void OpenMissions() {
        LobbySteps::Tap("Lobby_Self/missions");
        WaitForWindow(UITheme_EWindow::Lobby_TaskGuidance);
    }
};

TEST_F(MissionRowTest, ShowsTheCurrentStepAndWhetherItCanBeClaimed) {
    struct Case {
        Mission mission;
        std::string name, info;
        float reach;
        int diamonds;
        EReceiveType state;
    };
    // Three of five gives a reach of 0.6. The three rewards differ, so the diamonds shown tell
    // which step the row has picked.
    const Mission plain{.nowvalue = 3, .targetvalue = 5, .Lv1reward = 50, .Lv2reward = 100, .Lv3reward = 1500};
    Mission reached = plain, third = plain, finished = plain, bigFood = plain, noGoal = plain;
    reached.nowvalue = 5;
    // The first reward not yet received decides the step: with Lv1 and Lv2 received, the row moves
    // on to step 3 and its 1500.
    third.IsLv1Received = third.IsLv2Received = true;
    finished.IsLv1Received = finished.IsLv2Received = finished.IsLv3Received = true;
    bigFood.DailyMissiontype = EDailyMissionType::EatBig;
    bigFood.IsLv1Received = true;
    // A goal of zero must not end in a division by it. The row counts as reached instead, with a
    // reach of 1 and an open claim, though its text still reads 3 / 0.
    noGoal.targetvalue = 0;
    const std::string mission = GetText("Lobby_TaskGuidance_PlayNormal");
    // A finished mission stays on step 3 with its 1500 and is Received, although 3 of 5 alone
    // would give CantReceive: the received flags weigh more than the progress.
    const Case cases[] = {
        {plain, mission + " (1)", "3 / 5", 0.6f, 50, EReceiveType::CantReceive},
        {reached, mission + " (1)", "5 / 5", 1, 50, EReceiveType::UnReceive},
        {third, mission + " (3)", "3 / 5", 0.6f, 1500, EReceiveType::CantReceive},
        {finished, mission + " (3)", "3 / 5", 0.6f, 1500, EReceiveType::Received},
        {bigFood, GetText("Lobby_TaskGuidance_028") + " (2)", "3 / 5", 0.6f, 100, EReceiveType::CantReceive},
        {noGoal, mission + " (1)", "3 / 0", 1, 50, EReceiveType::UnReceive},
    };
    // One row for all, as a list reuses its rows.
    Row row;
    for (const Case& test : cases) {
        row.Init(AccountMission{.DailyMissionList = {test.mission}}, 0);
        EXPECT_EQ(*row.Name, test.name);
        EXPECT_EQ(*row.Info, test.info);
        EXPECT_FLOAT_EQ(row.ReachPer, test.reach);
        EXPECT_EQ(row.DiamondNums, test.diamonds);
        EXPECT_EQ(*row.Diamond, CommonTheme::DigitalConversion(test.diamonds));
        EXPECT_EQ(row.ReceiveType, test.state) << test.name;
    }
    // The loop compares the diamond text with the conversion function itself, so one literal pins
    // the format: 1500 is cut down to 1K and not rounded up.
    row.Init(AccountMission{.DailyMissionList = {third}}, 0);
    EXPECT_EQ(*row.Diamond, "1K");
}

TEST_F(MissionRowTest, CountsDownToNoonInUtc) {
    // Before noon the same day's noon counts, after it the next day's: 11:59:30 leaves 30 seconds,
    // 12:00:01 leaves a day less one second, and 22:54:51 leaves 13:05:09.
    const std::pair<DateTime, std::string> cases[] = {{DateTime(2027, 3, 1, 11, 59, 30), "00:00:30"},
                                                      {DateTime(2027, 3, 1, 12, 0, 1), "23:59:59"},
                                                      {DateTime(2027, 3, 1, 22, 54, 51), "13:05:09"}};
    for (const auto& [now, shown] : cases) {
        DateTime::SetClock(now.WithKind(DateTime::Zone::Utc));
        EXPECT_EQ(Lobby_TaskGuidance::FormatCountDown(Lobby_TaskGuidance::UntilReset()), shown);
    }
    // The clock is static, so the last case's time would otherwise leak into later tests of this
    // process. The checks above are EXPECTs, so a mismatch does not stop the test before this
    // line.
    DateTime::SetClock(std::nullopt);
}

// Progress beyond the goal counts towards the next step, and shows no more than the goal.
TEST_F(MissionsTest, AMatchMovesTheProgressAndEachStepPaysItsDiamondsOnce) {
    // Two matches meet a first goal of 1, so the row shows 1 / 1 and the spare match turns up
    // after the claim as 2 / 3.
    EditMine([](Account& account) { LocalServers::AdvanceMission(account, EDailyMissionType::PlayNormal, 2); });
    const long before = HeaderDiamonds();
    OpenMissions();
    ASSERT_EQ(Missions().ItemTask.Count(), 4);
    // This is a reference into the list, not a copy. The checks after the claim read the new step
    // through it, so they rely on the row being updated in place.
    const Row& play = Missions().ItemTask[0];
    EXPECT_EQ(*play.Info, "1 / 1");
    EXPECT_EQ(play.ReceiveType, EReceiveType::UnReceive);
    std::set<std::string> titles;
    for (const Row& row : Missions().ItemTask) {
        // No clock is set in this test, so only the shape of the text can be checked, not its
        // value.
        EXPECT_THAT(*row.CountDownTime, testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
        titles.insert(*row.Name);
    }
    EXPECT_EQ(titles.size(), 4U) << "each kind of mission has a title of its own";

    LobbySteps::Tap("mission0/claim");
    WaitForWindow(UITheme_EWindow::Common_Reward);
    EXPECT_EQ(Ui::TextOf("Common_Reward/amount"), "x50");
    EXPECT_EQ(HeaderDiamonds(), before + 50);
    EXPECT_EQ(*play.Info, "2 / 3");
    EXPECT_EQ(play.ReceiveType, EReceiveType::CantReceive);
    Common().Common_Reward().Confirm();
    Ui::Settle();

    // A second press does nothing; one that reaches the server all the same is refused there and only logged.
    LobbySteps::Tap("mission0/claim");
    EXPECT_EQ(HeaderDiamonds(), before + 50);
    // Calling the method goes past the button, so the request itself is put to the test: the
    // balance must hold and the loading clock must be gone afterwards.
    Missions().ReceiveMission(0);
    EXPECT_EQ(HeaderDiamonds(), before + 50);
    EXPECT_EQ(*play.Info, "2 / 3");
    EXPECT_FALSE(IsBusy());
}

TEST_F(MissionsTest, TheCountDownTicksEachSecondAndTurnsOverAtNought) {
    // Starting two seconds before the reset keeps the wait short. The clock runs on from the time
    // set, so the row passes 00:00:00 before it starts again at 23:59:59.
    DateTime::SetClock(DateTime(2030, 3, 1, 11, 59, 58, DateTime::Zone::Utc));
    OpenMissions();
    const Row& row = Missions().ItemTask[0];
    EXPECT_EQ(*row.CountDownTime, "00:00:02");
    WaitUntil("the turn", [&] { return *row.CountDownTime == "00:00:00"; });
    WaitUntil("a new day", [&] { return *row.CountDownTime == "23:59:59"; });
    DateTime::SetClock(std::nullopt);
}

TEST_F(MissionsTest, AFailedQueryShowsOneLineAndNoClock) {
    BreakPath("/QueryMission");
    OpenMissions();
    ASSERT_EQ(Missions().ItemTask.Count(), 1);
    EXPECT_EQ(Missions().ItemTask[0].RequestType, CommonTheme::ERequest::Fail);
    EXPECT_EQ(Ui::TextOf("mission0/error"), GetText("Lobby_TaskGuidance_006") + "...");
    EXPECT_FALSE(Ui::IsShown("mission0/claim"));
    EXPECT_FALSE(IsBusy());

    // No missions at all read the same way.
    servers.Web().Intercept({});
    EditMine([](Account& account) {
        account.DailyMission.DailyMissionList.clear();
        account.DailyMission.targettime = DateTime::UtcNow().AddDays(1);
    });
    // The window has to be closed and opened again, since the opening is what asks for the
    // missions.
    LobbySteps::Tap("Lobby_TaskGuidance/close");
    OpenMissions();
    ASSERT_EQ(Missions().ItemTask.Count(), 1);
    EXPECT_EQ(Missions().ItemTask[0].RequestType, CommonTheme::ERequest::Fail);
    TakeErrors();
}

} // namespace
} // namespace Vyperon
