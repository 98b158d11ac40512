// The ranking, the profiles, the friends list and bounties: what they show, what they send, and what they refuse.
#include "tests/ui/features/feature_test.h"
#include "ui/features/lobby_community.h"
#include "ui/features/lobby_leaderboard.h"
#include "ui/features/lobby_personal_information.h"
#include "ui/features/lobby_wanted.h"
#include "ui/features/social_support.h"
#include "userserver/commands/string_encrypt.h"

namespace Vyperon {
namespace {

using ETag = Lobby_PersonalInformation_Context::ETag;

class SocialTest : public FeatureTest {
protected:
    static UITheme_LobbyScene& Lobby() { return *UIWorld::UITheme_LobbyScene(); }
    static Lobby_Leaderboard& Board() { return Lobby().Lobby_Leaderboard(); }
    static Lobby_PersonalInformation& Profile() { return Lobby().Lobby_PersonalInformation(); }
    static Lobby_Community& Friends() { return Lobby().Lobby_Community(); }
    static Lobby_Wanted& Bounty() { return Lobby().Lobby_Wanted(); }

    static void OpenBoard() {
        LobbySteps::Tap("Lobby_Self/ranking");
        WaitForWindow(UITheme_EWindow::Lobby_Leaderboard);
    }
    // Another player's page, as a row of the ranking opens it.
    static void ShowPlayer(const std::string& name) {
        // The ranking is opened only when it is closed, so this also works with the board already
        // up. The board stays open beneath the page, and a test that needs the lobby's buttons
        // afterwards closes it.
        if (!IsOpen(UITheme_EWindow::Lobby_Leaderboard))
            OpenBoard();
        Board().ShowOtherPlayerInfo(name);
        WaitForWindow(UITheme_EWindow::Lobby_PersonalInformation);
    }
    static void OpenFriends() {
        LobbySteps::Tap("Lobby_Self/friends");
        WaitForWindow(UITheme_EWindow::Lobby_Community);
    }
    // Takes the names from the window's rows rather than from the server. The rows can be read
    // while the window is closed, which the follow test makes use of.
    static std::vector<std::string> FriendNames() {
        std::vector<std::string> names;
        for (const Lobby_Community_Attention_Player_Context& row : Friends().ItemAttentionList)
            names.push_back(row.Name);
        return names;
    }
    // Answers the command with that reply, as a server that leaves out what it has not would.
    void Answer(const std::string& command, const std::string& reply) {
        // The handler outlives this call, so it holds its own copies of the command and the reply.
        servers.Web().Intercept(
            [=](const LocalServers::HttpRequest& request) -> std::optional<LocalServers::HttpReply> {
                // An empty optional leaves the request to the real server, so the other commands
                // go on working.
                if (request.path != "/" + command)
                    return std::nullopt;
                // Replies travel encrypted with the user's key, so a plain one would test a failed
                // decryption and not a missing list. The key is read when the request comes in.
                return LocalServers::HttpReply{StringEncrypt::Encrypt(reply, Settings::Current().UserKey)};
            });
    }
    // Counts on the server's stored account, so a bounty shows up here only if it was really
    // posted, whatever the window says.
    static int BountiesOn(LocalServers::Servers& servers, const std::string& name) {
        return servers.Accounts().Transact(
            [&](LocalServers::Transaction& transaction) { return std::ssize(transaction.Named(name).Bounties); });
    }
};

TEST_F(SocialTest, CountsTimeAgoAndWantedLevels) {
    // Months start only past 30 days and are whole thirties: 30 days still reads as days, 31 as 1
    // month, 90 as 3, and 91 gets the text for long ago. Hours start at two, so 119 minutes stays
    // in minutes. A negative span, as from clocks that disagree, reads as 0 minutes.
    const std::pair<TimeSpan, std::string> spans[] = {{TimeSpan::FromDays(91), GetText("Message_050")},
                                                      {TimeSpan::FromDays(90), "3" + GetText("Message_049")},
                                                      {TimeSpan::FromDays(31), "1" + GetText("Message_049")},
                                                      {TimeSpan::FromDays(30), "30" + GetText("Message_048")},
                                                      {TimeSpan::FromHours(23), "23" + GetText("Message_047")},
                                                      {TimeSpan::FromHours(2), "2" + GetText("Message_047")},
                                                      {TimeSpan::FromMinutes(119), "119" + GetText("Message_046")},
                                                      {TimeSpan::FromMinutes(59), "59" + GetText("Message_046")},
                                                      {TimeSpan::FromMinutes(-30), "0" + GetText("Message_046")}};
    for (const auto& [span, text] : spans)
        EXPECT_EQ(TimeAgo(span), text) << span.ToString();

    // Level 1 is the floor, also for a negative total, and lasts up to 9,999; 10,000 is the first
    // total of level 2. The last case lies near the upper end of a 32-bit int.
    const std::pair<int, std::string> levels[] = {{-5, "1"},         {999, "1"},          {1000, "1"},
                                                  {9999, "1"},       {10'000, "2"},       {1'000'000, "4"},
                                                  {99'999'999, "6"}, {2'000'000'000, "7"}};
    for (const auto& [total, level] : levels)
        EXPECT_EQ(Lobby_Community::processWantedLv(total), level) << total;
}

TEST_F(SocialTest, TheBoardOpensOnAllTimeDiamondsWithMedalsAndTheOwnPlace) {
    OpenBoard();
    EXPECT_EQ(Board().RankMode, ERankMode::Diamond);
    EXPECT_EQ(Board().TimeMode, ETimeMode::Total);
    EXPECT_EQ(Board().Status, Lobby_Leaderboard_Context::EStatus::Have);
    // An ASSERT, since the loop below reads the first four rows by index.
    ASSERT_GE(Board().ItemPlayerList.Count(), 30);
    using ERank = CommonTheme::ERank;
    // Places count from 0 in the list but from 1 in the text, and the fourth is the first without
    // a medal.
    const ERank medals[] = {ERank::First, ERank::Second, ERank::Third, ERank::Other};
    for (int place = 0; place < 4; ++place) {
        EXPECT_EQ(Board().ItemPlayerList[place].Rank, medals[place]);
        EXPECT_EQ(Board().ItemPlayerList[place].Ranking, std::to_string(place + 1));
    }
    EXPECT_TRUE(Ui::IsShown("place0/medal"));
    // The own place is a list of its own with a single row, apart from the ranking, so it is there
    // wherever the player stands.
    ASSERT_EQ(Board().ItemPlayer.Count(), 1);
    EXPECT_EQ(Board().ItemPlayer[0].Name, kName);
    EXPECT_TRUE(Board().ItemPlayer[0].IsMe);

    LobbySteps::Tap("Lobby_Leaderboard/timeModes/tab3");
    EXPECT_EQ(Board().TimeMode, ETimeMode::Daily);
    LobbySteps::Tap("Lobby_Leaderboard/rankModes/tab2");
    EXPECT_EQ(Board().RankMode, ERankMode::SumKillNums);
    // The rows must be rebuilt for the new mode; a row that kept its old type would show the wrong
    // kind of value.
    EXPECT_EQ(Board().ItemPlayerList[0].Type, ERankMode::SumKillNums);
    LobbySteps::Tap("Lobby_Leaderboard/close");
    OpenBoard();
    EXPECT_EQ(Board().RankMode, ERankMode::Diamond) << "every opening starts anew";
    EXPECT_EQ(Board().TimeMode, ETimeMode::Total);

    // The own place is written short.
    const std::pair<int, const char*> places[] = {{999, "999"}, {1000, "999+"}, {0, "-"}, {-3, "-"}};
    // Up to 999 the number is written out, from 1000 on it reads 999+, and zero or less means no
    // place at all.
    for (const auto& [rank, text] : places) {
        Lobby_Leaderboard_Player_Context row;
        // The record carries another name on purpose: the own row takes the name from the player,
        // not from the ranking's data.
        row.InitMine(ERankMode::Diamond, {.mEquipID = "S011", .mRank = rank, .mName = "someone else"});
        EXPECT_EQ(row.Ranking, text);
        EXPECT_EQ(row.Name, kName);
    }
}

TEST_F(SocialTest, ARowOpensThatPlayersPageAndTheOwnPlaceTheOwnPage) {
    OpenBoard();
    // A copy of the second row's name, to compare with the page that a tap on place1 opens.
    const std::string name = Board().ItemPlayerList[1].Name;
    LobbySteps::Tap("place1");
    WaitForWindow(UITheme_EWindow::Lobby_PersonalInformation);
    EXPECT_EQ(Profile().Name, name);
    EXPECT_FALSE(Profile().IsPlayerMe());
    EXPECT_EQ(Profile().Tag, ETag::Basic);
    // These controls belong to the own page only; another player's page has the follow button in
    // their place.
    for (const char* own : {"rename", "tabs", "diamondInfo", "rubyInfo"})
        EXPECT_FALSE(Ui::IsShown(std::string("Lobby_PersonalInformation/") + own)) << own;
    EXPECT_TRUE(Ui::IsShown("Lobby_PersonalInformation/follow"));
    EXPECT_GT(Profile().ItemPropLv.Count(), 0);
    LobbySteps::Tap("Lobby_PersonalInformation/close");

    LobbySteps::Tap("Lobby_Leaderboard/mine");
    WaitForWindow(UITheme_EWindow::Lobby_PersonalInformation);
    EXPECT_EQ(Profile().Name, kName);
    EXPECT_TRUE(Profile().IsPlayerMe());
    EXPECT_FALSE(Ui::IsShown("Lobby_PersonalInformation/follow"));
    EXPECT_TRUE(Ui::IsShown("Lobby_PersonalInformation/rename"));
}

TEST_F(SocialTest, AFailedListStaysLoadingAndAFailedPageSaysWhy) {
    BreakPath("/QueryLeaderBoard");
    OpenBoard();
    // A failed list neither falls back to the empty state nor opens a message box, but the loading
    // clock must still be taken down.
    EXPECT_EQ(Board().Status, Lobby_Leaderboard_Context::EStatus::Loading);
    EXPECT_FALSE(IsBusy());
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Common_ShowMessage));
    servers.Web().Intercept({});

    Board().ShowOtherPlayerInfo("Nobody at all");
    // The server's own words reach the player here, where the list above failed silently.
    EXPECT_EQ(TakeMessage(), "No such player");
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_PersonalInformation));
    BreakPath("/QueryLeaderBoard_PlayerData");
    // Mango exists, so this failure can only come from the broken path and not from the name.
    Board().ShowOtherPlayerInfo("Mango");
    EXPECT_FALSE(IsBusy());
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_PersonalInformation));
    TakeMessage();
    servers.Web().Intercept({});
}

