/*
 * Plays two long visits of a new player to the lobby's side windows, with the real game and local
 * servers. Each test names a player, plays one short match so that there is a mission to claim or
 * a record to show, and then opens window after window. The helpers leave the screen in a known
 * state, and the steps rely on it: a window is mostly waited away before the next is opened. The
 * tests compare the texts on screen, and for feedback also the file in the data directory.
 */
#include "engine/core/files.h"
#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

using testing::HasSubstr;

class FeaturesJourney : public Journey {
protected:
    // Past the naming and the lobby's tips.
    void BecomeNamedPlayer(const std::string& name) {
        StartAsNewPlayer({"--match-seconds", "15", "--count-down-seconds", "1"});
        Click("Lobby_EditName/name");
        Type(name);
        Click("Lobby_EditName/confirm");
        // Each round waits for a tip or the start button, and ends the loop when no tip is shown.
        // Twelve rounds bound the loop, so a tip that kept coming back would fail at the wait
        // below instead of looping for ever.
        for (int tip = 0; tip < 12; ++tip) {
            WaitUntil("the lobby", [](const UiReport& report) {
                return report.Find("Common_Teach/next") || report.Find("Lobby_Self/start");
            });
            if (!IsShown("Common_Teach/next"))
                break;
            Click(IsShown("Common_Teach/skip") ? "Common_Teach/skip" : "Common_Teach/next");
        }
        WaitFor("Lobby_Self/start");
    }
    // From the room list to the settlement, and back to the lobby's room list, whose header shows the whole figure.
    void PlayOneMatch() {
        // Must begin in the lobby with the room list closed. It ends with the list open, so the
        // callers close it before they go on.
        Click("Lobby_Self/start");
        Click("Lobby_PriceRoom/quickJoin");
        WaitFor("GamePlay_Self/clock");
        WaitFor("GamePlay_Settlement/continue");
        LeaveSettlementForRoomList();
    }
    long WholeDiamonds() {
        Click("Lobby_Self/start");
        // std::stol stops at the first character that is not part of the number, so a shortened or
        // grouped figure would be read wrongly. The room list is opened for its whole figure.
        const long diamonds = std::stol(WaitFor("LobbyCommon_Self/diamonds/amount").Text);
        Click("Lobby_PriceRoom/close");
        WaitUntilGone("Lobby_PriceRoom/quickJoin");
        return diamonds;
    }
    std::string TakeMessage() {
        const std::string text = WaitFor("Common_ShowMessage/message").Text;
        Click("Common_ShowMessage/confirm");
        // Without this wait, a second call soon after could read the same message again.
        WaitUntilGone("Common_ShowMessage/confirm");
        return text;
    }
    void OpenFromMenu(const std::string& entry) {
        // The menu may still be open from an earlier step, so it is clicked only when the entry is
        // not on screen.
        if (!IsShown("Lobby_Self/" + entry))
            Click("Lobby_Self/menu");
        Click("Lobby_Self/" + entry);
    }
};

