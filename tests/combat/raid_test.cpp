// The raid on its map: monsters, the artilleries and the stage script, with the texts they send kept.
#include "tests/combat/raid_test.h"
#include "engine/physics/collider.h"
#include "engine/render/animation.h"
#include "match/world/game_play_statistics.h"
#include "render/camera_effect.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MonsterSector, IsTheNearestOfThirtyTwoHeadingsOnTheGround) {
    // A sector is 360 / 32 = 11.25 degrees, counted from +x towards +z and rounded to the nearest,
    // so the first border is at 5.625. 0.95 over 10 is 5.4 degrees and stays in 0; 1.02 over 10 is
    // 5.8 and gives 1. A little below +x the count wraps to 0, not 32. Exactly along -z there is
    // no sector, as for a target on the spot, while (1, -10) at 275.7 degrees is 24.5 sectors and
    // gives 25.
    const std::pair<Vec3, std::optional<int>> cases[] = {
        {{10, 0, 0}, 0},           {{0, 0, 10}, 8},     {{-10, 0, 0}, 16},           {{0, 3, -10}, std::nullopt},
        {{0, 0, 0}, std::nullopt}, {{10, 0, -0.5f}, 0}, {{0, 0, -10}, std::nullopt}, {{1, 0, -10}, 25},
        {{10, 0, 0.95f}, 0},       {{10, 0, 1.02f}, 1}, {{10, 0, 3.2f}, 2},          {{10, 5, 10}, 4}};
    for (const auto& [target, sector] : cases)
        EXPECT_EQ(MonsterManager::Sector({0, 7, 0}, target), sector) << target.x << ", " << target.z;
    EXPECT_EQ(MonsterManager::Sector({3, 0, 3}, {3, 0, 4}), 8) << "straight ahead along z";
}

TEST_F(Raid, AnAnnouncedMonsterJoinsOnceAndOneNotInTheRoomKeepsWaiting) {
    // Nobody in the room has slot 120, so it stays on the waiting list. The second announcement
    // carries an extra field, which does not keep the monster from joining.
    Say("DP_NewMonster:120");
    Say(fmt::format("DP_NewMonster:{},7", kMonster));
    engine.Run(0.3);
    ASSERT_EQ(Monsters().Monsters.size(), 1u);
    EXPECT_EQ(Monsters().Monsters[0]->playerID, kMonster);
    EXPECT_THAT(Monsters().WaitingList, ElementsAre(120));
    EXPECT_TRUE(Monsters().IsUpdateMonsterList);

    // Malformed texts change neither list. In particular 1.5 must not be read as slot 1, which a
    // player in the room holds.
    for (const char* text : {"DP_NewMonster", "DP_NewMonster:", "DP_NewMonster:x", "DP_NewMonster:1.5"})
        Say(text);
    engine.Run(0.1);
    EXPECT_EQ(Monsters().Monsters.size(), 1u);
    EXPECT_THAT(Monsters().WaitingList, ElementsAre(120));
}

TEST_F(Raid, TheMonstersTakeNoPlaceOnTheLeaderboard) {
    // Index 2 of the packet is the monster. Its diamonds must not earn it a row.
    rig.gamers.at(2).DiamondValue = 40;
    rig.SendStates();
    engine.Run(0.1);
    std::vector<int> ranked;
    for (const GamePlayStatistics::leaderBoard& row : GamePlayStatistics::_->currentLeaderBoardList)
        ranked.push_back(row.id);
    EXPECT_THAT(ranked, ElementsAre(0, 1));
}

TEST_F(Raid, MonsterRequestsNameTheSnakeAndADeadOneIsNotSteered) {
    Say(fmt::format("DP_NewMonster:{}", kMonster));
    engine.Run(0.1);
    DudavIzave& monster = *Monsters().Monsters.at(0);
    SceneObject& target = SceneObject::Create("Target");
    // Five units along +z from the head, which is sector 8 in the direction text expected below.
    target.SetPosition(monster.Head()->Position() + Vec3(0, 0, 5));

    Monsters().NewMonster("S012", {12.5f, 0, -3.25f});
    Monsters().ResurrectionMonster(monster, {1, 0, 2});
    Monsters().NearTarget(monster, target);
    EXPECT_THAT(sent.Take(), ElementsAre("CN_NewMonster:S012,12.5,0,-3.25", "CN_Player_SetResurrection:104,1,0,2",
                                         "CN_Player_SetDirection:104,8"));

    Report(2, EGamerState::Die);
    // Gives the view time to lose its head after the death. NearTarget must then return without
    // asking for the head's position.
    Play(3);
    ASSERT_EQ(monster.Head(), nullptr);
    sent.Take();
    Monsters().NearTarget(monster, target);
    EXPECT_THAT(Taken("CN_Player_SetDirection:104"), IsEmpty());
}