TEST_F(SocialTest, RepliesWithoutTheirListsShowEmptyStates) {
    // Code 1 marks a success, so the missing list means that nobody is ranked: the state is
    // NoHave, where a failed query would leave it at Loading.
    Answer("QueryLeaderBoard", R"({"Code":1})");
    OpenBoard();
    EXPECT_EQ(Board().Status, Lobby_Leaderboard_Context::EStatus::NoHave);
    EXPECT_TRUE(Ui::IsShown("=" + GetText("Lobby_Leaderboard_Empty")));
    ASSERT_EQ(Board().ItemPlayer.Count(), 1);
    // The own row is still made when the reply lacks it, with the dash that stands for no place.
    EXPECT_EQ(Board().ItemPlayer[0].Ranking, "-");
    LobbySteps::Tap("Lobby_Leaderboard/close");

    // An event without the other player's record is a row without a face, not a fault.
    Answer("QueryInteractionEvent", R"({"Code":1,"Events":[{"Name":"Mango","Event":0}]})");
    OpenFriends();
    ASSERT_EQ(Friends().ItemAttentionList.Count(), 1);
    EXPECT_EQ(Friends().ItemAttentionList[0].Avatar, "");
    Answer("QueryInteractionEvent", R"({"Code":1})");
    // Reopening is what sends the query again, so the second reply only shows after the window has
    // been closed.
    LobbySteps::Tap("Lobby_Community/close");
    OpenFriends();
    EXPECT_FALSE(Friends().IsHaveAttentionList);
    LobbySteps::Tap("Lobby_Community/close");

    Answer("QueryWinRecords", R"({"Code":1})");
    LobbySteps::Tap("LobbyCommon_Self/profile");
    LobbySteps::Tap("Lobby_PersonalInformation/tab2");
    EXPECT_FALSE(Profile().IsHaveWinsRecordList);
    servers.Web().Intercept({});
}