TEST_F(FeaturesJourney, APlayerClaimsAMissionUsesFoodSendsFeedbackAndRedeemsACode) {
    BecomeNamedPlayer("Pistachio");
    PlayOneMatch();
    Click("Lobby_PriceRoom/close");
    // Taken after the match, so that whatever the match itself changed stays out of the difference
    // checked below.
    const long diamonds = WholeDiamonds();

    Click("Lobby_Self/missions");
    EXPECT_EQ(WaitFor("mission0/progress/caption").Text, "1 / 1");
    EXPECT_THAT(WaitFor("mission0/clock/words").Text, HasSubstr(":"));
    SavePicture("missions");
    Click("mission0/claim");
    EXPECT_EQ(WaitFor("Common_Reward/amount").Text, "x50");
    Click("Common_Reward/confirm");
    // Claiming puts the next goal in the same row: the one match played now counts as 1 of 3.
    EXPECT_EQ(WaitFor("mission0/progress/caption").Text, "1 / 3");
    Click("Lobby_TaskGuidance/close");
    WaitUntilGone("Lobby_TaskGuidance/close");
    EXPECT_EQ(WholeDiamonds(), diamonds + 50);

    Click("Lobby_Self/bag");
    Click("E0001/use");
    Click("Common_ShowMessage/rightChoice");
    EXPECT_EQ(WaitFor("Common_Reward/amount").Text, "x200");
    Click("Common_Reward/confirm");
    EXPECT_EQ(WaitFor("E0001/amount").Text, "1 owned");
    SavePicture("bag");
    Click("Lobby_Backpack/close");
    WaitUntilGone("Lobby_Backpack/close");

    OpenFromMenu("feedback");
    // Sent with no address first. The form must stay open after the refusal, because the next
    // clicks fill it in.
    Click("Lobby_Report/send");
    EXPECT_EQ(TakeMessage(), "Please enter your e-mail address.");
    Click("Lobby_Report/email");
    Type("pip@example.com");
    Click("Lobby_Report/content");
    Type("The pellets are too tasty");
    Click("Lobby_Report/send");
    EXPECT_EQ(TakeMessage(), "Thank you! Your report has been sent.\nWe will answer you by e-mail.");
    WaitUntilGone("Lobby_Report/send");
    // A missing file reads as empty text, so it fails the expectation instead of throwing.
    EXPECT_THAT(ReadFile(DataDirectory() / "feedback.jsonl").value_or(""), HasSubstr("The pellets are too tasty"));

    OpenFromMenu("redeem");
    Click("Lobby_System/code");
    Type("VYPERON");
    Click("Lobby_System/confirm");
    EXPECT_EQ(TakeMessage(), "A new hero is unlocked!");
    WaitUntilGone("Lobby_System/confirm");
    OpenFromMenu("redeem");
    // Nothing is typed this time, so the step relies on the window still holding the code used
    // before. After the refusal it stays open and is closed by hand, while the accepted code
    // closed it.
    Click("Lobby_System/confirm");
    EXPECT_EQ(TakeMessage(), "This code has already been used.");
    Click("Lobby_System/close");
    WaitUntilGone("Lobby_System/close");

    // The notices are web pages, which only the phone app shows.
    if (!IsShown("Lobby_Self/redeem"))
        Click("Lobby_Self/menu");
    // The menu must be seen open first: IsShown looks at one report without waiting, and a closed
    // menu would hide the notices in any case.
    WaitFor("Lobby_Self/redeem");
    EXPECT_FALSE(IsShown("Lobby_Self/notices"));
    WaitFor("Lobby_Self/start");
}

TEST_F(FeaturesJourney, APlayerFollowsAnotherFromTheRankingPostsABountyAndSeesTheMatchInTheProfile) {
    BecomeNamedPlayer("Hazelnut");
    PlayOneMatch();
    Click("Lobby_PriceRoom/close");
    WaitUntilGone("Lobby_PriceRoom/quickJoin");

    Click("Lobby_Self/ranking");
    Click("place1");
    const std::string other = WaitFor("Lobby_PersonalInformation/name").Text;
    // An empty name would let the comparisons below pass without proving anything, so the test
    // stops here.
    ASSERT_FALSE(other.empty());
    Click("Lobby_PersonalInformation/follow");
    EXPECT_EQ(TakeMessage(), "【" + other + "】 is on your follow list now!");
    WaitUntilGone("Lobby_PersonalInformation/follow");

    // Following closed the profile, so it is opened again from the ranking, which is still open
    // beneath.
    Click("place1");
    Click("Lobby_PersonalInformation/bounty");
    Click("level4");
    SavePicture("bounty");
    Click("Lobby_Wanted/post");
    EXPECT_EQ(TakeMessage(), "Your bounty is posted!");
    WaitUntilGone("Lobby_Wanted/post");
    Click("Lobby_PersonalInformation/close");
    WaitUntilGone("Lobby_PersonalInformation/follow");
    Click("Lobby_Leaderboard/close");
    WaitUntilGone("Lobby_Leaderboard/mine");

    Click("Lobby_Self/friends");
    EXPECT_EQ(WaitFor("person0/name").Text, other);
    SavePicture("friends");
    Click("person0");
    // The same button now ends the following, and the person's row must then leave the list.
    Click("Lobby_PersonalInformation/follow");
    EXPECT_EQ(TakeMessage(), "You no longer follow 【" + other + "】");
    WaitUntilGone("person0");
    Click("Lobby_Community/close");
    WaitUntilGone("Lobby_Community/close");

    Click("LobbyCommon_Self/profile");
    Click("Lobby_PersonalInformation/tab2");
    // The number is left open, since it depends on how long the steps since the match took.
    EXPECT_THAT(WaitFor("record0/when").Text, HasSubstr("min ago"));
    SavePicture("matches");
    Click("Lobby_PersonalInformation/close");
    WaitFor("Lobby_Self/start");
}

} // namespace
} // namespace Vyperon
