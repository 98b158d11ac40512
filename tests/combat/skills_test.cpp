/*
 * Checks how skills work on the client: cool-downs, buttons and aim shapes, damage and status
 * reports, and the objects that skills spawn, move and give back to their pool. A test starts a
 * skill by a server text through Say, by a button, or by defining a small JSON template and
 * launching it. It then runs the engine's clock and compares the texts in `sent`, the counts of
 * spawned objects or their positions. Taking the sent texts empties the record, so each comparison
 * sees what came since the last one. Tests that launch skill objects themselves set the owner and
 * the initialization flag before the clock moves on.
 */
#include "combat/input/skill_aim.h"
#include "combat/input/skill_buttons.h"
#include "combat/skills/skill_adaptive.h"
#include "combat/skills/skill_assign.h"
#include "combat/skills/skill_damage.h"
#include "combat/skills/skill_effect_parts.h"
#include "combat/skills/skill_message.h"
#include "combat/skills/skill_punching.h"
#include "engine/physics/collider.h"
#include "engine/scene/effect_pool.h"
#include "match/snake/snake_head.h"
#include "match/world/game_play_statistics.h"
#include "match/world/world_manager.h"
#include "tests/combat/combat_test.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kThornRing = 0; // the first skill of the own hero: a ring that roots, 3.2 m around the head
// The status that the ring puts on its victims; it is the middle number in the status texts, as in
// 0/6/1.
constexpr int kRooted = 6;

// Enters a match of three snakes and starts it before each test. Slot 0 is the own snake; slot 1
// has its head 2 m from the own one, and slot 2 is about 21 m away, so a reach of 3 m meets slot 1
// but not slot 2.
struct Skills : CombatTest {
    Skills() { EnterAndStart(); }

    static DudavIzave& Own() { return MatchRig::View(0); }
    static GamePlayUI_SkillButtonData& Button(int slot) {
        return *GamePlayUI_SkillButtonManager::Instance->Skills.at(slot);
    }
    // The aim hangs on the own head, so the button tests and the tests that drive the aim directly
    // look at the same object.
    static SkillAim& Aim() { return *Own().Head()->Get<SnakeHead>()->Aim; }
};

TEST_F(Skills, TheSlotsComeFromTheHeroAndCoolDownFromTheStart) {
    const auto& slots = Own().SkillDatas;
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0].SkillIndex, kThornRing);
    EXPECT_EQ(slots[2].SkillIndex, DudavIzave::SkillData::kNone);
    EXPECT_FALSE(Own().Examine(2)) << "an empty slot is never ready";
    EXPECT_FALSE(Own().Examine(7)) << "nor is a slot that the hero lacks";

    // The reduction is a share of the skill's own cool-down: 0.25 leaves 0.75 of CD.
    Own().CooldownReduction = 0.25f;
    const float seconds = SkillMessage::FindSkill(kThornRing)->CD * 0.75f;
    EXPECT_FLOAT_EQ(Own().CoolDownCDTime(0), seconds);
    // CDTimeN counts up from 0 towards the cool-down. It is set 0.1 s short, so the first press
    // has no effect; the 0.2 s run further down carries it past the limit, and the second press
    // aims and casts.
    Own().SkillDatas[0].CDTimeN = seconds - 0.1f;
    Button(0).OnPointerDown({});
    Button(0).OnPointerUp({});
    EXPECT_THAT(sent.Take(), IsEmpty()) << "still cooling down";

    engine.Run(0.2);
    Button(0).OnPointerDown({});
    EXPECT_TRUE(Aim().IsOn());
    Button(0).OnPointerUp({});
    EXPECT_FALSE(Aim().IsOn());
    // The release casts, not the press: the press opens the aim, and letting go closes it and
    // sends the request.
    EXPECT_THAT(sent.Take(), ElementsAre("CN_UseSkill:0,0"));
    EXPECT_EQ(Own().SkillDatas[0].CDTimeN, 0) << "the cool-down starts before the echo";
    EXPECT_THAT(ActiveSkills(), IsEmpty()) << "nothing shows before the echo";

    Own().ResetAllSkillCD();
    EXPECT_TRUE(Own().Examine(0)) << "a revive that allows it makes the skill ready";
    Own().CoolDownAllSkillCD();
    EXPECT_FALSE(Own().Examine(0));
}

TEST_F(Skills, AnEchoedSkillHitsTheOtherSideOnceAndItsStatusTakesHoldOnce) {
    // The server's echo names the caster and then the skill. The reports that follow carry the
    // caster, the Effect_Per_Damage value, the attack's name and the target for damage, and the
    // caster, the status and the target for a status.
    Say("DP_UseSkill:0,0");
    ASSERT_EQ(ActiveSkills().size(), 1u);
    engine.Run(1);
    EXPECT_THAT(sent.Take(), ElementsAre("CN_ApplayDamage:0/0/Thorns/1", "CN_CS_StatusEffects:0/6/1"))
        << "snake 2 is out of reach, and the caster is on its own side";
    engine.Run(2);
    EXPECT_THAT(ActiveSkills(), IsEmpty()) << "the skill object went back to its pool";

    DudavIzave& victim = MatchRig::View(1);
    // The second text comes 1 s after the first, while the first status still holds. Statuses that
    // stacked would make the count 2; a renewed one keeps it at 1.
    for (int i = 0; i < 2; ++i) {
        Say(fmt::format("DP_CS_StatusEffects:0,{},1", kRooted));
        engine.Run(1);
    }
    EXPECT_EQ(victim.SkillStatusCount(), 1u) << "the same status again starts anew";
    // With the 1 s already run in the loop this makes 3.5 s since the second text, which is past
    // the 3 s that the status lasts.
    engine.Run(2.5);
    EXPECT_EQ(victim.SkillStatusCount(), 0u) << "it lasts 3 s from the last time";
}

TEST_F(Skills, AnotherSnakesSkillIsShownAndAimedAtTheOwnSide) {
    // The caster is now slot 1, so the own snake is the target. Slot 2 gets no report: it is on
    // the caster's side and out of the ring's reach as well.
    Say("DP_UseSkill:1,0");
    engine.Run(1);
    EXPECT_THAT(sent.Take(), ElementsAre("CN_ApplayDamage:1/0/Thorns/0", "CN_CS_StatusEffects:1/6/0"))
        << "every client reports what it sees; the server believes only one";
}

