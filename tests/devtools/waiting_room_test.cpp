/*
 * Plays the stub waiting room through its scene: button clicks and key taps go in, and the results
 * are read from the room's events, its player table and the text on screen. The fixture sets up
 * the game, the account and the scene in that order and subscribes to the room it finds, so the
 * event lists belong to that first room and not to one from a reloaded scene. The count-down moves
 * with engine steps, while the wall clock is set by hand.
 */
#include "app/set_up.h"
#include "devtools/waiting_room/waiting_room_view.h"
#include "engine/core/date_time.h"
#include "tests/driver/ui_driver.h"
#include "tests/support/engine_test.h"
#include "userserver/account/account.h"
#include "userserver/session/game_system.h"
#include "userserver/session/world.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::Key;

class WaitingRoomStubTest : public EngineTest {
protected:
    WaitingRoomStubTest() {
        SetUpGame(engine);
        DateTime::SetLocalOffset(TimeSpan{});
        // Set before the scene loads, so that the player's own entry can take its name from here.
        Account::mAccount = std::make_shared<Account>();
        Account::mAccount->Info.Name = "Noodles";
        Scenes::Load("Scene_WaitingRoomStub");
        engine.Step(0.02);
        engine.Step(0.02);
        room().OnJoinPlayer.Add(&listener,
                                [this](int index, const IWaitingRoom::JoinPlayer&) { joined.push_back(index); });
        room().OnQuitPlayer.Add(&listener, [this](int index) { left.push_back(index); });
        room().OnEmoticon.Add(&listener, [this](int index, int) { acted.push_back(index); });
        room().OnNotifyUseItem.Add(&listener, [this](int index, const std::string&) { acted.push_back(index); });
        room().OnReadyMode.Add(&listener, [this] { ++readyModes; });
        room().OnEnterGameRoom.Add(&listener, [this] { ++matchesEntered; });
    }

    static StubWaitingRoomView& view() { return *Scenes::FindOfType<StubWaitingRoomView>(); }
    static StubWaitingRoom& room() { return static_cast<StubWaitingRoom&>(view().Room()); }

    // Enters with the wall clock at that minute and second.
    void Enter(int minute, int second) {
        DateTime::SetClock(DateTime(2026, 3, 1, 10, minute, second, DateTime::Zone::Utc));
        Ui::Click("=Enter");
    }
    void Tap(const char* key) {
        // Press and release fall into two frames, so a tap also takes 0.04 s off a running
        // count-down.
        Ui::SetKey(key, true);
        engine.Step(0.02);
        Ui::SetKey(key, false);
        engine.Step(0.02);
    }

    std::vector<int> joined, left, acted;
    int readyModes = 0, matchesEntered = 0;
};

TEST_F(WaitingRoomStubTest, TheSceneHandsItsRoomToTheGameAndEntersWithTwelvePlayers) {
    EXPECT_EQ(World::GameSystem()->WaitingRoomCommand.get(), &view().Room());
    EXPECT_TRUE(Ui::IsShown("=Outside the room: press Enter"));
    Enter(0, 30);

    const IWaitingRoom::Players& players = room().PlayersByIndex();
    ASSERT_EQ(players.size(), 12u);
    // Twelve ordered keys ending at 11 mean places 0 to 11, so 12 is the first free one.
    EXPECT_EQ(players.rbegin()->first, 11);
    EXPECT_EQ(players.at(0).SkinID, "S002");
    EXPECT_EQ(players.at(1).Name, "Player2");
    EXPECT_TRUE(players.at(2).IsSelf);
    EXPECT_EQ(players.at(2).Name, "Noodles");
    EXPECT_EQ(players.at(2).SkinID, "S029");
    EXPECT_EQ(players.at(7).SkinID, "S038");
    EXPECT_EQ(room().PlayerIndex(), 2);
    EXPECT_TRUE(Ui::IsShown("=2  Noodles S029  you"));
    EXPECT_TRUE(Ui::IsShown("=12  empty"));
}

TEST_F(WaitingRoomStubTest, TheCountDownStartsFromTheWallClock) {
    const struct {
        int minute, second;
        float countDown;
    } cases[] = {{0, 30, 60}, {1, 40, 40}, {2, 50, 60}, {4, 0, 0}};
    for (const auto& at : cases) {
        // Enter is pressed again without leaving, so each later case also has to replace the
        // count-down left by the one before. The first reads about 59.98, one frame below 60 and
        // within the tolerance.
        Enter(at.minute, at.second);
        // The click's frame has already counted down once.
        EXPECT_NEAR(room().CountDownTime(), at.countDown, 0.05f) << at.minute << ":" << at.second;
    }
}

TEST_F(WaitingRoomStubTest, JoinsFillTheRoomUpAndThenAreRefused) {
    Enter(0, 30);
    for (int press = 0; press < 8; ++press)
        Tap("J");
    EXPECT_THAT(joined, ElementsAre(12, 13, 14, 15, 16, 17, 18, 19));
    // The eighth filled the room and put the count-down at 10, which the same frame took below.
    EXPECT_EQ(readyModes, 1);
    EXPECT_LT(room().CountDownTime(), 10);
    // Ready mode has begun by now as well, but the log has to name the full room as the reason.
    Tap("J");
    EXPECT_TRUE(log.Contains("Player Full"));
    EXPECT_EQ(joined.size(), 8u);
    EXPECT_TRUE(Ui::IsShown("=19  " + room().PlayersByIndex().at(19).Name + " S038  joined"));
}