TEST_F(SocialTest, FailedRecordsAndFollowsSayWhyAndLeaveNoClock) {
    BreakPath("/QueryWinRecords");
    LobbySteps::Tap("LobbyCommon_Self/profile");
    LobbySteps::Tap("Lobby_PersonalInformation/tab2");
    EXPECT_FALSE(IsBusy());
    TakeMessage();
    // The own page has to go first: ShowPlayer waits for this same window and would be satisfied
    // at once by the one still open.
    LobbySteps::Tap("Lobby_PersonalInformation/close");
    servers.Web().Intercept({});

    ShowPlayer("Mango");
    BreakPath("/OperateInteraction");
    LobbySteps::Tap("Lobby_PersonalInformation/follow");
    EXPECT_FALSE(IsBusy());
    // The failure names the player and the reason. The flag must not turn before the server has
    // agreed, or the button would offer to unfollow someone who was never followed.
    EXPECT_EQ(TakeMessage(), "【Mango】 " + GetText("Lobby_PersonalInformation_026"));
    EXPECT_FALSE(Profile().IsAttention);
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_PersonalInformation));
    servers.Web().Intercept({});
}

TEST_F(SocialTest, FollowingAndUnfollowingReachTheFriendsList) {
    ShowPlayer("Mango");
    EXPECT_FALSE(Profile().IsAttention);
    LobbySteps::Tap("Lobby_PersonalInformation/follow");
    EXPECT_EQ(TakeMessage(), "【Mango】 " + GetText("Lobby_PersonalInformation_025"));
    // A follow that worked closes the page, while the failed one in the test above leaves it open.
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_PersonalInformation));
    EXPECT_THAT(FriendNames(), testing::ElementsAre("Mango")) << "the closed list follows the account";

    LobbySteps::Tap("Lobby_Leaderboard/close");
    OpenFriends();
    EXPECT_THAT(FriendNames(), testing::ElementsAre("Mango"));
    // The follow happened just now, so the time reads as 0 minutes.
    EXPECT_EQ(Friends().ItemAttentionList[0].TimeInfo, "0" + GetText("Message_046") + GetText("Lobby_Community_020"));
    LobbySteps::Tap("person0");
    WaitForWindow(UITheme_EWindow::Lobby_PersonalInformation);
    // Opened from the friends list, the page must already know that Mango is followed, so the same
    // button now unfollows.
    EXPECT_TRUE(Profile().IsAttention);
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Community)) << "the list stays beneath";
    LobbySteps::Tap("Lobby_PersonalInformation/follow");
    // In this message the name comes after the text, the other way round from the follow message.
    EXPECT_EQ(TakeMessage(), GetText("Lobby_PersonalInformation_027") + "【Mango】");
    // The row has to leave the list while the window is open, without a new opening.
    EXPECT_TRUE(FriendNames().empty());
    EXPECT_TRUE(Ui::IsShown("=" + GetText("Lobby_Community_NoAttention")));
}