// Each line: a skill object, where the snakes are, and what it reports. The own snake casts from (0, 0, -5) facing +z.
TEST_F(Skills, AreaDamageKeepsToItsShapeItsTargetsAndItsLimits) {
    struct Case {
        const char* skill;
        std::vector<std::string> reports;
    };
    // The other head is 2 m to the caster's right, at 90 degrees from its heading. A sphere of 3 m
    // reaches it, a cone of 60 degrees does not, and a box 5 m wide does. An Attack_ID of "null"
    // sends no damage and a status index of 0 sends no status. An empty TagDamage hits nobody,
    // while [1] hits the caster's own side, here the caster. Overlap_Quantity 2 stops the repeated
    // hits after two, though 1.5 s at a rate of 0.3 s leaves time for more. A sphere of 30 m
    // covers both other snakes, but Attack_Quantity 1 lets one be hit.
    const std::vector<Case> cases = {
        {R"("skillColliderMod": 1, "ColliderSphereSize": 3, "Attack_ID": "Bite")", {"CN_ApplayDamage:0/0/Bite/1"}},
        {R"("skillColliderMod": 1, "ColliderSphereSize": 3, "ColliderSphereAngles": 60, "Attack_ID": "Bite")", {}},
        {R"("skillColliderMod": 2, "ColliderBoxSize": [5, 2, 1], "Attack_ID": "Bite", "Status_Effects_Index": 0)",
         {"CN_ApplayDamage:0/0/Bite/1"}},
        {R"("skillColliderMod": 1, "ColliderSphereSize": 3, "Attack_ID": "null", "Status_Effects_Index": 2)",
         {"CN_CS_StatusEffects:0/2/1"}},
        {R"("skillColliderMod": 1, "ColliderSphereSize": 3, "Attack_ID": "Bite", "TagDamage": [])", {}},
        {R"("skillColliderMod": 1, "ColliderSphereSize": 3, "Attack_ID": "Bite", "TagDamage": [1])",
         {"CN_ApplayDamage:0/0/Bite/0"}},
        {R"("skillColliderMod": 1, "ColliderSphereSize": 3, "Attack_ID": "Bite", "Effect_Per_Damage": 40,
            "Player_Overlap_One": false, "Spawnrate": 0.3, "Overlap_Quantity": 2)",
         {"CN_ApplayDamage:0/40/Bite/1", "CN_ApplayDamage:0/40/Bite/1"}},
        {R"("skillColliderMod": 1, "ColliderSphereSize": 30, "Attack_ID": "Bite", "Attack_Quantity": 1)",
         {"CN_ApplayDamage:0/0/Bite/1"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Template skill = Template::Define(
            fmt::format("Case{}", i), fmt::format(R"({{"components": [{{"type": "skill_Damage", "Spawnrate": 0.3, {}}},
                                           {{"type": "SurvivalTime", "Survival_Time": 1.5}}]}})",
                                                  cases[i].skill));
        SceneObject& head = *Own().Head();
        head.SetEulerAngles(Vec3(0, 0, 0));
        auto& object = Instantiate(skill, head.Position() + Vec3(0, 0, 0));
        object.SetRotation(Math::Euler(0, 0, 0));
        auto& base = *object.Get<SkillBase>();
        // No cast text made this object, so the test gives it its owner and then raises the flag,
        // both before the engine's next step.
        base.SetOwner(&head);
        base.IsInitialization_SkillBase = true;
        // Longer than the lifetime of 1.5 s, so the object has ended before the next case starts
        // and its hits cannot mix with that case's reports.
        engine.Run(1.6);
        EXPECT_EQ(sent.Take(), cases[i].reports) << cases[i].skill;
    }
}

TEST_F(Skills, TheAimShowsTheShapeOfTheSkillAndCutsALineToFiveMetres) {
    using Mod = SkillAim_Data::Mod_enum;
    SkillAim& aim = Aim();
    SceneObject& head = *Own().Head();
    // A heading of 90 degrees points along +x, so a shape laid ahead of the head moves in x and
    // not in z.
    head.SetEulerAngles(Vec3(0, 90, 0));

    // The line asks for 8 m and is cut to 5 m. It is placed by its middle, 5 / 2 = 2.5 m ahead,
    // and scaled to 5 in z. Power is half the width: 0.5 gives a scale of 1 in x.
    SkillAim_Data line{.Mod = Mod::Line, .Power = Vec2(0.5f), .ToPot = Vec2(0, 8)};
    Own().Head()->Get<SnakeHead>()->OpenSkillAim(line);
    aim.Main_Update();
    EXPECT_THAT(aim.Line_Transform->Position(), IsNear(head.Position() + Vec3(2.5f, 0, 0), 0.2f));
    EXPECT_THAT(aim.Line_Transform->LocalScale(), IsNear(Vec3(1, 1, 5), 0.01f));

    // The offset adds to the head's heading, 90 + 30 = 120 degrees. Assigning new data and
    // updating must also hide the line that was shown before. Each entry of OtherData gets an aim
    // of its own.
    SkillAim_Data box{.Mod = Mod::Box, .Power = Vec2(1, 2), .AngleOffset = 30};
    box.OtherData = {line, line, line};
    aim.Data = box;
    aim.Main_Update();
    EXPECT_TRUE(aim.Box_Transform->IsActive());
    EXPECT_FALSE(aim.Line_Transform->IsActive());
    EXPECT_NEAR(aim.Box_Transform->EulerAngles().y, 120, 0.1f);
    ASSERT_EQ(aim.OtherSkillAim.size(), 3u);

    // With the angle locked, the head's heading no longer counts and the box stands at its offset
    // of 30 degrees. The list of further aims does not shrink when fewer are asked for; the two
    // left over are switched off.
    box.OtherData = {line};
    box.AngleLock = true;
    aim.Data = box;
    aim.Main_Update();
    EXPECT_NEAR(aim.Box_Transform->EulerAngles().y, 30, 0.1f);
    EXPECT_TRUE(aim.OtherSkillAim[0]->IsOn());
    EXPECT_FALSE(aim.OtherSkillAim[1]->IsOn());
    EXPECT_FALSE(aim.OtherSkillAim[2]->IsOn());

    // A skill of the list, through the button: a ring about the head.
    Own().SkillDatas[0].CDTimeN = 100;
    // The ring reaches 3.2 m, and the circle is scaled by its diameter, 2 * 3.2 = 6.4. CDTimeN was
    // set to 100 just before, so that the cool-down does not block the press.
    Button(0).OnPointerDown({});
    engine.Run(0.04);
    EXPECT_EQ(aim.Data.Mod, Mod::Circle);
    EXPECT_TRUE(aim.Circle_Transform->IsActive());
    EXPECT_THAT(aim.Circle_Transform->LocalScale(), IsNear(Vec3(6.4f, 1, 6.4f), 0.01f));
    Button(0).OnPointerUp({});
    EXPECT_FALSE(aim.Circle_Transform->IsActive());
}

