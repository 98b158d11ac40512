// The lobby's feature windows: missions, bag, feedback, gift code, notices, ranking, profiles, friends and bounties.
#include "local_servers/accounts/account_upkeep.h"
#include "tests/screenshots/screenshot.h"
#include "tests/support/lobby_steps.h"

namespace Vyperon {
namespace {

// Every test starts in the lobby under the same account name. Tests that need more data change the
// account on the local server first and then open the window that shows it.
class FeatureScreenshot : public Screenshot {
protected:
    FeatureScreenshot() { LobbySteps::EnterLobby("Noodles"); }

    static void ClickAndTake(std::string_view item, const std::string& name) {
        LobbySteps::Tap(item);
        Take(name);
    }
    // Taps the menu only when the entry cannot be reached, so the call works whether the menu is
    // open or closed.
    static void OpenFromMenu(const std::string& entry) {
        if (!Ui::IsReachable("Lobby_Self/" + entry))
            LobbySteps::Tap("Lobby_Self/menu");
        LobbySteps::Tap("Lobby_Self/" + entry);
    }
};

TEST_F(FeatureScreenshot, Missions) {
    // The progress is stored before the window is opened, so the picture shows missions partly
    // done instead of a fresh list.
    servers.Accounts().Transact([](LocalServers::Transaction& transaction) {
        Account& account = transaction.Named("Noodles");
        LocalServers::AdvanceMission(account, EDailyMissionType::PlayNormal, 1);
        LocalServers::AdvanceMission(account, EDailyMissionType::EatSmall, 240);
    });
    ClickAndTake("Lobby_Self/missions", "Lobby_TaskGuidance");
    LobbySteps::Tap("Lobby_TaskGuidance/close");
    // A day without missions reads as one that could not be loaded.
    servers.Accounts().Transact([](LocalServers::Transaction& transaction) {
        // The window was closed above and is opened again below, so that it reads the emptied
        // list.
        transaction.Named("Noodles").DailyMission.DailyMissionList.clear();
    });
    ClickAndTake("Lobby_Self/missions", "Lobby_TaskGuidance_Failed");
}

TEST_F(FeatureScreenshot, Bag) {
    ClickAndTake("Lobby_Self/bag", "Lobby_Backpack");
    ClickAndTake("Lobby_Backpack/tab2", "Lobby_Backpack_Empty");
    ClickAndTake("Lobby_Backpack/tab3", "Lobby_Backpack_Gear");
    // The item used next is on the first tab, and the tab shown last was the gear.
    LobbySteps::Tap("Lobby_Backpack/tab0");
    ClickAndTake("E0001/use", "Lobby_Backpack_Use");
    LobbySteps::Tap("Common_ShowMessage/rightChoice");
    Take("Lobby_Backpack_Used");
}

TEST_F(FeatureScreenshot, FeedbackGiftCodeAndNotices) {
    OpenFromMenu("feedback");
    Take("Lobby_Report");
    ClickAndTake("Lobby_Report/Dropdown_Question", "Lobby_Report_Topics");
    LobbySteps::Tap("option2");
    // Only a topic has been chosen and no text entered, which is what gets the report refused. The
    // message has to be confirmed before the window under it can be closed.
    ClickAndTake("Lobby_Report/send", "Lobby_Report_Refused");
    LobbySteps::Tap("Common_ShowMessage/confirm");
    LobbySteps::Tap("Lobby_Report/close");

    OpenFromMenu("redeem");
    Take("Lobby_System");
    LobbySteps::Tap("Lobby_System/close");
    // The notice window is opened directly through the theme, without a tap on a lobby control.
    UIWorld::UITheme_LobbyScene()->UseWindow(UITheme_EWindow::Lobby_WebNotice);
    Take("Lobby_WebNotice");
}

TEST_F(FeatureScreenshot, RankingProfilesFriendsAndBounties) {
    servers.Accounts().Transact([](LocalServers::Transaction& transaction) {
        Account& account = transaction.Named("Noodles");
        // Replaces the record with two matches, one won and one lost in another room type. Their
        // times count back from now, so their age is the same on whatever day the pictures are
        // taken.
        account.Battle.WinsRecord = {
            {.ResultTime = DateTime::UtcNow().AddMinutes(-42), .SkinID = "S001", .Rank = 1, .FinalResource = 860},
            {.ResultTime = DateTime::UtcNow().AddDays(-3),
             .RoomType = ERoomType::Lumora,
             .SkinID = "S006",
             .Rank = 7,
             .FinalResource = 120}};
    });
    ClickAndTake("Lobby_Self/ranking", "Lobby_Leaderboard");
    ClickAndTake("place1", "Lobby_PersonalInformation_Other");
    ClickAndTake("Lobby_PersonalInformation/bounty", "Lobby_Wanted");
    ClickAndTake("level4", "Lobby_Wanted_Chosen");
    // The bounty window lies over the profile and has to go before the follow button can be
    // tapped.
    LobbySteps::Tap("Lobby_Wanted/close");
    ClickAndTake("Lobby_PersonalInformation/follow", "Lobby_PersonalInformation_Followed");
    LobbySteps::Tap("Common_ShowMessage/confirm");
    LobbySteps::Tap("Lobby_Leaderboard/close");

    // Comes after the follow above, so the list has someone in it; EmptySocialLists takes the same
    // window without that step.
    ClickAndTake("Lobby_Self/friends", "Lobby_Community");
    LobbySteps::Tap("Lobby_Community/close");
    ClickAndTake("LobbyCommon_Self/profile", "Lobby_PersonalInformation");
    ClickAndTake("Lobby_PersonalInformation/tab1", "Lobby_PersonalInformation_Links");
    // Shows the two matches stored at the start of the test.
    ClickAndTake("Lobby_PersonalInformation/tab2", "Lobby_PersonalInformation_Matches");
}

// Opens the same windows as the test above, but follows nobody and stores no matches, so the empty
// states are seen.
TEST_F(FeatureScreenshot, EmptySocialLists) {
    ClickAndTake("Lobby_Self/friends", "Lobby_Community_Empty");
    LobbySteps::Tap("Lobby_Community/close");
    LobbySteps::Tap("LobbyCommon_Self/profile");
    ClickAndTake("Lobby_PersonalInformation/tab2", "Lobby_PersonalInformation_NoMatches");
}

} // namespace
} // namespace Vyperon