TEST_F(SocialTest, AFriendWhoFollowsBackCanBeUnfollowed) {
    // Each follow is stored twice, as Following on one account and as Followers on the other.
    // Mutual following thus takes four entries, written in one transaction so that both sides
    // agree.
    servers.Accounts().Transact([](LocalServers::Transaction& transaction) {
        LocalServers::StoredAccount &mine = transaction.Named(kName), &mango = transaction.Named("Mango");
        mine.Following.push_back({mango.id, DateTime::UtcNow()});
        mango.Followers.push_back({mine.id, DateTime::UtcNow()});
        mango.Following.push_back({mine.id, DateTime::UtcNow()});
        mine.Followers.push_back({mango.id, DateTime::UtcNow()});
    });
    OpenFriends();
    ASSERT_EQ(Friends().ItemAttentionList.Count(), 1);
    EXPECT_EQ(Friends().ItemAttentionList[0].AttentionStatus, EEventStatus::MutualFollow);
    LobbySteps::Tap("person0");
    WaitForWindow(UITheme_EWindow::Lobby_PersonalInformation);
    EXPECT_TRUE(Profile().IsAttention);
    LobbySteps::Tap("Lobby_PersonalInformation/follow");
    TakeMessage();
    // Mango still follows the player, so the row stays and only its status drops from mutual to
    // one-sided. Without that second direction it would vanish, as in the test above.
    EXPECT_EQ(Friends().ItemAttentionList.Count(), 1);
    EXPECT_EQ(Friends().ItemAttentionList[0].AttentionStatus, EEventStatus::WhoFollowI);
}