// The texts cover missing arguments, words in place of numbers, snakes that are not in the match,
// skill and status indices out of range, status 0, an unknown command and no command at all. Each
// must be dropped without an effect and without an answer to the server.
TEST_F(Skills, MalformedTextsChangeNothing) {
    for (const char* text :
         {"DP_UseSkill", "DP_UseSkill:", "DP_UseSkill:0", "DP_UseSkill:x,0", "DP_UseSkill:0,99", "DP_UseSkill:0,-1",
          "DP_UseSkill:0,1e3", "DP_UseSkill:300,0", "DP_UseSkill:7,0", "DP_CS_StatusEffects:0,6",
          "DP_CS_StatusEffects:0,0,1", "DP_CS_StatusEffects:0,99,1", "DP_CS_StatusEffects:0,6,300",
          "DP_CS_StatusEffects:9,6,1", "DP_ApplayDamage:1/1", "DP_ApplayDamage:1/2/x", "DP_Unknown:0,0", ":", ""}) {
        Say(text);
        // The short run gives a wrongly accepted text time to show a skill or a status before the
        // checks.
        engine.Run(0.1);
        EXPECT_THAT(ActiveSkills(), IsEmpty()) << text;
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(MatchRig::View(slot).SkillStatusCount(), 0u) << text;
    }
    EXPECT_THAT(sent.Take(), IsEmpty());
}

TEST_F(Skills, ADeadSnakeCastsNothingAndTakesNoStatus) {
    Report(1, EGamerState::Die);
    // The death has to reach the snake's view before the two texts arrive. The first text has the
    // dead snake as caster, the second has it as target.
    engine.Run(0.1);
    Say("DP_UseSkill:1,0");
    Say(fmt::format("DP_CS_StatusEffects:0,{},1", kRooted));
    engine.Run(0.5);
    EXPECT_THAT(ActiveSkills(), IsEmpty());
    EXPECT_EQ(MatchRig::View(1).SkillStatusCount(), 0u);
}

TEST_F(Skills, AStatusEndsWithItsSnakesDeath) {
    Say(fmt::format("DP_CS_StatusEffects:0,{},1", kRooted));
    engine.Run(0.5);
    // Asserted before the death, so that the zero at the end means a status that went away and not
    // one that was missing from the start.
    ASSERT_EQ(MatchRig::View(1).SkillStatusCount(), 1u);
    Report(1, EGamerState::Die);
    engine.Run(8);
    EXPECT_EQ(MatchRig::View(1).SkillStatusCount(), 0u);
}

} // namespace
} // namespace Vyperon

namespace Vyperon {
namespace {

// Skills whose objects only mark where something was spawned.
struct Spawns : Skills {
    // A probe lives for 9 s, longer than the emitters, missiles and assignments that spawn it in
    // these tests. Probes therefore add up during a test, and the counts are running totals or
    // differences from an earlier count.
    Spawns() { Template::Define("Probe", R"({"components": [{"type": "SurvivalTime", "Survival_Time": 9}]})"); }
};

int ActiveNamed(std::string_view name) {
    int count = 0;
    // The callback adds to the count and then returns false through the comma operator, so that
    // the search goes on over the whole scene instead of ending at the first match.
    Scenes::Top().Search(Inactive::Skip, [&](SceneObject& object) { return count += object.Name() == name, false; });
    return count;
}

// Takes a skill object from the pool and readies it as a cast by the own snake would. The object
// may have been used before, so a test can get back the one it returned last. The heading is in
// degrees about the vertical axis; 0 faces +z and 90 faces +x. Callers may still set fields on the
// result before they run the engine.
SceneObject& Launch(const Template& skill, const Vec3& place, float heading = 0) {
    SceneObject& object = EffectPool::Take(skill, place, Math::Euler(0, heading, 0));
    auto& base = *object.Get<SkillBase>();
    base.SetOwner(MatchRig::View(0).Head());
    base.IsInitialization_SkillBase = true;
    return object;
}

TEST_F(Spawns, AnEmitterFiresItsVolleysEachPartAfterItsDelay) {
    const Template emitter = Template::Define("Volleys", R"({"components": [
        {"type": "skill_PointTransmitter_n", "DelayTime": 0.5, "Spawnrate": 1, "FiresNumber": 3,
         "Skills": [{"Obj": "Probe", "DelayTime": 0.3}, {"Obj": "Probe", "Pot": [1, 0, 0]}]},
        {"type": "SurvivalTime", "Survival_Time": 6}]})");
    Launch(emitter, Vec3(0));
    // Volleys start at 0.5, 1.5 and 2.5 s. In each, the second part appears at once and the first
    // part 0.3 s later. The checks fall at 0.4, 0.6, 0.9, 1.9, 2.9 and 4.4 s, which gives 0, 1, 2,
    // 4 and 6, and still 6 at the end because FiresNumber is 3.
    std::vector<int> counts;
    for (const double seconds : {0.4, 0.2, 0.3, 1.0, 1.0, 1.5})
        engine.Run(seconds), counts.push_back(ActiveNamed("Probe"));
    EXPECT_EQ(counts, (std::vector{0, 1, 2, 4, 6, 6}));

