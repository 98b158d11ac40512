/*
 * Plays short matches on the local servers and checks the windows that lie over them: ranking,
 * death screen, kill notices, settlement and the message for a lost connection. The fixtures'
 * constructors go from the lobby into a running match, so a test starts in play and often waits
 * for a death first. Money is looked at from two sides, the game's copy of the account and the
 * server's store, which may differ until the figures are refreshed. Several tests set the server
 * clock's speed to 0, so that no real event disturbs what they feed in by hand.
 */
#include "match/world/game_play_statistics.h"
#include "match/world/match_notices.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"
#include "network/packets/records.h"
#include "tests/support/match_steps.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/framework/windows/server_message.h"
#include "ui/match/game_play_death_screen.h"
#include "ui/match/game_play_info.h"
#include "ui/match/game_play_results.h"
#include "ui/match/game_play_self.h"
#include "userserver/account/account.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {
namespace {

class MatchHud : public GameTest {
protected:
    // The length of the match is a parameter for fixtures that need another one, as WholeMatch
    // does with 30 seconds.
    explicit MatchHud(int matchSeconds = 60) : GameTest(MatchSteps::ShortMatches(matchSeconds)) {
        StartGame();
        LobbySteps::EnterLobby("Noodles");
        MatchSteps::EnterMatch();
    }