TEST_F(SocialTest, AnotherPlayersPageKeepsItsBalancesAndTheOwnRecordCannotBeFollowed) {
    ShowPlayer("Mango");
    const std::string mangos = Profile().Diamond;
    // The own balance changes by a clear amount and both events are fired by hand. A page that
    // listened without checking whose it is would now show the player's own diamonds under Mango's
    // name.
    EditMine([](Account& account) { account.Info.Diamond_BigInt += 12345; });
    World::GameSystemEvents()->fireDiamondChange();
    World::GameSystemEvents()->fireRubyChange();
    EXPECT_EQ(Profile().Diamond, mangos);

    // The own record, reached as another player's would be.
    PlayerData me;
    // The name alone makes this the own record, so the page must recognise the player by it even
    // on the way meant for others.
    me.Name = kName;
    Profile().ShowOtherPlayerData(me);
    EXPECT_TRUE(Profile().IsPlayerMe());
    EXPECT_FALSE(Ui::IsShown("Lobby_PersonalInformation/follow"));
    EXPECT_FALSE(Ui::IsShown("Lobby_PersonalInformation/bounty"));
    // With the buttons hidden, the methods are called directly: each has to turn the own record
    // away by itself, without a message, a window or a follow.
    Profile().DoAttention();
    Profile().ShowWanted();
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Common_ShowMessage));
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_Wanted));
    EXPECT_EQ(Account::Current().Prestige.Follow.FollowNums, 0);
}