    // This emitter goes back at 0.6 s, after its undelayed part at 0.5 s and before the delayed
    // one at 0.8 s. The total therefore grows by one, from 6 to 7.
    SceneObject& early = Launch(emitter, Vec3(0));
    engine.Run(0.6);
    EffectPool::Return(early);
    engine.Run(0.5);
    EXPECT_EQ(ActiveNamed("Probe"), 7) << "a part still waiting when its emitter goes back is not spawned";
}

TEST_F(Spawns, ARainWithoutPlacesFiresNothing) {
    // IsArrowRain takes its places from a list, and this template gives none. The emitter must get
    // through its life without a shot.
    const Template rain = Template::Define("EmptyRain", R"({"components": [
        {"type": "skill_PointTransmitter_n", "IsArrowRain": true, "Skills": [{"Obj": "Probe"}]},
        {"type": "SurvivalTime", "Survival_Time": 2}]})");
    Launch(rain, Vec3(0));
    engine.Run(1);
    EXPECT_EQ(ActiveNamed("Probe"), 0);
}

// The other snake's head is at (2, 0, -5). The missile starts 4 m behind and 3 m beside it, flying along +z.
TEST_F(Spawns, AHomingMissileTurnsToItsTargetAndBursts) {
    // For a missile, Speed is the flight time in seconds: Movedistance 10 with Speed 2 makes 5
    // m/s. The target is 5 m away, inside the lock distance of 8. Without the seeker the missile
    // passes 3 m beside the head, far more than its radius of 0.6, and at 2.2 s it has flown its
    // way without a burst but is still within its 3 s of life.
    for (const bool homes : {true, false}) {
        const Template missile = Template::Define(fmt::format("Missile{}", homes), fmt::format(R"({{"components": [
                {{"type": "skill_MoverMissile", "Seeker": {}, "DurationLock": 0.2, "distanceLock": 8,
                 "Movedistance": 10, "Speed": 2, "Radius": 0.6, "explosiveObject": "Probe"}},
                {{"type": "SurvivalTime", "Survival_Time": 3}}]}})",
                                                                                               homes));
        const int before = ActiveNamed("Probe");
        SceneObject& shot = Launch(missile, {-1, 0.3f, -9});
        engine.Run(2.2);
        EXPECT_EQ(ActiveNamed("Probe") - before, homes ? 1 : 0) << homes;
        EXPECT_EQ(shot.IsActive(), !homes) << "a missile that hits ends itself";
        EffectPool::Return(shot);
    }
}

TEST_F(Spawns, APooledMissileStartsAfreshWhereItIsLaunched) {
    const Template missile = Template::Define("Dart", R"({"components": [
        {"type": "skill_MoverMissile", "Movedistance": 10, "Speed": 1, "TagDamage_B": []},
        {"type": "SurvivalTime", "Survival_Time": 3}]})");
    SceneObject& first = Launch(missile, {-10, 0, 10});
    engine.Run(0.3);
    EffectPool::Return(first);
    // The pool must hand back the same object, or the test would prove nothing about reuse. Turned
    // by 90 degrees it flies along +x: half of its 1 s flight covers 5 of the 10 m, from x = 10 to
    // 15. The empty TagDamage_B keeps it from hitting anything on the way.
    SceneObject& again = Launch(missile, {10, 0, 10}, 90);
    ASSERT_EQ(&again, &first);
    engine.Run(0.5);
    EXPECT_THAT(again.Position(), IsNear(Vec3(15, 0, 10), 0.5f)) << "its old flight is gone";
}

} // namespace
} // namespace Vyperon

namespace Vyperon {
namespace {

TEST_F(Spawns, AnAssignmentPicksFromTheRankingAtRandomOrItself) {
    rig.SendStates();
    auto& board = GamePlayStatistics::_->currentLeaderBoardList;
    ASSERT_EQ(board.size(), 3u);
    // Orders the client's own list in place as 0, 2, 1, so the caster leads. The array gives each
    // slot its rank: slot 1 maps to 2 and slot 2 maps to 1. The test sends no states after this.
    std::ranges::sort(board, {}, [](const auto& row) { return std::array{0, 2, 1}[row.id]; });
    struct Case {
        const char* fields;
        std::vector<int> picked;
    };
    // With the ranking 0, 2, 1, Mod 0 picks the two snakes behind the caster, best first; with
    // IsNext false it picks just snake 2, who stands second. Mod 1 finds nobody for a caster who
    // leads. Mod 3 picks the caster itself.
    const std::vector<Case> cases = {
        {R"("Mod": 0, "Amount": 2)", {2, 1}},
        {R"("Mod": 0, "Amount": 2, "IsNext": false)", {2}},
        {R"("Mod": 1, "Amount": 2)", {}},
        {R"("Mod": 3)", {0}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Template skill = Template::Define(
            fmt::format("Assign{}", i),
            fmt::format(R"({{"components": [{{"type": "skill_Assign", "DelayTime": 0.5, "SkillObj": "Probe", {}}},
                                           {{"type": "SurvivalTime", "Survival_Time": 2}}]}})",
                        cases[i].fields));
        const int before = ActiveNamed("Probe");
        auto& assign = *Launch(skill, Vec3(0)).Get<skill_Assign>();
        // The targets are chosen at the start, but the strikes wait for DelayTime. The first look
        // at 0.1 s sees the choice without a strike, the second at 0.7 s is past the delay of 0.5
        // s.
        engine.Run(0.1);
        EXPECT_EQ(assign.AimsObj, cases[i].picked) << cases[i].fields;
        EXPECT_EQ(ActiveNamed("Probe"), before) << "nothing strikes before the delay";
        engine.Run(0.6);
        EXPECT_EQ(ActiveNamed("Probe") - before, std::ssize(cases[i].picked)) << "one strike at each target";
    }

    // Five targets are asked for and two can be hit, so the amount is capped without naming a
    // snake twice. The order is random and is not compared.
    const Template random = Template::Define("AssignRandom", R"({"components": [
        {"type": "skill_Assign", "Mod": 2, "Amount": 5}, {"type": "SurvivalTime", "Survival_Time": 2}]})");
    auto& assign = *Launch(random, Vec3(0)).Get<skill_Assign>();
    engine.Run(0.1);
    EXPECT_THAT(assign.AimsObj, testing::UnorderedElementsAre(1, 2)) << "each snake that it may hit, once";
}

} // namespace
} // namespace Vyperon