TEST_F(Raid, TheDoorEventStartsTheFirstFightAndTheCamerasTakeTurns) {
    const auto isMatchCamera = [] {
        return Scenes::FindOfType<CameraEffect>(Inactive::Include)->Object().IsActive() &&
               !Script().AnimatorCamera->IsActiveSelf();
    };
    engine.Run(0.1);
    EXPECT_FALSE(isMatchCamera()) << "the cut-scene camera shows the door";
    EXPECT_FALSE(Script().Artillery[0]->IsActiveSelf());
    // Drops what was sent so far, so that the counts below belong to the start of the fight alone.
    sent.Take();

    StartFirstFight();
    EXPECT_TRUE(isMatchCamera());
    EXPECT_TRUE(Script().Artillery[0]->IsActiveSelf());
    EXPECT_TRUE(Script().MarkTarget->IsPlayIng);
    EXPECT_EQ(Script().MarkTarget->Target.Get(), Script().Artillery[0].Get());
    const std::vector<std::string> texts = sent.Take();
    const auto count = [&](std::string_view start) {
        return std::ranges::count_if(texts, [&](const std::string& text) { return text.starts_with(start); });
    };
    EXPECT_EQ(count("CN_Player_SetPos:0,"), 1);
    EXPECT_EQ(count("CN_Player_SetPos:1,"), 1);
    // No monster has been announced yet, so all three have to be asked for.
    EXPECT_EQ(count("CN_NewMonster:S0"), 3) << "the first fight wants three monsters";
}

TEST_F(Raid, AHeldArtilleryGivesOffGasAndSetsItsStageAtTheEnd) {
    StartFirstFight();
    Artillery& cannon = Cannon(2);
    // The first fight turns on only artillery 0, so this one is switched on by hand.
    Script().Artillery[2]->SetActive(true);
    Put(0, PlaceOf(2));
    // Zero means that the gas has not been seen yet; each entry keeps the hold time at which its
    // effect first showed.
    std::array<float, 3> gasAt{};
    Step(30, [&] {
        for (std::size_t n = 0; n < gasAt.size(); ++n)
            if (gasAt[n] == 0 && cannon.GasFX[n]->IsActiveSelf())
                gasAt[n] = cannon.OccupiedTimer;
        // The artillery goes inactive when its hold is complete, which ends the wait before the 30
        // s are up.
        return !Script().Artillery[2]->IsActiveSelf();
    });
    EXPECT_NEAR(gasAt[0], 0.3f * cannon.EndTime, 0.05);
    EXPECT_NEAR(gasAt[1], 0.5f * cannon.EndTime, 0.05);
    EXPECT_NEAR(gasAt[2], 0.7f * cannon.EndTime, 0.05);
    EXPECT_FALSE(Script().Artillery[2]->IsActiveSelf());
    EXPECT_NEAR(cannon.OccupiedTimer, cannon.EndTime, 0.05);
    engine.Run(0.05);
    EXPECT_TRUE(Script().Event_Fort3_OBJ->IsActiveSelf()) << "the last fort event plays";
    EXPECT_FALSE(Script().IsControlMonster);
}

TEST_F(Raid, AHolderWhoLeavesStopsTheHoldWhichKeepsItsProgress) {
    StartFirstFight();
    Artillery& cannon = Cannon(0);
    Put(0, PlaceOf(0));
    Step(4);
    ASSERT_GT(cannon.OccupiedTimer, 1);
    // 2.6 to the side is out of the artillery's reach.
    Put(0, PlaceOf(0) + Vec3(2.6f, 0, 0));
    Step(1.5);
    // Read only after 1.5 s, when the hold has stopped. From then on the timer must neither run on
    // nor fall back, hence the exact comparison.
    const float held = cannon.OccupiedTimer;
    Step(3);
    EXPECT_EQ(cannon.OccupiedTimer, held);
    EXPECT_GT(held, 1);
    EXPECT_TRUE(Script().Artillery[0]->IsActiveSelf());
}

// Put and Report take the index in this list, while Announce and View take the slot: index 2 is
// monster 104 and index 3 is monster 105.
struct RaidWithMonsters : Raid {
    RaidWithMonsters() : Raid({0, 1, 104, 105, 106, 107}) {}
};

TEST_F(RaidWithMonsters, EachMonsterSegmentInReachCostsALifeOnceAndADyingOneNothing) {
    StartFirstFight();
    Announce(104);
    Announce(105);
    Artillery& cannon = Cannon(0);
    DudavIzave& first = MatchRig::View(104);
    // Only heads have shapes; this monster has a second one just behind.
    first.bodyList.at(1).snake->Add<SphereCollider>().radius = 0.3f;
    Put(2, PlaceOf(0));
    // Stops at the first loss of life, so both losses must have come from the same check.
    Step(2, [&] { return cannon.HP < Artillery::kLives; });
    EXPECT_EQ(cannon.HP, 1) << "two segments at one check";
    EXPECT_THAT(Taken("CN_ApplayDamage"),
                ElementsAre("CN_ApplayDamage:104/0/TurtleLightning/104", "CN_ApplayDamage:104/0/TurtleLightning/104"));
    EXPECT_TRUE(cannon.Object().Get<Animation>()->IsPlaying("Hit_01"));

    // On a slow link the removal takes several checks to come back.
    Step(1);
    EXPECT_EQ(cannon.HP, 1) << "a monster whose removal is on its way costs nothing more";
    EXPECT_THAT(Taken("CN_ApplayDamage"), IsEmpty());

    // Monster 104 still lies on the artillery, so only its state can keep it from costing another
    // life.
    Report(2, EGamerState::Die);
    Step(1);
    EXPECT_EQ(cannon.HP, 1) << "a dying monster costs nothing";

    // Monster 105 has a single shape, its head, and so takes exactly the one life that is left.
    Put(3, PlaceOf(0));
    Step(2, [&] { return cannon.IsDeath; });
    EXPECT_EQ(cannon.HP, 0);
    EXPECT_TRUE(cannon.Object().Get<Animation>()->IsPlaying("Death_02"));
    EXPECT_EQ(Script().GameStage, GameStageEnum::GameOver);
    // Clears the text of the last hit, so that only damage sent after the destruction would show.
    sent.Take();
    Step(1);
    EXPECT_THAT(Taken("CN_ApplayDamage"), IsEmpty()) << "a destroyed artillery takes no more damage";
}