TEST_F(WaitingRoomStubTest, ANewcomerTakesTheLowestFreePlace) {
    Enter(0, 30);
    Tap("Q");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0], 2);
    EXPECT_FALSE(room().PlayersByIndex().contains(left[0]));
    EXPECT_TRUE(Ui::IsShown(fmt::format("={}  empty", left[0])));
    // Places 12 and up are free too, yet whoever left had a lower one. If 5 went, the newcomer
    // gets 5 and not 12.
    Tap("J");
    EXPECT_THAT(joined, ElementsAre(left[0]));
}

TEST_F(WaitingRoomStubTest, EmoticonsItemsAndDeparturesComeOnlyFromOccupiedPlaces) {
    Enter(0, 30);
    // Six departures leave the player and five others, so that a wrong pick among the twenty
    // places is likely to show in forty events.
    for (int press = 0; press < 6; ++press)
        Tap("Q");
    for (int press = 0; press < 20; ++press) {
        Tap("E");
        Tap("I");
    }
    ASSERT_EQ(acted.size(), 40u);
    for (const int index : acted) {
        EXPECT_NE(index, 2);
        EXPECT_TRUE(room().PlayersByIndex().contains(index)) << index;
    }

    // Alone in the room, nobody else can act or leave.
    for (int press = 0; press < 10; ++press)
        Tap("Q");
    // Five of these ten taps found somebody to remove, and 6 + 5 gives the eleven departures
    // counted below.
    EXPECT_THAT(room().PlayersByIndex(), ElementsAre(Key(2)));
    acted.clear();
    Tap("E");
    Tap("I");
    Tap("Q");
    EXPECT_TRUE(acted.empty());
    EXPECT_EQ(left.size(), 11u);
}

TEST_F(WaitingRoomStubTest, TheKeysMoveTheCountDownAndItsCrossingsComeAgain) {
    Enter(0, 30);
    // C puts the count-down below 1 without raising the ready event, yet the room already behaves
    // as in ready mode.
    Tap("C");
    EXPECT_EQ(readyModes, 0);
    EXPECT_LT(room().CountDownTime(), 1);
    // Ready mode: nobody leaves, and a join only warns.
    const std::size_t before = room().PlayersByIndex().size();
    Tap("Q");
    Tap("J");
    EXPECT_TRUE(log.Contains("In ready."));
    EXPECT_EQ(room().PlayersByIndex().size(), before);

    Tap("R");
    EXPECT_EQ(readyModes, 1);
    EXPECT_EQ(view().Stage(), "Ready");
    // The second condition ends the loop if the event never comes.
    while (matchesEntered == 0 && room().CountDownTime() > -1)
        engine.Step(0.1);
    EXPECT_EQ(matchesEntered, 1);
    // IsShown draws without stepping the engine, so the time on screen is still the one formatted
    // here. Twelve places remain because the quit and the join above did nothing.
    EXPECT_TRUE(Ui::IsShown("=Match entered: 12 of 20 places, " + fmt::format("{:.1f} s", room().CountDownTime())));
    Tap("R");
    EXPECT_EQ(readyModes, 2);

    Ui::Click("=Leave");
    Tap("J");
    EXPECT_TRUE(joined.empty());
    EXPECT_TRUE(Ui::IsShown("=Outside the room: press Enter"));
}

TEST_F(WaitingRoomStubTest, LeavingTheSceneTakesTheRoomItsDriverAndItsPlaceInTheGameAlong) {
    Enter(0, 30);
    ASSERT_TRUE(Scenes::Find("StubWaitingRoomObj"));
    Scenes::Load("Scene_WaitingRoomStub");
    engine.Step(0.02);
    engine.Step(0.02);
    // The new scene's room replaces the old one, whose driver survived the load only as long as its room.
    EXPECT_EQ(World::GameSystem()->WaitingRoomCommand.get(), &view().Room());
    EXPECT_EQ(Scenes::FindAllOfType<StubWaitingRoom::UpdateObj>().size(), 1u);
    // The old room had index 2, so -1 shows a room that nobody has entered.
    EXPECT_EQ(room().PlayerIndex(), -1);

    Scenes::Find("WaitingRoomStub")->DestroyNow();
    engine.Step(0.02);
    EXPECT_FALSE(World::GameSystem()->WaitingRoomCommand);
    EXPECT_TRUE(Scenes::FindAllOfType<StubWaitingRoom::UpdateObj>().empty());
}

// A plain test without the fixture: the requests are refused with no engine or scene set up.
TEST(ServerWaitingRoomTest, RefusesEveryRequest) {
    ServerWaitingRoom room;
    EXPECT_THROW(room.EnterWaitingRoom("device", 0), NotImplementedError);
    EXPECT_THROW(room.QuitWaitingRoom(), NotImplementedError);
    EXPECT_THROW(room.SendEmoticon(1), NotImplementedError);
    EXPECT_THROW(room.NotifyUseItem("E001"), NotImplementedError);
}

} // namespace
} // namespace Vyperon