namespace Vyperon {
namespace {

// A plain mover: a box of 1 m facing +z, far from the snakes.
struct Dash : Spawns {
    Dash() {
        mover.Add<BoxCollider>();
        mover.SetPosition({0, 0.5f, 20});
        Template::Define("Dash", R"({"components": [
            {"type": "skillPunching", "Speed": 10, "LifeTime": 1, "EndObject": "Probe", "TagDamage": [4]},
            {"type": "SurvivalTime", "Survival_Time": 0.1}]})");
    }
    // Launches the dash where the mover stands now and hands it the mover to carry. The dash does
    // not move before the engine runs, so a test can still set its sweep or look point on the
    // returned reference.
    skillPunching& Start() {
        SceneObject& object = Launch(Template("Dash"), mover.Position());
        auto& dash = *object.Get<skillPunching>();
        dash.target = &mover;
        return dash;
    }

    // Member initializers run before the constructor's body, so the mover exists when the body
    // gives it a collider and a place.
    SceneObject& mover = SceneObject::Create("Mover");
};

TEST_F(Dash, CarriesItsMoverAndLeavesItsEndObjectWhereItStops) {
    // Here Speed is in metres per second: 10 for a LifeTime of 1 s takes the mover from z = 20 to
    // 30. The run of 1.2 s leaves room for the ending.
    const skillPunching& free = Start();
    engine.Run(1.2);
    EXPECT_THAT(mover.Position(), IsNear(Vec3(0, 0.5f, 30), 0.2f));
    EXPECT_TRUE(free.EndBool);
    EXPECT_FALSE(free.Object().IsActive()) << "it ends itself, not by its lifetime of 0.1 s";
    EXPECT_EQ(ActiveNamed("Probe"), 1);

    // A wall whose near face is 4.5 m ahead stops the mover against it.
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetTag(GamePlay_TagManager::Invincible_Object);
    wall.Add<BoxCollider>().size = Vec3(4, 4, 1);
    wall.SetPosition({0, 0.5f, 35});
    // The second dash starts from z = 30, where the first one ended. The wall's near face is at 35
    // - 0.5 = 34.5, and the mover's half depth of 0.5 m brings its centre to rest at 34. The probe
    // of the first dash is still there, so the count becomes 2.
    Start();
    engine.Run(1.2);
    EXPECT_THAT(mover.Position(), IsNear(Vec3(0, 0.5f, 34), 0.3f));
    EXPECT_EQ(ActiveNamed("Probe"), 2);
}

SceneObject& Wall(const Vec3& place) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetTag(GamePlay_TagManager::Invincible_Object);
    wall.Add<BoxCollider>();
    wall.SetPosition(place);
    return wall;
}

// A post 1.5 m beside the way, which the ray ahead misses.
TEST_F(Dash, ASweepCatchesWhatTheRayMisses) {
    // The post spans x from 1 to 2, while the mover's side is at 0.5, so a plain dash runs the
    // full 10 m to z = 30. A sweep of 2 m first touches the post's near corner at about z = 22.8,
    // which is why a range from 22 to 25 is accepted.
    SceneObject& post = Wall({1.5f, 0.5f, 25});
    for (const bool sweeps : {false, true}) {
        // The dash before left the mover further on, so each pass puts it back at the start.
        mover.SetPosition({0, 0.5f, 20});
        skillPunching& dash = Start();
        dash.IsCollCollisionRadius = sweeps;
        dash.CollCollisionRadius = 2;
        engine.Run(1.2);
        EXPECT_TRUE(dash.EndBool);
        EXPECT_THAT(mover.Position().z, sweeps
                                            ? testing::Matcher<float>(testing::AllOf(testing::Gt(22), testing::Lt(25)))
                                            : testing::Matcher<float>(testing::FloatNear(30, 0.2f)));
    }
    post.Destroy();
}

// Through (3, 0, 26) to (0, 0, 29), with a post on the way that its trigger meets.
TEST_F(Dash, ACurveStoppedOnItsWayEndsAtItsLastPoint) {
    Template::Define("CurveDash", R"({"components": [
        {"type": "skillPunching", "IsCustomCurve": true, "CustomCurve": [[0, 0, 3], [3, 0, 6], [0, 0, 9]],
         "LifeTime": 3, "EndObject": "Probe", "TagDamage": [4]},
        {"type": "SphereCollider", "radius": 0.6, "isTrigger": true},
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
        {"type": "SurvivalTime", "Survival_Time": 0.1}]})");
    // The curve's points count from the mover's start at z = 20, so the middle one, (3, 0, 6),
    // lies right on this post. The contact ends the dash before its 3 s, and the mover is then set
    // on the last point at z = 29 and not left at the post.
    Wall({3, 0.5f, 26});
    auto& dash = *Launch(Template("CurveDash"), mover.Position()).Get<skillPunching>();
    dash.target = &mover;
    engine.Run(2.5);
    EXPECT_TRUE(dash.EndBool) << "stopped before its 3 s were up";
    EXPECT_THAT(mover.Position(), IsNear(Vec3(0, 0.5f, 29), 0.05f));
    EXPECT_EQ(ActiveNamed("Probe"), 1);
}

// The point lies along +x from the mover, so the dash goes 10 m that way although it was launched
// facing +z. The mover keeps its height of 0.5 although the point is at 0. IsLookPoint changes
// just the facing, not the path.
TEST_F(Dash, HeadsForItsLookPointAndFacesItOnlyWhenAsked) {
    SceneObject& point = SceneObject::Create("Point");
    point.SetPosition({20, 0, 20});
    for (const bool looks : {false, true}) {
        // Both place and rotation are put back, as the pass that looks also turns the mover.
        mover.SetPosition({0, 0.5f, 20});
        mover.SetRotation(Math::Euler(0, 0, 0));
        skillPunching& dash = Start();
        dash.LookPointOBJ = &point;
        dash.IsLookPoint = looks;
        engine.Run(1.2);
        EXPECT_THAT(mover.Position(), IsNear(Vec3(10, 0.5f, 20), 0.2f)) << looks;
        EXPECT_THAT(mover.Forward(), IsNear(looks ? Vec3(1, 0, 0) : Vec3(0, 0, 1), 0.01f)) << looks;
    }
}

} // namespace
} // namespace Vyperon