TEST_F(SocialTest, TheOwnPageShowsTheBestSixHeroesAndTheWinRecord) {
    EditMine([](Account& account) {
        std::vector<SnakeData>& heroes = account.Snake.Skin.SnakeData;
        heroes.clear();
        // Both IDs come from the list's size before the push: the first hero is T001 with S001,
        // the second T002 with S006, the fifth T005 with S021.
        for (int level : {3, 9, 1, 0, 7, 9, 5, 2})
            heroes.push_back({.TypeID = fmt::format("T{:03}", heroes.size() + 1),
                              .DefaultSkinID = fmt::format("S{:03}", heroes.size() * 5 + 1),
                              .Lv = level});
        // This hero has the highest level of all but no DefaultSkinID, and it must not appear
        // among the six.
        heroes.push_back({.TypeID = "T010", .Lv = 20});
        // The first record has a time and a medal place. The second leaves its time unset and
        // differs in room type and place, for the other map icon and the plain place text.
        account.Battle.WinsRecord = {{.ResultTime = DateTime::UtcNow().AddHours(-5), .SkinID = "S001", .Rank = 2},
                                     {.RoomType = ERoomType::Lumora, .SkinID = "S006", .Rank = 9}};
    });
    LobbySteps::Tap("LobbyCommon_Self/profile");
    WaitForWindow(UITheme_EWindow::Lobby_PersonalInformation);
    std::vector<std::string> shown;
    for (const Lobby_PersonalInformation_PropLv_Context& row : Profile().ItemPropLv)
        shown.push_back(*row.ID + "/" + *row.Lv);
    // Sorted by level, with equal levels in their stored order: S006 comes before S026, both at 9.
    // The limit of six cuts off the heroes at levels 1 and 0.
    EXPECT_THAT(shown, testing::ElementsAre("S006/9", "S026/9", "S021/7", "S031/5", "S001/3", "S036/2"));
    EXPECT_EQ(Profile().DownlineNums, "0");

    LobbySteps::Tap("Lobby_PersonalInformation/tab2");
    ASSERT_EQ(Profile().ItemWinsRecordList.Count(), 2);
    EXPECT_EQ(Profile().ItemWinsRecordList[0].Time, "5" + GetText("Message_047"));
    EXPECT_EQ(Profile().ItemWinsRecordList[0].RankType, CommonTheme::ERank::Second);
    EXPECT_EQ(Profile().ItemWinsRecordList[0].MapIcon, "UA00400");
    EXPECT_EQ(Profile().ItemWinsRecordList[1].MapIcon, "UA00401");
    EXPECT_TRUE(Ui::IsShown("record0/medal"));
    EXPECT_EQ(Profile().ItemWinsRecordList[1].RankInfo, "9th") << "a place past the medals reads as a place";
    EXPECT_TRUE(Ui::IsShown("=9th"));
}

// A new player with nothing at all still sees whole windows, each list with its empty state.
TEST_F(SocialTest, APlayerWithNothingSeesEmptyStatesNotBlanks) {
    EditMine([](Account& account) {
        account.Info.Ruby = 0;
        account.Items = {};
        account.Battle = {};
    });
    OpenFriends();
    EXPECT_TRUE(Ui::IsShown("=" + GetText("Lobby_Community_NoAttention")));
    LobbySteps::Tap("Lobby_Community/close");
    LobbySteps::Tap("LobbyCommon_Self/profile");
    WaitForWindow(UITheme_EWindow::Lobby_PersonalInformation);
    EXPECT_EQ(Profile().Ruby, "0");
    LobbySteps::Tap("Lobby_PersonalInformation/tab2");
    EXPECT_FALSE(Profile().IsHaveWinsRecordList);
    EXPECT_TRUE(Ui::IsShown("=" + GetText("Lobby_PersonalInformation_NoRecords")));
    LobbySteps::Tap("Lobby_PersonalInformation/tab1");
    EXPECT_TRUE(Ui::IsShown("Lobby_PersonalInformation/lumora"));

    // Only the name is set, so the hero list is empty. The rows of the own page shown before must
    // be cleared and not stay under Mango's name.
    PlayerData bare;
    bare.Name = "Mango";
    Profile().ShowOtherPlayerData(bare);
    EXPECT_EQ(Profile().ItemPropLv.Count(), 0);
    EXPECT_TRUE(Ui::IsShown("=" + GetText("Lobby_PersonalInformation_NoHeroes")));
}

TEST_F(SocialTest, AFailedFriendsListIsEmptiedWithoutAClock) {
    OpenFriends();
    LobbySteps::Tap("Lobby_Community/close");
    // The path breaks between two openings, so the second one has to ask again and must not lean
    // on what the first left behind.
    BreakPath("/QueryInteractionEvent");
    OpenFriends();
    EXPECT_FALSE(IsBusy());
    EXPECT_FALSE(Friends().IsHaveAttentionList);
    EXPECT_EQ(Friends().ItemAttentionList.Count(), 0);
    servers.Web().Intercept({});
}

