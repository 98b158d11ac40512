/*
 * Plays the server for the snake manager and checks what the player would see. Tests change
 * entries of `rig.gamers`, send them as state reports, let engine time pass and then inspect
 * views, camera, statistics and the events gathered in `notes`. The entries persist between sends,
 * so each report repeats whatever a test has not changed. Views glide towards reported positions,
 * which is why positions are compared with a tolerance after a run. The final test uses a crowded
 * match to check that steady play makes no objects.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "match/world/floor_items.h"
#include "match/world/game_play_statistics.h"
#include "match/world/match_notices.h"
#include "network/gameserver/game_server_events.h"
#include "network/gameserver/packet_receiver.h"

#include "tests/match/match_test.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using Manager = DudavIzaveSnakeManager;
using SnakesTest = MatchTest;

TEST_F(SnakesTest, EntrantsBecomeViewsAndTheFirstMoveStartsTheMatch) {
    World::GameServer()->_Lobby->PlayerNameList = {{0, "Ann"}};
    Note(DudavIzaveWorldManager::StartGame, "start");
    // Slot 1 appears twice and is entered once, so four entries give three players. From here on
    // index and slot differ: gamers[3] is slot 2.
    rig.gamers = {rig.Gamer(0, {0, 0, -5}), rig.Gamer(1, {2, 0, -5}), rig.Gamer(1, {9, 0, 9}), rig.Gamer(2, {4, 0, 0})};
    // There is no model for skin 999, so the view falls back to S001, as checked below.
    rig.gamers[1].SkinID = 999;
    // A gamer who is dead on entry gets a view without a head; the body is made when a report
    // shows it alive.
    rig.gamers[3].State = EGamerState::Die;
    rig.Enter();

    EXPECT_THAT(notes, ElementsAre("start"));
    ASSERT_EQ(Manager::currentRoomPlayer.size(), 3u);
    EXPECT_EQ(Manager::gSnake->playerNickname, "Ann");
    EXPECT_EQ(rig.View(1).playerNickname, "COM");
    EXPECT_EQ(rig.View(1).playerModelName, "S001");
    EXPECT_EQ(rig.View(1).currentLength(), 8);
    EXPECT_FALSE(rig.View(2).Head());

    engine.Run(0.6);
    EXPECT_GT(rig.View(0).Head()->Position().y, 1) << "dropping in";
    // This report repeats the entry positions, so isStartGame stays false even though StartGame
    // was already raised on entry. The own head has to move first, here from z -5 to -4.9.
    rig.SendStates();
    EXPECT_FALSE(DudavIzaveWorldManager::isStartGame);
    rig.gamers[0].HeadPos = {0, 0, -4.9f};
    // The argument is an index into `rig.gamers`, so this revives slot 2.
    Report(3, EGamerState::None);
    EXPECT_TRUE(DudavIzaveWorldManager::isStartGame);
    EXPECT_EQ(rig.View(2).currentLength(), 8);
}

TEST_F(SnakesTest, WithoutAnOwnSnakeTheMatchDoesNotStart) {
    Note(DudavIzaveWorldManager::StartGame, "start");
    // The own snake has slot 0. With only slot 3 present, StartGame is not raised and one error is
    // logged.
    rig.gamers = {rig.Gamer(3, {0, 0, 0})};
    rig.Enter();
    EXPECT_THAT(notes, testing::IsEmpty());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SnakesTest, HeadBodyAndCameraFollowTheReports) {
    EnterWithThreeSnakes();
    // 100 reports of 0.05 each take the head to x = -5 in 2 s; the extra second afterwards lets
    // the view catch up.
    for (int i = 1; i <= 100; ++i) {
        rig.gamers[0].HeadPos = {i * -0.05f, 0, -5};
        rig.SendStates();
        engine.Run(0.02);
    }
    engine.Run(1);
    const DudavIzave& snake = rig.View(0);
    EXPECT_THAT(snake.Head()->Position(), IsNear(Vec3(-5, 0, -5), 0.02f));
    // Segment 6 lies 1.5 behind the head on the track just travelled and faces the direction of
    // travel, -x.
    EXPECT_THAT(snake.bodyList[6].snake->Position(), IsNear(Vec3(-3.5f, 0, -5), 0.1f));
    EXPECT_THAT(snake.bodyList[6].snake->Forward(), IsNear(-kRight, 0.05f));
    EXPECT_TRUE(snake.isVisible);
    EXPECT_FALSE(rig.View(2).isVisible);
    EXPECT_NEAR(Camera::Main()->Object().Position().y, 3, 0.05);

    rig.gamers[0].BodySizeRatio = 1.5f;
    rig.SendStates();
    engine.Run(2);
    EXPECT_NEAR(Camera::Main()->Object().Position().y, 5, 0.05);
    EXPECT_FLOAT_EQ(snake.bodyList.back().snake->LocalScale().x, 0.45f);
}

TEST_F(SnakesTest, EachStateClosesHalfTheGapInLength) {
    EnterWithThreeSnakes();
    // A step is half the gap, rounded up, so a gap of 1 still closes: 8 to 10, 11 and 12 for a
    // report of 12. Low reports are held at 4, so from 9 the gap is 5 and the step 3, giving 6,
    // then 5, then 4. The largest int is limited as well: the step from 4 to 202 fits a ceiling of
    // 400.
    const std::pair<int, int> reportedAndShown[] = {{12, 10}, {12, 11}, {12, 12}, {8, 10}, {8, 9},
                                                    {0, 6},   {-5, 5},  {0, 4},   {0, 4},  {INT32_MAX, 202}};
    for (const auto& [reported, shown] : reportedAndShown) {
        rig.gamers[0].Length = reported;
        rig.SendStates();
        EXPECT_EQ(rig.View(0).currentLength(), shown) << reported;
    }
    // Shrinking and growing happen in front of the tail, so the last segment still has the tail
    // model.
    EXPECT_EQ(rig.View(0).bodyList.back().snake->Name(), "S001_tail");
}

TEST_F(SnakesTest, ADeathPlaysOutAndARebirthReusesItsObjects) {
    EnterWithThreeSnakes();
    Note(DudavIzave::Event_playerDie, "die");
    Note(DudavIzave::Event_playerDestroy, "destroy");
    Note(DudavIzave::Event_playerReboot, "reboot");
    Note(DudavIzave::Event_remoteDie, "remote");
    MatchNotices::OwnSnakeKilled.Add(&listener,
                                     [&](std::uint8_t slot) { notes.push_back(fmt::format("by {}", slot)); });
    const auto flyingDiamonds = [] { return Scenes::FindAllOfType<GSDiamond>().size(); };
    // Counted before the death and compared after the rebirth: segments and diamonds must come
    // from what already exists and go back to it.
    const std::size_t objects = CountObjects();

    rig.gamers[0].DiamondValue = 7;
    // Set before the report that carries Die, because the killer is taken from that report.
    rig.gamers[0].KillerID = 1;
    Report(0, EGamerState::SpeedUp);
    Report(0, EGamerState::Die | EGamerState::SpeedUp);
    EXPECT_EQ(flyingDiamonds(), 3u);
    EXPECT_EQ(GamePlayStatistics::currentEnemyID, 1);
    // Death is still reported on each of these 100 steps, 2 s in all, yet `notes` ends up with a
    // single "die": the event belongs to the change of state, not to the state.
    for (int i = 0; i < 100; ++i) {
        rig.SendStates();
        engine.Run(0.02);
    }
    EXPECT_TRUE(rig.View(0).bodyList.empty());
    EXPECT_EQ(flyingDiamonds(), 0u);

    rig.gamers[0].HeadPos = {9, 0, 9};
    Report(0, EGamerState::None);
    engine.Run(3);
    // "remote" is absent because slot 0 is the own snake.
    EXPECT_THAT(notes, ElementsAre("die", "by 1", "destroy", "reboot"));
    EXPECT_THAT(rig.View(0).bodyList[3].snake->Position(), IsNear(Vec3(9, 0, 9), 1.5f));
    EXPECT_EQ(rig.View(0).bodyList[0].renderInst->material, rig.View(0).OpaqueMaterial()) << "no longer faded";
    EXPECT_EQ(CountObjects(), objects);
}

TEST_F(SnakesTest, ARebirthInAnotherSkinShowsNothingOfTheOldOne) {
    EnterWithThreeSnakes();
    // 5 is below the length shown, so the report makes the snake shed segments.
    rig.gamers[1].Length = 5;
    rig.SendStates(); // shed segments are still in the air
    Report(1, EGamerState::Die);
    engine.Run(0.7);
    rig.gamers[1].SkinID = 21;
    rig.gamers[1].Length = 20;
    Report(1, EGamerState::None);
    engine.Run(1);
    rig.SendStates();
    // Model and material are checked separately, since a reused segment could keep either one from
    // the old skin.
    for (const DudavIzave::SnakeObject& segment : rig.View(1).bodyList) {
        EXPECT_THAT(segment.snake->Name(), testing::StartsWith("S021"));
        EXPECT_THAT(segment.renderInst->material->name, testing::StartsWith("S021"));
    }
}

TEST_F(SnakesTest, StateBitsShowOnTheirEdges) {
    EnterWithThreeSnakes();
    Note(DudavIzave::Event_playerJump, "jump");
    Note(DudavIzave::Event_playerSpeedUp, "speed");
    // Neighbouring rows share a bit, which separates edges from levels. God wins over Invisible,
    // which wins over the plain look. Jump is set in rows two and three and raises one event;
    // SpeedUp in rows three and four raises one; Jump returns in row five and raises another.
    const std::pair<EGamerState, const char*> looks[] = {{EGamerState::God | EGamerState::Invisible, "_God"},
                                                         {EGamerState::Invisible | EGamerState::Jump, "_Invincible"},
                                                         {EGamerState::Jump | EGamerState::SpeedUp, "_opaque"},
                                                         {EGamerState::SpeedUp, "_opaque"},
                                                         {EGamerState::Jump, "_opaque"}};
    for (const auto& [state, look] : looks) {
        // Slot 1 gets the same bits and adds nothing to `notes`: these events are for the own
        // snake.
        rig.gamers[1].State = state;
        Report(0, state);
        EXPECT_THAT(rig.View(0).bodyList.back().renderInst->material->name, testing::EndsWith(look));
    }
    EXPECT_THAT(notes, ElementsAre("jump", "speed", "jump"));
}

TEST_F(SnakesTest, RemovedSnakesLeaveNothingBehind) {
    EnterWithThreeSnakes();
    rig.SendStates();
    // Snakes can leave by two routes, this packet and the event raised next. 77 belongs to nobody
    // and is ignored.
    rig.Send(Key::RMGamer, Bytes{1, 77});
    World::GameServerEvents()->onDeleteArenaPlayers.Raise(Bytes{2});
    // The test leaves slots 1 and 2 in `rig.gamers`, so this late report must not bring them back.
    rig.SendStates();
    engine.Run(0.1);
    EXPECT_EQ(Manager::currentRoomPlayer.size(), 1u);
    EXPECT_EQ(GamePlayStatistics::_->currentLeaderBoardList.size(), 1u);
    EXPECT_EQ(Scenes::FindAllWithTag(GamePlay_TagManager::Character_Head).size(), 1u);
}

TEST_F(SnakesTest, MalformedStatesDoNoHarm) {
    EnterWithThreeSnakes();
    rig.Send(Key::GamerInfo, VyperPacket::GamersPacket());
    rig.Send(Key::GamerInfo, VyperPacket::GamersPacket(2));
    // Components that are not finite end up as 0 and finite ones are kept, so the head arrives at
    // (0, 0, 1).
    rig.gamers[0].HeadPos = {NAN, INFINITY, 1};
    rig.gamers[0].BodyInterval = rig.gamers[0].BodySizeRatio = NAN;
    // A second entry for slot 0 in the same report. The first one counts, or the head would go to
    // (5, 0, 5).
    rig.gamers.push_back(rig.Gamer(0, {5, 0, 5}));
    rig.SendStates();
    engine.Run(2);
    EXPECT_THAT(rig.View(0).Head()->Position(), IsNear(Vec3(0, 0, 1), 0.01f));

    rig.Send(Key::GamerInfo, 5);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("PacketReceiver_Snake")));
}

// A value of the wrong kind under a key of the match, or a combat text that says nothing: through the receivers and the
// decoder of the match's events, as the connection's dispatch hands them a packet.
TEST_F(SnakesTest, EachMalformedEntryEndsInALogLineAndTheMatchGoesOn) {
    EnterWithThreeSnakes();
    // The handler is given the match's own events, so each case passes through both the receivers
    // and the event decoder.
    PacketHandler feed(EOperationCode::GameLogic, std::make_shared<GamingPacketHandler>(*World::GameServerEvents()));
    feed.AttachReceivers();
    const std::pair<Key, Value> cases[] = {
        {Key::Bonuspot, "pot"}, {Key::Environment, "air"},      {Key::GameEvent, 5},      {Key::GamerInfo, "gamers"},
        {Key::DropItem, 8},     {Key::CountDown, "soon"},       {Key::GameTime, "late"},  {Key::RMGamer, "slots"},
        {Key::PureData, 150},   {Key::PureData, "DP_UseSkill"}, {Key::GameResult, "won"},
    };
    for (const auto& [key, value] : cases) {
        const std::size_t before = log.Lines(Log::Level::Warning).size();
        // Guarded turns an exception into a log line, so a handler may either log or throw; the
        // count has to rise for each case.
        Log::Guarded("A packet's handler failed", [&] { feed.ServerCallback({{key, value}}); });
        EXPECT_GT(log.Lines(Log::Level::Warning).size(), before) << "key " << static_cast<int>(key);
    }
    TakeErrors();
    rig.gamers[0].HeadPos = {-1, 0, -5};
    rig.SendStates();
    engine.Run(1);
    EXPECT_THAT(rig.View(0).Head()->Position(), IsNear(Vec3(-1, 0, -5), 0.05f));
    // The malformed GameResult among the cases must not end the match.
    EXPECT_FALSE(DudavIzaveWorldManager::isEndGame);
}

TEST_F(SnakesTest, TheCameraGoesToTheLeaderAfterSevenSecondsOfDeath) {
    EnterWithThreeSnakes();
    rig.gamers[2].DiamondValue = 50;
    Report(0, EGamerState::Die);
    // 6.8 s is just short of the seven, so the camera is still near x = 0. Two more seconds cover
    // both the switch and the flight to slot 2 at x = 20.
    engine.Run(6.8);
    EXPECT_NEAR(Camera::Main()->Object().Position().x, 0, 1);
    engine.Run(2);
    EXPECT_NEAR(Camera::Main()->Object().Position().x, 20, 1);
}

struct SteadyMatchTest : EngineTest {};

TEST_F(SteadyMatchTest, NoObjectsAreMade) {
    CrowdedMatch match(engine, 3);
    // Taken after the match is set up, so that objects made during setup do not count. The loop
    // then covers 250 * 0.02 = 5 s of play.
    const std::uint64_t version = SceneObject::TreeVersion();
    for (int i = 0; i < 250; ++i) {
        match.Feed();
        engine.Step(0.02);
    }
    EXPECT_EQ(SceneObject::TreeVersion(), version);
}

} // namespace
} // namespace Vyperon