namespace Vyperon {
namespace {

// From the own head at (0, 0, -5): the other snake is 2 m away, the third about 21 m.
TEST_F(Skills, AStrikeTicksSparingItsFirstTargetAndLeapsToTheFarthestFirst) {
    struct Case {
        const char* fields;
        std::vector<std::string> reports;
    };
    // An interval of 0.4 s within 1.3 s leaves room for ticks at 0.4, 0.8 and 1.2 s, hence three
    // after the first strike. An interval of 0 must give no ticks rather than endless ones. The
    // leaping strike reaches nobody within its own 1 m; its bounces reach 25 m, which covers both
    // snakes, and go to slot 2 at about 21 m before slot 1 at 2 m.
    const std::vector<Case> cases = {
        {R"("Radius": 3, "AttackID": "Claw", "AttackID2": "Tick", "IsStatus": true, "StatusIntervalTime": 0.4,
            "StatusLifeTime": 1.3)",
         {"CN_ApplayDamage:0/0/Claw/1", "CN_ApplayDamage:0/0/Tick/1", "CN_ApplayDamage:0/0/Tick/1",
          "CN_ApplayDamage:0/0/Tick/1"}},
        {R"("Radius": 3, "AttackID": "Claw", "AttackID2": "Tick", "IsStatus": true, "StatusIntervalTime": 0,
            "StatusLifeTime": 1.2)",
         {"CN_ApplayDamage:0/0/Claw/1"}},
        {R"("Radius": 1, "AttackID": "Leap", "bounce": true, "BounceRadius": 25, "Bounce_Quantity": 2,
            "Bounce_Speed": 0.2)",
         {"CN_ApplayDamage:0/0/Leap/2", "CN_ApplayDamage:0/0/Leap/1"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Template skill =
            Template::Define(fmt::format("Strike{}", i), fmt::format(R"({{"components": [{{"type": "DamageSkill", {}}},
                                           {{"type": "SurvivalTime", "Survival_Time": 2}}]}})",
                                                                     cases[i].fields));
        Launch(skill, Own().Head()->Position());
        engine.Run(2.2);
        EXPECT_EQ(sent.Take(), cases[i].reports) << cases[i].fields;
    }
}

} // namespace
} // namespace Vyperon

namespace Vyperon {
namespace {

// The other snake's head is 2 m from the own one, out of a reach of 1.2 m made for a newborn.
TEST_F(Skills, AStrikeGrowsWithItsCaster) {
    const Template skill = Template::Define("Growing", R"({"components": [
        {"type": "DamageSkill", "Radius": 1.2, "AttackID": "Claw", "IsUseAdaptive": true, "IsAdaptive_Radius": true},
        {"type": "Skill_Adaptive", "BaseSize": 0.3, "AdaptiveTransformSizes": [{"Transform": "Look"}]},
        {"type": "SurvivalTime", "Survival_Time": 1}],
        "children": [{"name": "Look"}]})");
    // The reach grows with the caster: 1.2 m at a ratio of 1 falls short of the head 2 m away, and
    // 2.4 m at a ratio of 2 hits it. BaseSize 0.3 is the head scale that counts as 1, so the child
    // Look takes the ratio itself as its scale.
    for (const float ratio : {1.0f, 2.0f}) {
        rig.gamers[0].BodySizeRatio = ratio;
        // The new ratio is played for a second before the launch, so that the strike meets a head
        // that already has its new size.
        Play(1);
        SceneObject& strike = Launch(skill, Own().Head()->Position());
        engine.Run(0.1);
        EXPECT_THAT(strike.Child(0).LocalScale(), IsNear(Vec3(ratio), 0.01f));
        engine.Run(1);
        EXPECT_EQ(sent.Take().size(), ratio > 1 ? 1u : 0u) << ratio;
    }
}

} // namespace
} // namespace Vyperon

namespace Vyperon {
namespace {

// Made for a caster of scale 1; the own head is given scale 2, then 1 again.
TEST_F(Skills, AnAdaptedEffectScalesFromWhatItWasMadeWith) {
    const Template effect = Template::Define("Adapted", R"({"components": [
        {"type": "BoxCollider", "size": [1, 1, 4], "center": [0, 0, 2], "isTrigger": true},
        {"type": "Skill_Adaptive", "EndTime": 3,
         "AdaptiveBoxColliderSizes": [{"BoxCollider": "."}],
         "AdaptiveSpeeds": [{"ParticleSystem": "Speed", "SizePoportion": 0.5}],
         "AdaptiveSizes": [{"ParticleSystem": "Speed"}],
         "AdaptiveEndTimes": [{"ParticleSystem": "Speed", "SizePoportion": 0}],
         "AdaptiveShapes": [{"ParticleSystem": "Shape"}]}],
        "children": [{"name": "Speed", "components": [{"type": "ParticleSystem", "startSpeed": [2, 4], "startSize": 1}]},
                     {"name": "Shape", "components": [{"type": "ParticleSystem", "radius": 2}]}]})");
    SceneObject& object = EffectPool::Take(effect, Vec3(0, 0, 30));
    auto& adapter = *object.Get<Skill_Adaptive>();
    const auto& box = *object.Get<BoxCollider>();
    const auto& speed = *object.Child(0).Get<ParticleSystem>();
    const auto& shape = *object.Child(1).Get<ParticleSystem>();

    SceneObject& head = *Own().Head();
    const Vec3 scale = head.LocalScale();
    head.SetLocalScale(Vec3(2));
    // At scale 2 the box and its centre double, so its near end stays at the object. The speed is
    // multiplied by 2 * 0.5 = 1 and stays at 2, the size becomes 2, the end time of 3 s is taken
    // unscaled, and the radius becomes 2 * 2 / 2 = 2.
    adapter.Play(&head);
    EXPECT_THAT(box.size, IsNear(Vec3(2, 2, 8), 0.001f));
    EXPECT_THAT(box.center, IsNear(Vec3(0, 0, 4), 0.001f));
    EXPECT_FLOAT_EQ(speed.startSpeed.min, 2) << "a weight of 0.5 at twice the size keeps the speed";
    EXPECT_FLOAT_EQ(speed.startSize.max, 2);
    EXPECT_FLOAT_EQ(speed.duration, 3) << "a weight of 0 takes the end time as it is";
    EXPECT_FLOAT_EQ(shape.radius, 2) << "a shape plays at half its scaled size";

