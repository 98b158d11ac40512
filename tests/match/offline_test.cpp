/*
 * Runs the offline rooms, where MainCaculate simulates the match and the rig's views show the
 * result. The debug room tests move snakes or change their values directly in the simulation, step
 * the engine and compare both sides. The training tests drive the course through its pauses, each
 * of which waits for a response from the player. Snakes stand still for the first two seconds
 * after entering, so most debug room tests run past that before they act.
 */
#include "match/control/player_move.h"
#include "match/offline/main_caculate.h"
#include "match/offline/standard_test.h"
#include "match/offline/train.h"
#include "match/world/arena_map.h"

#include "tests/driver/ui_driver.h"
#include "tests/match/match_test.h"

namespace Vyperon {
namespace {

// The debug room without its script's steering: twenty snakes on a ring, all facing the centre.
struct OfflineTest : MatchTest {
    // With the script disabled nothing else steers the snakes. Slots 3 to 19 are removed, which
    // leaves 0, 1 and 2 at their places on the ring.
    OfflineTest() {
        rig.Enter(Room::DebugOffLine);
        Scenes::FindOfType<standardTest>()->SetEnabled(false);
        for (int slot = 3; slot < 20; ++slot)
            mc().characterDel(slot);
    }

    static MainCaculate& mc() { return *MainCaculate::Inst; }
    static MainCaculate::character& Player() { return mc().Character(0); }
};

TEST_F(OfflineTest, SnakesWaitTwoSecondsThenMoveAndEat) {
    EXPECT_EQ(ArenaMap::Nodes.size(), 96u);
    EXPECT_EQ(DudavIzaveSnakeManager::currentRoomPlayer.size(), 3u);
    engine.Run(1.8);
    EXPECT_THAT(Player().Head().Position(), IsNear(Vec3(20, 0, 0), 1e-4f));
    engine.Run(6.2); // along the first spoke of food
    // Eight seconds have run in all, two of them waiting, so the snake moves for six at 1.875
    // units a second: 20 - 11.25 = 8.75.
    EXPECT_NEAR(Player().Head().Position().x, 20 - 6 * 1.875, 0.3);
    EXPECT_EQ(Player().eneryVol, 12);
    EXPECT_EQ(rig.View(0).currentLength(), 12);
    // The shown head may trail the simulated one a little, hence the wide reach.
    EXPECT_THAT(rig.View(0).Head()->Position(), IsNear(Player().Head().Position(), 0.6f));
}

TEST_F(OfflineTest, AKillSharesTheDiamondsOnceAndTheVictimReturns) {
    engine.Run(3.5);
    MainCaculate::character& victim = mc().Character(1);
    victim.DiamondValue = 601;
    victim.Head().SetPosition(Player().bodys[5]->Position()); // touches several spheres at once
    engine.Run(0.02);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(victim.KillerID, 0);
    EXPECT_FALSE(Player().IsDead());
    EXPECT_EQ(Player().DiamondValue, 305);
    // Of the victim's 601 diamonds 300 go to the killer and 301 to the ground, beside 8 more nodes
    // and the 96 of the arena. A kill counted once per touched sphere would break these sums.
    EXPECT_EQ(ArenaMap::Nodes.size(), 96u + 8 + 301);
    engine.Run(3);
    EXPECT_EQ(victim.State, EGamerState::Invisible);
    EXPECT_EQ(rig.View(1).currentLength(), 8);
}

TEST_F(OfflineTest, HeadsThatMeetBothDie) {
    engine.Run(3.5);
    // Just in front of the other head, so that head meets head and neither snake runs into a body.
    mc().Character(2).Head().SetPosition(Player().Head().Position() + Player().Head().Forward() * 0.25f);
    engine.Run(0.02);
    EXPECT_TRUE(Player().IsDead() && mc().Character(2).IsDead());
}

TEST_F(OfflineTest, TheStormStarvesAndARebirthLandsInside) {
    mc().SetBoundaryTo(5);
    mc().SetEnergyVolImmdeiate(0, 4.2f);
    // The player is still waiting at x = 20, well outside the boundary of 5, and its small energy
    // runs out within the second.
    engine.Run(1);
    EXPECT_TRUE(Player().IsDead());
    EXPECT_EQ(Player().KillerID, VyperPacket::kNoKiller);
    mc().TestRebirth(0);
    // The rebirth keeps the direction from the centre but comes one unit inside the boundary, at 4
    // instead of 20.
    EXPECT_THAT(Player().Head().Position(), IsNear(Vec3(4, 0, 0), 1e-4f));
}

TEST_F(OfflineTest, TheJoystickSteersOnlyAtItsRim) {
    engine.Run(2);
    Ui::Press({600, 300});
    // A pull of 30 pixels is too short to count as a drag, so the snake keeps its first heading
    // towards the centre.
    Ui::MoveTo({600, 330});
    engine.Run(1);
    EXPECT_FALSE(GamePlayUI_PlayerMove::IsOnBeginDrag());
    EXPECT_THAT(Player().Head().Forward(), IsNear(-kRight, 0.01f));

    Ui::MoveTo({600, 500});
    // Turning takes time, so the new heading is read only after a good while.
    engine.Run(2.5);
    EXPECT_EQ(GamePlayUI_PlayerMove::Instance->Angle, 90);
    EXPECT_THAT(Player().Head().Forward(), IsNear(kForward, 0.02f));
    EXPECT_LT(glm::distance(Ui::PlaceOf("Knob"), Vec2(600, 341)), 3) << "the knob stays in the ring";
    Ui::Release({600, 500});
    EXPECT_FALSE(GamePlayUI_PlayerMove::IsOnBeginDrag());
}

TEST_F(OfflineTest, ButtonsAndTheSpaceBarSpeedUpAndJump) {
    engine.Run(2.1);
    // The comma runs the engine first, so that the press or release has reached the view before
    // the status is read.
    const auto isSpeeding = [&] { return engine.Run(0.2), rig.View(0).HasStatus(DudavIzave::SpeedUp); };
    Ui::Press(Ui::PlaceOf("Speed"));
    EXPECT_TRUE(isSpeeding());
    Ui::Release(Ui::PlaceOf("Speed"));
    EXPECT_FALSE(isSpeeding());
    Ui::SetKey("Space", true);
    EXPECT_TRUE(isSpeeding());
    Ui::SetKey("Space", false);
    EXPECT_FALSE(isSpeeding());

    Ui::Click("Jump");
    engine.Run(0.7);
    EXPECT_GT(rig.View(0).Head()->Position().y, 1);
    engine.Run(1.5);
    EXPECT_LT(rig.View(0).Head()->Position().y, 0.1);
}

// Uses the plain fixture, because OfflineTest would already have removed most of the ring.
TEST_F(MatchTest, TheDebugRoomsRingLeavesTheRemainderOfItsDegreesBeforeTheFirstSnake) {
    const auto degreesOf = [](const Vec3& place) {
        // atan2 gives -180 to 180, so a turn is added and taken off again: -90 becomes 270, the
        // place of snake 15.
        return std::fmod(std::atan2(place.z, place.x) * kRadToDeg + 360, 360.0f);
    };
    rig.Enter(Room::DebugOffLine);
    EXPECT_EQ(Scenes::FindOfType<standardTest>()->perDeg, 18);
    for (int id = 0; id < 20; ++id)
        EXPECT_NEAR(degreesOf(MainCaculate::Inst->Character(id).Head().Position()), 18 * id, 0.5f) << "snake " << id;

    // Seven stand 51 degrees apart, the last at 306, with 54 before the first.
    for (int id = 0; id < 7; ++id) {
        // The step is whole degrees, 360 / 7 = 51, so the remainder of 3 widens only the last gap.
        const Vec3 place = standardTest::BornPlace(id, 7, 20);
        EXPECT_NEAR(degreesOf(place), 51 * id, 1e-3f) << "snake " << id;
        EXPECT_NEAR(glm::length(place), 20, 1e-4f);
    }
}

struct TrainingTest : MatchTest {
    using Response = train::Response;