TEST_F(SocialTest, ABountyIsPostedAtTheHighlightedLevelAndPaidOnce) {
    EditMine([](Account& account) { account.Info.Diamond_BigInt = 1000; });
    ShowPlayer("Mango");
    LobbySteps::Tap("Lobby_PersonalInformation/bounty");
    WaitForWindow(UITheme_EWindow::Lobby_Wanted);
    EXPECT_EQ(Bounty().WantedName, "Mango");
    std::vector<bool> affordable;
    for (const Lobby_Wanted_Item_Context& row : Bounty().ItemWanted)
        affordable.push_back(row.IsEnoughAmount);
    // Having exactly the price is enough: the fourth level costs 1000 and counts as affordable
    // with 1000 diamonds, while the first three cost more. The test below is refused the same
    // level with 999.
    EXPECT_THAT(affordable, testing::ElementsAre(false, false, false, true, true));
    EXPECT_EQ(Bounty().ItemWanted[0].RewardAmount, "1M");

    Bounty().PostReward();
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Common_ShowMessage)) << "no level, no post";
    LobbySteps::Tap("level2");
    LobbySteps::Tap("level4");
    // Only one level is highlighted at a time, so choosing another drops the one before.
    EXPECT_FALSE(Bounty().ItemWanted[2].IsUse);
    EXPECT_TRUE(Bounty().ItemWanted[4].IsUse);
    // A level taken back is not posted.
    LobbySteps::Tap("level4");
    // A second tap on the same level takes the choice back, and posting then does nothing, just as
    // when no level was ever chosen.
    EXPECT_EQ(Bounty().NowUseWanted.Get(), nullptr);
    Bounty().PostReward();
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Common_ShowMessage));
    EXPECT_EQ(BountiesOn(servers, "Mango"), 0);

    // Another player while it is open: the name changes, the choice stays.
    LobbySteps::Tap("level4");
    Bounty().Show_Lobby_Wanted("Comet");
    EXPECT_EQ(Bounty().WantedName, "Comet");
    EXPECT_TRUE(Bounty().ItemWanted[4].IsUse);
    // Back to Mango, as the counts below look at Mango's account.
    Bounty().Show_Lobby_Wanted("Mango");

    LobbySteps::Tap("Lobby_Wanted/post");
    // The second press comes before the message is taken, right behind the first.
    Bounty().PostReward();
    EXPECT_EQ(TakeMessage(), GetText("Lobby_Community_009"));
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_Wanted));
    // The last level costs 100, so 1000 becomes 900; a post paid twice would leave 800.
    EXPECT_EQ(HeaderDiamonds(), 900);
    EXPECT_EQ(BountiesOn(servers, "Mango"), 1) << "a second press on the closed window pays nothing";
}

TEST_F(SocialTest, ARefusedBountyKeepsTheWindowAndTheDiamonds) {
    // One diamond short of the fourth level's price of 1000.
    EditMine([](Account& account) { account.Info.Diamond_BigInt = 999; });
    ShowPlayer("Mango");
    LobbySteps::Tap("Lobby_PersonalInformation/bounty");
    WaitForWindow(UITheme_EWindow::Lobby_Wanted);
    LobbySteps::Tap("level3");
    LobbySteps::Tap("Lobby_Wanted/post");
    EXPECT_EQ(TakeMessage(), GetText("Lobby_Community_008"));
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Wanted));
    // The choice survives the refusal, so the second post below needs no new tap on a level.
    EXPECT_TRUE(Bounty().ItemWanted[3].IsUse);
    EXPECT_EQ(HeaderDiamonds(), 999);

    BreakPath("/PostReward");
    LobbySteps::Tap("Lobby_Wanted/post");
    EXPECT_FALSE(IsBusy());
    // An outage reads the same as a refusal to the player.
    EXPECT_EQ(TakeMessage(), GetText("Lobby_Community_008"));
    servers.Web().Intercept({});
    // Counted on the server after both attempts, so neither the refusal nor the broken reply has
    // left a bounty behind.
    EXPECT_EQ(BountiesOn(servers, "Mango"), 0);
}

} // namespace
} // namespace Vyperon