    // The arguments are a scale and an end time. The results come from the template's values and
    // not from the last play: the radius is 2 * 1 / 2 = 1, where building on the last play would
    // go wrong after each reuse.
    adapter.SetPlay(1, 2);
    EXPECT_THAT(box.size, IsNear(Vec3(1, 1, 4), 0.001f)) << "plays do not add up";
    EXPECT_FLOAT_EQ(shape.radius, 1);
    EXPECT_FLOAT_EQ(speed.duration, 2);
    // ReValue puts the radius back to the 2 that the template gave it, without the halving that a
    // play applies.
    adapter.ReValue();
    EXPECT_FLOAT_EQ(shape.radius, 2);

    adapter.Play(nullptr);
    EXPECT_THAT(box.size, IsNear(Vec3(1, 1, 4), 0.001f)) << "no owner, no change";
    // The head was scaled by hand for this test, so it gets back the scale it had.
    head.SetLocalScale(scale);
}

TEST_F(Skills, PartsOfAnEffectComeOnLateAndItsIconGoesWithItOrInTime) {
    Template::Define("StatusIcon", R"({"components": [{"type": "ImageWidget"}]})");
    const Template effect = Template::Define("Timed", R"({"components": [
        {"type": "skill_TimingOpen", "OPenTime": 0.5, "ParticleSystem": "Sparks", "MoreObj": ["Extra"]},
        {"type": "Skill_Show2DUI", "UIOBJ": "StatusIcon", "Level": 1, "IsOnEnableShow": true, "IsLimitEndTime": false,
         "ShowTime": 2}],
        "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "rate": 20, "loop": true}]},
                     {"name": "Extra"}]})");
    // The second use takes the effect from the pool after its parts have been switched on. They
    // must be off again at 0.3 s and come on again after 0.5 s, or a reused effect would show them
    // too early.
    for (int use = 0; use < 2; ++use) {
        SceneObject& object = EffectPool::Take(effect, Vec3(0, 0, 30));
        const auto& sparks = *object.Child(0).Get<ParticleSystem>();
        const auto& icon = *object.Get<Skill_Show2DUI>();
        engine.Run(0.3);
        EXPECT_FALSE(sparks.IsEmitting()) << use;
        EXPECT_FALSE(object.Child(1).IsActiveSelf()) << use;
        EXPECT_TRUE(icon.CameraFX_IsPlay()) << use;
        engine.Run(0.3);
        EXPECT_TRUE(sparks.IsEmitting()) << use;
        EXPECT_TRUE(object.Child(1).IsActiveSelf()) << use;
        if (use == 0) {
            // Together with the two runs of 0.3 s this makes 2.1 s, just past the icon's ShowTime
            // of 2 s. The second use returns the effect at 0.6 s instead, well before that time is
            // up.
            engine.Run(1.5);
            EXPECT_FALSE(icon.CameraFX_IsPlay()) << "its 2 s are up";
        } else {
            EffectPool::Return(object);
            EXPECT_FALSE(icon.CameraFX_IsPlay()) << "it goes with its effect";
        }
        EffectPool::Return(object);
    }
}

// A decal spawned 1 m above a tagged floor, and above a plain one.
TEST_F(Skills, AFloorDecalDropsOntoGroundThatCannotBreak) {
    const Template decal = Template::Define("Decal", R"({"components": [
        {"type": "skill_FloorEffects", "OffsetHeight": 0.05}]})");
    for (const bool tagged : {true, false}) {
        SceneObject& floor = SceneObject::Create("Floor");
        if (tagged)
            floor.SetTag(GamePlay_TagManager::Invincible_Floor);
        floor.Add<BoxCollider>().size = Vec3(10, 1, 10);
        floor.SetPosition({0, -50.5f, 60});
        SceneObject& object = EffectPool::Take(decal, Vec3(0, -49, 60));
        engine.Run(0.1);
        // The floor's top is at -50.5 + 0.5 = -50. On tagged ground the decal settles 0.06 above
        // it, the offset of 0.05 and 0.01 more. Over the plain floor it finds no ground and ends
        // at -46, which is 3 m above where it was spawned.
        EXPECT_NEAR(object.Position().y, tagged ? -49.94f : -46, 0.001f) << tagged;
        EffectPool::Return(object);
        floor.Destroy();
        // Lets the destroyed floor leave the scene before the next one is put in the same place.
        engine.Run(0.1);
    }
}

// The camp script puts the own snake on a side of its own, with the others on the other side.
TEST_F(Skills, AGlassShowsWhetherTheCasterIsAFriend) {
    const Template skill = Template::Define("Glassy", R"({"components": [
        {"type": "skill_Damage"}, {"type": "skill_Glasses", "Effs": ["Foe", "Friend"]}],
        "children": [{"name": "Foe"}, {"name": "Friend"}]})");
    for (const int caster : {0, 1}) {
        SceneObject& object = EffectPool::Take(skill, Vec3(0, 0, 30));
        engine.Run(0.1);
        // Asked on the first pass alone, when no caster has yet made the effect choose between its
        // two children.
        if (caster == 0) {
            EXPECT_TRUE(object.Child(0).IsActiveSelf() && object.Child(1).IsActiveSelf()) << "no owner, no choice";
        }
        object.Get<SkillBase>()->SetOwner(MatchRig::View(caster).Head());
        engine.Run(0.1);
        // The order in Effs decides: the first entry shows for a caster on the other side, the
        // second for one on the own side.
        EXPECT_EQ(object.Child(0).IsActiveSelf(), caster != 0) << caster;
        EXPECT_EQ(object.Child(1).IsActiveSelf(), caster == 0) << caster;
        EffectPool::Return(object);
    }
}

} // namespace
} // namespace Vyperon