    TrainingTest() { rig.Enter(Room::Train); }
    static train& Course() { return *Scenes::FindOfType<train>(); }
    static bool RunsIntoPause() {
        return StepUntil([] { return Course().missionRequest() != Response::None; });
    }
    // An ASSERT needs a function that returns void, and its failure leaves only this helper, not
    // the calling test.
    static void ReadAll() {
        ASSERT_TRUE(StepUntil([] { return Course().isTextAllReveal(); }));
    }
};

TEST_F(TrainingTest, OnlyTheAwaitedResponseToAFinishedTextResumes) {
    ASSERT_TRUE(RunsIntoPause());
    // The right response, but given before the text is fully revealed, so it must not count.
    MainCaculate::Inst->InputAngle(0);
    ReadAll();
    Course().CoverBtn();
    MainCaculate::Inst->UseSkill_SpeedUp();
    EXPECT_EQ(Time::Scale(), 0);
    MainCaculate::Inst->InputAngle(0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TrainingTest, ADeadPlayerIsRevivedByDismissingTheDialog) {
    engine.Run(1);
    // Two rounds show that the dialog comes up again after a revival.
    for (int life = 0; life < 2; ++life) {
        MainCaculate::Inst->UseSkill_Die(0);
        ASSERT_TRUE(RunsIntoPause());
        ReadAll();
        // Tells the pause for the death from that of an ordinary lesson.
        EXPECT_THAT(Ui::TextOf("words"), testing::StartsWith("Ouch"));
        Ui::Click("cover");
        engine.Run(0.3);
        EXPECT_FALSE(rig.View(0).IsDie());
    }
}

} // namespace
} // namespace Vyperon