    static UITheme_GamePlayScene& Hud() { return MatchSteps::Hud(); }
    // The game's own copy of the figure, which may be behind the server's until RefreshCurrencies
    // has run.
    static BigInt Diamonds() { return Account::Current().Info.Diamond_BigInt; }
    static bool IsOpen(UITheme_EWindow window) { return MatchSteps::IsOpen(window); }
    static std::string Message() { return *Common().Common_ShowMessage().Message; }
};

TEST_F(MatchHud, ShowsTheOwnPlaceTheLeadingRivalAndTheClock) {
    engine.Run(2);
    const GamePlay_Self& ranking = Hud().GamePlay_Self();
    EXPECT_EQ(ranking.ItemMe->Name, "Noodles");
    EXPECT_EQ(ranking.ItemMe->Rank, GamePlayStatistics::GetRank());
    ASSERT_EQ(ranking.ItemEnemy.Count(), 1);
    // The row shows the best placed of the others: second if the player leads, otherwise first.
    EXPECT_EQ(ranking.ItemEnemy[0].Rank, GamePlayStatistics::GetRank() == 1 ? 2 : 1);
    EXPECT_NE(ranking.ItemEnemy[0].Type, CommonTheme::EPlayer::Me);
    EXPECT_EQ(ranking.Time, PacketReceiver_Time::ServerTime);
    EXPECT_TRUE(Ui::IsShown("GamePlay_Self/clock"));

    // A rival that has left keeps its entry but gives up its place to the next one.
    const std::uint8_t rival = static_cast<std::uint8_t>(*ranking.ItemEnemy[0].ID);
    Scenes::FindOfType<DudavIzaveSnakeManager>()->RMGamerOperate({rival});
    engine.Run(0.1);
    EXPECT_NE(ranking.ItemEnemy[0].ID, rival);
    // Counts the entries that both belong to the rival and are marked as left. One means that the
    // entry was neither removed nor doubled.
    int entries = 0;
    for (const GamePlay_Self_Player_Context& entry : ranking.ItemAll)
        entries += entry.ID == rival && entry.HasLeft;
    EXPECT_EQ(entries, 1);
}

TEST_F(MatchHud, ARevivePaysThePriceOnceAndTheTicketsMustSuffice) {
    MatchSteps::WaitForDeath();
    GamePlay_DeathScreen& death = Hud().GamePlay_DeathScreen();
    EXPECT_EQ(death.RoomType, UIWorld::EJoinRoomType::Standard);
    EXPECT_EQ(death.ReviveTime, 20);
    EXPECT_EQ(death.TicketIcon, "E0032");

    // The player has too few tickets here, so the tap brings up the shortage message and the death
    // screen stays.
    LobbySteps::Tap("ticketRevive");
    EXPECT_EQ(Message(), LocalizationLgg::GetText("GamePlay_DeathScreen_007"));
    LobbySteps::Tap("Common_ShowMessage/confirm");
    EXPECT_TRUE(IsOpen(UITheme_EWindow::GamePlay_DeathScreen));

    const BigInt before = Diamonds();
    // Puts the skills back to the start of their cool-down. If they are ready after the revive, it
    // is the revive that made them so.
    for (DudavIzave::SkillData& slot : DudavIzaveSnakeManager::gSnake->SkillDatas)
        slot.CDTimeN = 0;
    LobbySteps::Tap("currencyRevive");
    EXPECT_TRUE(death.IsReviving);
    EXPECT_FALSE(Ui::IsReachable("currencyRevive"));
    // Called directly, because the button can no longer be tapped. The price checked below must
    // still have been paid once.
    death.CurrencyRevive(); // while the first is under way
    WaitUntil("the revive", [] { return !IsOpen(UITheme_EWindow::GamePlay_DeathScreen); });
    EXPECT_FALSE(Common().Common_Loading().IsShowClock);
    // The price is taken on the server, so the copy has to be fetched again before it is compared.
    GameProcess::RefreshCurrencies();
    EXPECT_EQ(Diamonds(), before - BigInt(UIWorld::Lobby_JoinRoomPrice));
    for (const DudavIzave::SkillData& slot : DudavIzaveSnakeManager::gSnake->SkillDatas)
        if (slot.SkillIndex != DudavIzave::SkillData::kNone && slot.ReviveResetCD) {
            EXPECT_GE(slot.CDTimeN, slot.CDTime) << "a paid revive leaves the skills ready";
        }
}

// A free revive takes down the shortage box of the death screen, so that nothing stands in the way of steering.
TEST_F(MatchHud, AShortageBoxGoesWithTheDeathScreen) {
    MatchSteps::WaitForDeath();
    LobbySteps::Tap("ticketRevive");
    ASSERT_EQ(Message(), LocalizationLgg::GetText("GamePlay_DeathScreen_007"));
    // Nothing is tapped here: the revive comes by itself when its time has run out.
    WaitUntil("the free revive", [] { return !IsOpen(UITheme_EWindow::GamePlay_DeathScreen); });
    EXPECT_FALSE(Common().Common_ShowMessage().IsOpen);
    Ui::Settle();
    EXPECT_TRUE(Ui::IsReachable("Joystick")) << "the stick takes touches again";

    // A box that something else opened since stays.
    GamePlay_DeathScreen& death = Hud().GamePlay_DeathScreen();
    // Builds the case by hand: the death screen opens, puts up its shortage message, and another
    // message then takes the same window. Closing the death screen must recognise that the message
    // is no longer its own.
    death.Open();
    death.TicketRevive();
    CommonTheme::ConfirmWindow("Someone else's news");
    death.Close();
    EXPECT_TRUE(Common().Common_ShowMessage().IsOpen);
}

// The revive goes to the game server, which pays it; only the account's figures come late.
TEST_F(MatchHud, AReviveWhileTheUserServerIsDownIsPaidOnceAndShownOnceItIsBack) {
    // Answers each request to the user server with 503 and an empty body; the game server is not
    // touched by this.
    servers.Web().Intercept([](const LocalServers::HttpRequest&) { return LocalServers::HttpReply{"", 503}; });
    MatchSteps::WaitForDeath();
    // Reads the server's store directly, since the game's own copy cannot be refreshed while the
    // user server is down.
    const auto stored = [this] {
        return servers.Accounts().Transact([](LocalServers::Transaction& transaction) {
            return transaction.Named(Account::Current().Info.Name).Info.Diamond_BigInt;
        });
    };
    const BigInt before = stored();
    // The death already asks for the figures, which fails. The game must neither hide that nor
    // leave the busy clock standing.
    EXPECT_FALSE(TakeErrors().empty()) << "the figures at the death";
    EXPECT_FALSE(Common().Common_Loading().IsShowClock);

    LobbySteps::Tap("currencyRevive");
    // A second request while the first is under way; the amount in the store below shows that one
    // price was taken.
    Hud().GamePlay_DeathScreen().CurrencyRevive();
    WaitUntil("the revive", [] { return !IsOpen(UITheme_EWindow::GamePlay_DeathScreen); });
    EXPECT_FALSE(Common().Common_Loading().IsShowClock);
    EXPECT_EQ(stored(), before - BigInt(UIWorld::Lobby_JoinRoomPrice));

    // An empty handler ends the outage, after which a refresh brings the copy level with the
    // store.
    servers.Web().Intercept({});
    GameProcess::RefreshCurrencies();
    EXPECT_EQ(Diamonds(), stored());
}

TEST_F(MatchHud, TheEndTakesDownARevivesBusyClock) {
    MatchSteps::WaitForDeath();
    serverClock.speed = 0; // the server hears the revive but holds it back
    LobbySteps::Tap("currencyRevive");
    EXPECT_TRUE(Common().Common_Loading().IsShowClock);
    // Called twice, so that the checks below also hold for an end that is reported again.
    Hud().TimeUpProcess();
    Hud().TimeUpProcess();
    EXPECT_FALSE(IsOpen(UITheme_EWindow::GamePlay_DeathScreen));
    EXPECT_FALSE(Common().Common_Loading().IsShowClock);
    // Which of the two banners appears depends on how the match stood, and that is not fixed here.
    EXPECT_TRUE(IsOpen(UITheme_EWindow::GamePlay_TimeUp) || IsOpen(UITheme_EWindow::GamePlay_WinningAndDefeat));
    engine.Run(UITheme_GamePlayScene::kSettlementDelaySeconds + 0.1);
    EXPECT_TRUE(IsOpen(UITheme_EWindow::GamePlay_Settlement));
}

TEST_F(MatchHud, LeavingFromTheDeathScreenAsksAndLeadsToTheRoomList) {
    MatchSteps::WaitForDeath();
    LobbySteps::Tap("GamePlay_DeathScreen/back");
    EXPECT_EQ(Message(), LocalizationLgg::GetText("GamePlay_DeathScreen_008"));
    LobbySteps::Tap("Common_ShowMessage/confirm");
    WaitForWindow(UITheme_EWindow::Lobby_PriceRoom);
}

TEST_F(MatchHud, AStalledClockAsksForTheEntryPriceBackAndRecovers) {
    // The user server sees the game server's silence as long as the client does.
    DateTime::SetClock(DateTime::UtcNow());
    World::GameSystemEvents()->OnPreCommand.Add(&listener,
                                                [] { DateTime::AdvanceHeldClock(TimeSpan::FromSeconds(21)); });
    serverClock.speed = 0;
    WaitUntil("the lost-connection message", [] { return Hud().IsConnectTimeout; });
    const Server_Message& message = UIWorld::UITheme_ServerScene()->Server_Message();
    EXPECT_TRUE(message.IsOpen);
    EXPECT_EQ(message.Code, "Code: 250");
    // The refund counts as done when the account in the server's store no longer has a fee
    // outstanding.
    WaitUntil("the refund", [this] {
        return servers.Accounts().Transact([](auto& accounts) { return !accounts.Named("Noodles").Fee; });
    });
    // Releases the held clock before the server's clock runs again, so that the recovery takes
    // place in normal time.
    DateTime::SetClock(std::nullopt);
    serverClock.speed = 1;
    WaitUntil("the clock again", [] { return !Hud().IsConnectTimeout; });
    EXPECT_FALSE(message.IsOpen);
}

TEST_F(MatchHud, KillNoticesComeInBurstsOfOwnRows) {
    serverClock.speed = 0; // so that no real notice comes between
    GamePlay_Info& notices = Hud().GamePlay_Info();
    const std::uint8_t rival = GamePlayStatistics::_->currentLeaderBoardList.back().id;
    notices.CheckKilledStatus(rival);
    // No killer means that the player did it alone, so the second row names the player as a
    // suicide.
    notices.CheckKilledStatus(VyperPacket::kNoKiller);
    ASSERT_EQ(notices.ItemInfo.Count(), 2);
    EXPECT_EQ(notices.ItemInfo[0].Killed, GamePlayStatistics::GetNicknameByID(rival));
    EXPECT_EQ(notices.ItemInfo[1].Type, GamePlay_Info::EType::Suicide);
    EXPECT_EQ(notices.ItemInfo[1].Suicide, "Noodles");

    // Just after the rows begin to close. A notice that arrives now is not kept for later, as the
    // unchanged count shows.
    engine.Run(notices.Time_UnUse + 0.1);
    notices.CheckKilledStatus(rival);
    EXPECT_EQ(notices.ItemInfo.Count(), 2) << "dropped while the rows close";
    // Once the rows have finished closing, a notice starts again in the first row, and the second
    // stays hidden.
    engine.Run(notices.Time_Init + 0.3);
    notices.CheckKilledStatus(rival);
    EXPECT_TRUE(notices.ItemInfo[0].IsShown);
    EXPECT_FALSE(notices.ItemInfo[1].IsShown);
    Ui::Settle();
    EXPECT_TRUE(Ui::IsShown("notice0"));
}

TEST_F(MatchHud, RewardsOfTheSameItemAddUpAndAnUnknownOneStillShows) {
    serverClock.speed = 0;
    GamePlay_Settlement& settlement = Hud().GamePlay_Settlement();
    VyperPacket::GameResultPacket result;
    VyperPacket::GamerResultPacket own;
    // The entry must have the player's own slot to count as the player's reward.
    own.Slot = static_cast<std::uint8_t>(World::GameServer()->SelfSlot());
    own.ItemID = "E0032";
    own.ItemNum = 2;
    result.Gamers.push_back(own);
    // The prize for the first place is the same item, so it belongs in the same row: 2 + 1 = 3 for
    // the leader, and 2 for anyone else.
    result.TopRankItemID = "E0032";
    result.TopRankItemNum = 1;
    settlement.UpdateItemProp(result);
    // The rank depends on how the match went, so the expectations below cover both cases.
    const bool isFirst = GamePlayStatistics::GetRank() == 1;
    ASSERT_EQ(settlement.ItemProp.Count(), 1);
    EXPECT_EQ(settlement.ItemProp[0].Num, isFirst ? 3 : 2);
    EXPECT_EQ(settlement.ItemProp[0].Icon, "E0032");

    // Now the two items differ. The leader gets two rows, with the prize for the first place ahead
    // of the own item; anyone else gets one.
    result.Gamers[0]->ItemID = "E9999";
    settlement.UpdateItemProp(result);
    ASSERT_EQ(settlement.ItemProp.Count(), isFirst ? 2 : 1);
    EXPECT_EQ(settlement.ItemProp[isFirst ? 1 : 0].ID, "E9999");
    EXPECT_EQ(settlement.ItemProp[isFirst ? 1 : 0].Icon, "");
    // The unknown item is reported once, although its row is still shown with an empty icon.
    EXPECT_EQ(TakeErrors().size(), 1);
}

class PartnerMatch : public GameTest {
protected:
    // A partner room is entered by way of the second mode and its room list, and the match lasts
    // 90 seconds.
    PartnerMatch() : GameTest(MatchSteps::ShortMatches(90)) {
        StartGame();
        LobbySteps::EnterLobby("Noodles");
        LobbySteps::Tap("mode2");
        LobbySteps::Tap("Lobby_Self/start");
        LobbySteps::Tap("room0/quickJoin");
        MatchSteps::WaitUntilRunning();
    }
};

TEST_F(PartnerMatch, ADeathCountsDownToTheRoomList) {
    MatchSteps::WaitForDeath();
    const GamePlay_DeathScreen& death = MatchSteps::Hud().GamePlay_DeathScreen();
    EXPECT_EQ(death.RoomType, UIWorld::EJoinRoomType::Lumora);
    EXPECT_EQ(death.TicketIcon, "E0031");
    EXPECT_EQ(death.BackTime, death.StartTime_Back - 1) << "the first tick comes at once";
    // No button is pressed: the count-down alone leads out of the match, and its message is still
    // there after the change of scene.
    WaitForWindow(UITheme_EWindow::Lobby_LumoraRoom);
    EXPECT_EQ(*Common().Common_ShowMessage().Message, LocalizationLgg::GetText("GamePlay_DeathScreen_010"));
}

class WholeMatch : public MatchHud {
protected:
    WholeMatch() : MatchHud(30) {}
};

TEST_F(WholeMatch, EndsInTheSettlementAndPlaysAgainThenGoesToTheLobby) {
    WaitUntil("the time-up banner", [] {
        return IsOpen(UITheme_EWindow::GamePlay_TimeUp) || IsOpen(UITheme_EWindow::GamePlay_WinningAndDefeat);
    });
    EXPECT_FALSE(IsOpen(UITheme_EWindow::GamePlay_Self));
    EXPECT_FALSE(IsOpen(UITheme_EWindow::GamePlay_DeathScreen));
    EXPECT_FALSE(Common().Common_Loading().IsShowClock);
    MatchSteps::WaitForSettlement();
    const GamePlay_Settlement& settlement = Hud().GamePlay_Settlement();
    EXPECT_EQ(settlement.ItemEnemy.Count(), 5);
    EXPECT_EQ(settlement.ItemMe[0].Name, "Noodles");
    EXPECT_EQ(settlement.IsWin, GamePlayStatistics::GetRank() == 1);
    // Waits for a certain figure at the end of the text, which shows that the seconds are really
    // counting down.
    WaitUntil("the count-down", [&] { return settlement.BackInfo->ends_with("(18)"); });

    LobbySteps::Tap("GamePlay_Settlement/continue");
    // Continuing has to lead into a second match that runs to its own settlement, not back to the
    // first one's windows.
    MatchSteps::WaitUntilRunning();
    WaitUntil("the second settlement", [] { return IsOpen(UITheme_EWindow::GamePlay_Settlement); });
    // Whatever an earlier road left queued for the lobby, this button leads to its main view.
    UIWorld::NextOpenUI = {UITheme_EWindow::Lobby_PriceRoom};
    LobbySteps::Tap("GamePlay_Settlement/lobby");
    WaitForWindow(UITheme_EWindow::Lobby_Self);
    // Gives a window that was still queued the chance to open before its absence is checked.
    Ui::Settle();
    EXPECT_FALSE(UIWorld::UITheme_LobbyScene()->IsWindowOpen(UITheme_EWindow::Lobby_PriceRoom));
}

} // namespace
} // namespace Vyperon