TEST_F(RaidWithMonsters, AFightAsksForTheMonstersItLacks) {
    StartFirstFight();
    // Monster 107 is in the room but is not announced, so it does not count as known: 4 - 3 leaves
    // one request.
    for (const int slot : {104, 105, 106})
        Announce(slot);
    sent.Take();
    Script().PlayGame(GameStageEnum::Artillery2_Play);
    engine.Run(0.05);
    const std::vector<std::string> asked = Taken("CN_NewMonster");
    EXPECT_EQ(asked.size(), 1u) << "four wanted, three known";
    // The request may name any one of these three skins.
    for (const std::string& text : asked)
        EXPECT_TRUE(text.starts_with("CN_NewMonster:S009,") || text.starts_with("CN_NewMonster:S024,") ||
                    text.starts_with("CN_NewMonster:S029,"))
            << text;
}

TEST_F(RaidWithMonsters, TheFirstPlayersClientSteersTheMonstersAndBringsBackTheDestroyed) {
    StartFirstFight();
    Announce(104);
    // The monster has to be destroyed before it can be brought back, which the client does by
    // sending a skin and a resurrection.
    Report(2, EGamerState::Die);
    sent.Take();
    // Six seconds leave room for both steering and revival. How often each text goes out depends
    // on timing, so the checks ask only whether it was sent at all.
    Step(6);
    const std::vector<std::string> texts = sent.Take();
    EXPECT_TRUE(std::ranges::any_of(
        texts, [](const std::string& text) { return text.starts_with("CN_Player_SetDirection:104,"); }));
    EXPECT_TRUE(std::ranges::any_of(
        texts, [](const std::string& text) { return text.starts_with("CN_Player_SetSkin:104,S0"); }));
    EXPECT_TRUE(std::ranges::any_of(
        texts, [](const std::string& text) { return text.starts_with("CN_Player_SetResurrection:104,"); }));
}

// The own snake comes first in the list, so this client plays slot 1 and slot 0 belongs to the
// other player.
struct RaidAsSecondPlayer : Raid {
    RaidAsSecondPlayer() : Raid({1, 0, 104}) {}
};

TEST_F(RaidAsSecondPlayer, NeverSteersOrBringsBackMonsters) {
    StartFirstFight();
    Announce(104);
    Report(2, EGamerState::Die);
    sent.Take();
    // The same six seconds in which the first player's client steers and revives the monster in
    // the test above.
    Step(6);
    for (const std::string& text : sent.Take())
        EXPECT_FALSE(text.starts_with("CN_Player_SetDirection:104") || text.starts_with("CN_Player_SetSkin") ||
                     text.starts_with("CN_Player_SetResurrection:104") || text.starts_with("CN_NewMonster"))
            << text;
}

TEST_F(Raid, TheOwnSnakeComesBackByItselfFiveSecondsAfterEachDestruction) {
    StartFirstFight();
    DudavIzave& own = MatchRig::View(0);
    // The second round shows that the countdown starts afresh with each destruction.
    for (int death = 0; death < 2; ++death) {
        Report(0, EGamerState::Die);
        // The five seconds run from the destroy status, which may come later than the reported
        // death, so the clock of this test starts there.
        Step(10, [&] { return own.HasStatus(DudavIzave::destroy); });
        ASSERT_TRUE(own.HasStatus(DudavIzave::destroy)) << "a destroyed snake has the bits of die and destroy";
        sent.Take();
        Step(0.3);
        EXPECT_GT(Script().ResurrectionUI->Get<CanvasGroup>()->Alpha(), 0) << death;
        // 0.3 + 4.5 = 4.8 s have passed by now, still short of five; the next 0.3 s reach 5.1,
        // where exactly one request must have gone out.
        Step(4.5);
        EXPECT_THAT(Taken("CN_Player_SetResurrection:0,"), IsEmpty()) << death;
        Step(0.3);
        EXPECT_EQ(Taken("CN_Player_SetResurrection:0,").size(), 1u) << death;
        // Brings the snake back to life as the server would, with a second for the view to follow
        // before the next death.
        Report(0, EGamerState::None);
        Step(1);
    }
}

} // namespace
} // namespace Vyperon