namespace Vyperon {
namespace {

// The other snake's head is 2 m from the own one.
TEST_F(Skills, AStrikeWithoutAnOwnerReportsNothing) {
    // The strike would hit, tick and apply a status if it had a caster. Without one it must send
    // nothing. The two errors come from the first strike; the ticks every 0.2 s add no more.
    const Template skill = Template::Define("Ownerless", R"({"components": [
        {"type": "DamageSkill", "Radius": 3, "AttackID": "Claw", "AttackID2": "Tick", "IsStatus": true,
         "IsUseStatuEffect": true, "StatusEffectsIndex": 2, "StatusIntervalTime": 0.2, "StatusLifeTime": 1},
        {"type": "SurvivalTime", "Survival_Time": 1.5}]})");
    SceneObject& strike = EffectPool::Take(skill, Own().Head()->Position());
    strike.Get<SkillBase>()->IsInitialization_SkillBase = true;
    engine.Run(1.6);
    EXPECT_THAT(sent.Take(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("請設定擁有此物件的CharacterSystem", "請設定擁有此物件的CharacterSystem"))
        << "once for each snake that it counted: the own one and the other";
    EXPECT_FALSE(strike.IsActive()) << "it still ends";
}

TEST_F(Spawns, TheOlderEmitterFiresAtItsRateOrFromItsListAndNoFurther) {
    const Template general = Template::Define("Shots", R"({"components": [
        {"type": "skill_PointTransmitter", "DelayTime": 0.5, "Spawnrate": 0.4, "FiresNumber": 2, "IsOnePlay": true,
         "Skill": "Probe"},
        {"type": "SurvivalTime", "Survival_Time": 3}]})");
    Launch(general, Vec3(0, 0, 40));
    // The checks fall at 0.4, 0.6, 1.05, 1.45 and 2.45 s. IsOnePlay adds a shot when the delay
    // ends at 0.5 s, and the two of FiresNumber follow at 0.9 and 1.3 s, so the count stops at 3.
    std::vector<int> counts;
    for (const double seconds : {0.4, 0.2, 0.45, 0.4, 1.0})
        engine.Run(seconds), counts.push_back(ActiveNamed("Probe"));
    EXPECT_EQ(counts, (std::vector{0, 1, 2, 3, 3})) << "the extra shot at once, then two at the rate";

    // Four shots asked for, from a list of two places: the other two are not fired.
    const Template rain = Template::Define("ShotRain", R"({"components": [
        {"type": "skill_PointTransmitter", "IsArrowRain": true, "FiresNumber": 4, "Skill": "Probe",
         "StartingPosition": [0, 1, 0], "TargetPosition": [0, 1, 10],
         "ArrowRainDatas": [{"NextTime": 0.1, "Pos": [-2, 0, 0]}, {"NextTime": 0.1, "Pos": [2, 0, 0]}]},
        {"type": "SurvivalTime", "Survival_Time": 3}]})");
    Launch(rain, Vec3(0, 0, 40), 90);
    engine.Run(1);
    std::vector<Vec3> places;
    // The three probes of the first emitter are still alive at height 0. The rain starts its shots
    // at height 1, so the height tells them apart.
    Scenes::Top().Search(Inactive::Skip, [&](SceneObject& object) {
        if (object.Name() == "Probe" && object.Position().y > 0.5f)
            places.push_back(object.Position());
        return false;
    });
    ASSERT_EQ(places.size(), 2u);
    // A turn of 90 degrees carries -x to +z, so the place at -2 beside the emitter comes out at z
    // = 40 + 2 = 42, and the one at +2 at 38.
    EXPECT_THAT(places[0], IsNear(Vec3(0, 1, 42), 0.01f)) << "turned with the emitter";
    EXPECT_THAT(places[1], IsNear(Vec3(0, 1, 38), 0.01f));
}

// The other snake's head is at (2, 0, -5).
TEST_F(Spawns, AMissileFollowsItsWaypointsLeavesItsReplacementAndHitsByItsTrigger) {
    Template::Define("Husk", R"({"components": [{"type": "SurvivalTime", "Survival_Time": 9}]})");
    const Template path = Template::Define("Waypoints", R"({"components": [
        {"type": "skill_MoverMissile", "IsPath": true, "waypoints": [[2, 0, 2], [0, 0, 4]], "Speed": 0.5,
         "TagDamage_B": [], "ObjectReplace": "Husk", "IsExplosionTime": true, "ExplosionTime": 0.8,
         "IsReGamePool": true},
        {"type": "SurvivalTime", "Survival_Time": 3}]})");
    SceneObject& flown = Launch(path, {0, 0, 40}, 90);
    // The path takes 0.5 s, so at 0.6 s the missile rests on its last point. That point, 4 m
    // ahead, lies along +x after the turn of 90 degrees. The burst at 0.8 s falls between this
    // check and the one at 1.0 s.
    engine.Run(0.6);
    EXPECT_THAT(flown.Position(), IsNear(Vec3(4, 0, 40), 0.05f)) << "its last point, turned with it";
    EXPECT_EQ(ActiveNamed("Husk"), 1) << "left where it was launched";
    engine.Run(0.4);
    EXPECT_EQ(ActiveNamed("Husk"), 2) << "and where it burst";
    EXPECT_FALSE(flown.IsActive()) << "it only deactivates";

    // With a Radius of 0 the hit has to come from the trigger sphere. The missile starts 4 m
    // straight behind the head and flies at 10 / 2 = 5 m/s, so it meets the head within a second,
    // before its flight of 2 s or its life of 3 s could end it.
    const Template touching = Template::Define("Touching", R"({"components": [
        {"type": "skill_MoverMissile", "IsUseTriggerObj": true, "Movedistance": 10, "Speed": 2, "Radius": 0,
         "explosiveObject": "Probe"},
        {"type": "SphereCollider", "radius": 0.5, "isTrigger": true},
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
        {"type": "SurvivalTime", "Survival_Time": 3}]})");
    SceneObject& shot = Launch(touching, {2, 0.3f, -9});
    engine.Run(1.5);
    EXPECT_EQ(ActiveNamed("Probe"), 1);
    EXPECT_FALSE(shot.IsActive());
}

} // namespace
} // namespace Vyperon
