// The game server's simulation and its judging of combat texts, without sockets.
#include "engine/math/random.h"
#include "local_servers/game/combat.h"
#include "local_servers/game/computer_player.h"

#include <gmock/gmock.h>

namespace Vyperon::LocalServers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VyperPacket::EGamerState;

// Runs the arena and the combat rules inside the test process, in ticks of 0.04 seconds, and reads
// the snakes' fields directly. The arena tests put snakes in with Grown, let time pass with Play
// and then look at positions, deaths and diamonds. The combat tests go through Fight, which joins
// tables, arena and Combat; its Say hands over one text as if a slot had sent it and returns what
// was announced. References to snakes are kept while further snakes are added, so Arena::Add must
// not move those already there.
constexpr float kTick = 0.04f;

// Rounds to the nearest whole number of ticks, so that a float quotient just under a whole number
// does not lose one: 1 second is 25 steps and kTick itself is one. Less than half a tick runs
// nothing.
void Play(Arena& arena, float seconds) {
    for (long tick = std::lround(seconds / kTick); tick > 0; --tick)
        arena.Step(kTick);
}

// A snake past its first three seconds.
Snake& Grown(Arena& arena, Slot slot, const Vec3& position, float heading = 0, float energy = 20) {
    Snake& snake = arena.Add(slot, 1);
    arena.Birth(snake, position);
    // Written after the birth, so that these values stand whatever Birth gives a newborn.
    snake.seconds = 3;
    snake.energy = energy;
    // Both headings are set alike, so the snake runs straight on instead of turning towards an
    // older wish.
    snake.heading = snake.wantedHeading = heading;
    return snake;
}

// Adds what lies in food to what the snakes hold. Deaths and meals only move diamonds between the
// two, so a test compares this sum with what it put in and notices one lost or made.
int Diamonds(const Arena& arena) {
    int sum = 0;
    for (const Food& food : arena.Foods())
        sum += food.diamonds;
    for (const Snake& snake : arena.Snakes())
        sum += snake.diamonds;
    return sum;
}

TEST(ArenaTest, ANewbornHoldsStillThenMovesAndIsSafeForThreeSeconds) {
    Arena arena(false);
    Snake& snake = arena.Add(0, 1);
    arena.Birth(snake, {0, 0, -10});
    // Stops just short of the two seconds for which a newborn holds still.
    Play(arena, 1.9f);
    EXPECT_EQ(snake.head, Vec3(0, 0, -10));
    // Far more than the snake's energy. If it counted, the state below would be Die and not
    // Invisible.
    arena.Hurt(snake, 999, nullptr);
    EXPECT_EQ(snake.ToPacket().State, EGamerState::Invisible);
    Play(arena, 2.1f);
    // Of the four seconds played two were the hold. The other two at 1.875 a second lead from -10
    // to -6.25, and the tolerance covers one tick's way of 0.075.
    EXPECT_NEAR(snake.head.z, -10 + 2 * 1.875f, 0.1f);
    EXPECT_EQ(snake.ToPacket().State, EGamerState::None);
}

TEST(ArenaTest, ANewbornOrRevivedSnakeIsPlacedClearOfOtherSnakesAndTheStorm) {
    Random::Seed(3);
    Arena arena(false);
    // The factor slot % 3 * 5 + 2 gives 2, 7, 12, 2 and 7, so the snakes lie both near the middle
    // and further out.
    for (Slot slot = 0; slot < 5; ++slot)
        Grown(arena, slot, Along(slot * 70.0f) * (slot % 3 * 5.0f + 2), slot * 70.0f, 30);
    Play(arena, 4);
    // A boundary inside Arena::kRadius asks for three units more than kNewbornRoom, otherwise
    // kNewbornStormRoom is the measure. Thirty spots are drawn for each, as a single one could be
    // clear by luck.
    for (const float boundary : {30.0f, 24.0f}) {
        arena.boundary = boundary;
        for (int i = 0; i < 30; ++i) {
            const Vec3 spot = arena.FreeSpot();
            // A closing storm comes on, as a head does.
            EXPECT_GE(boundary - glm::length(spot),
                      boundary < Arena::kRadius ? Arena::kNewbornRoom + 3 : Arena::kNewbornStormRoom);
            for (const Snake& snake : arena.Snakes()) {
                for (const Vec3& segment : snake.segments)
                    EXPECT_GE(glm::distance(spot, segment), Arena::kNewbornRoom);
            }
        }
    }
}

// It would cross the newborn's way to reach the food, just as the newborn sets off.
TEST(ArenaTest, ComputerPlayersKeepOutOfTheWayOfANewbornInItsHold) {
    // Several seeds, because one run could keep clear by chance.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Random::Seed(seed);
        Arena arena(false);
        // The death leaves food at x = 4, across the newborn's line x = 0 from the computer's
        // snake at x = -3.5. That is the lure; the null killer credits nobody.
        arena.Kill(Grown(arena, 2, {4, 0, 0}, 0, 40), nullptr);
        Snake& computer = Grown(arena, 1, {-3.5f, 0, 0}, 0, 12);
        ComputerPlayer player(1);
        Snake& newborn = arena.Add(0, 1);
        arena.Birth(newborn, {0, 0, -3});
        float nearest = 99;
        while (!newborn.IsMoving()) {
            // The player chooses before the arena moves, so its choice takes effect in the same
            // tick.
            player.Step(arena, kTick);
            arena.Step(kTick);
            // Measures how near the head comes to the line the newborn will take. Beyond z = 2 the
            // extra way counts too, since crossing far ahead does no harm: x = 0.5 at z = 1 gives
            // 0.5 and fails, at z = 4 it gives 2.5 and passes.
            nearest = std::min(nearest, std::abs(computer.head.x) + std::max(0.0f, computer.head.z - 2));
        }
        EXPECT_GT(nearest, 1) << "seed " << seed;
    }
}

TEST(ArenaTest, ACrashGivesHalfTheDiamondsToTheKillerAndSpraysTheRestUnlessJumped) {
    for (const bool jumps : {true, false}) {
        Arena arena(false);
        Snake& wall = Grown(arena, 1, {-2, 0, 0}, 0, 40);
        Snake& runner = Grown(arena, 0, {0, 0, -6}, 90);
        // An odd number shows where the remainder goes: the killer gets 500, and the other 501
        // must still be in the arena for the total to hold.
        runner.diamonds = 1001;
        // At 1.875 a second the runner has come from z = -6 to about -1.1, just short of the
        // wall's body, which lies along z = 0. The 1.4 seconds that follow carry it across.
        Play(arena, 2.6f);
        // Drops the food changes so far, so that the 24 counted at the end came after this point.
        arena.TakeFoodChanges();
        if (jumps)
            runner.Jump();
        Play(arena, 1.4f);
        ASSERT_EQ(runner.isAlive, jumps);
        if (jumps)
            continue;
        EXPECT_EQ(runner.killer, 1);
        EXPECT_EQ(wall.diamonds, 500);
        EXPECT_EQ(Diamonds(arena), 1001);
        EXPECT_EQ(arena.TakeFoodChanges()->spawnIDs.at(0).size(), 24u);
    }
}

TEST(ArenaTest, TheStormWastesTheRimKillsAndBumpersTurnAside) {
    Arena arena(false);
    arena.boundary = 16;
    // It starts outside the boundary of 16 and heads outwards: z = 27.5 after four seconds, with 2
    // of its 20 energy wasted, and past 31 after six, when the rim has killed it.
    Snake& straying = Grown(arena, 0, {0, 0, 20}, 90);
    Snake& bouncing = Grown(arena, 1, {11, 0, 0}, 0);
    Play(arena, 1);
    // Straight on, the head would have gone from x = 11 to 12.875, while the bumper's edge lies
    // kBumperRadius short of 13.
    EXPECT_LT(bouncing.head.x, 13 - Arena::kBumperRadius);
    EXPECT_EQ(dynamic_cast<BounceEvent&>(*arena.TakeEvents().at(0)).obstacleID, 1u);
    Play(arena, 3);
    EXPECT_NEAR(straying.energy, 18, 0.01f);
    Play(arena, 2);
    EXPECT_FALSE(straying.isAlive);
    EXPECT_EQ(straying.killer, VyperPacket::kNoKiller);
}

TEST(ArenaTest, ComputerPlayersGrowFightAndLoseNoDiamond) {
    Random::Seed(1);
    Arena arena(false);
    std::vector<ComputerPlayer> computers;
    for (Slot slot = 0; slot < 8; ++slot) {
        Grown(arena, slot, Along(slot * 45.0f) * 10.0f, 0, 8).diamonds = 81;
        computers.emplace_back(slot);
    }
    for (float time = 0; time < 120; time += kTick) {
        // The boundary draws in from 30 to 10 over the two minutes and drives the snakes together.
        arena.boundary = 30 - time / 6;
        for (ComputerPlayer& computer : computers)
            computer.Step(arena, kTick);
        arena.Step(kTick);
    }
    int kills = 0;
    for (const Snake& snake : arena.Snakes()) {
        EXPECT_GT(snake.tally.maxLength, 12);
        kills += snake.tally.kills;
    }
    // Wide bounds, as the exact number follows the draws: too few kills would mean that nobody
    // fights, too many that the players keep running to their deaths.
    EXPECT_THAT(kills, testing::AllOf(testing::Gt(1), testing::Lt(80)));
    EXPECT_EQ(Diamonds(arena), 8 * 81);
}

// Slots 0 and 1 are played by clients; outside a raid slot 2 is a computer's.
struct Fight {
    explicit Fight(bool isRaid) : arena(isRaid) {
        tables.Damage.Init(R"([{"ID": "Bite", "Value": 4}, {"ID": "Doom", "Value": 999},
                              {"ID": "TurtleLightning", "Value": 999}])");
        tables.Skill.Init(R"([{"ID": 3, "CD": 5}])");
        tables.SkillEffect.Init(
            R"([{"ID": 1, "DurationTime": 2, "Damage": 3}, {"ID": 2, "DurationTime": 9, "Defense": 50}])");
        // S001 is the row for skin 1, which Grown gives its snakes. Its Skill2 has no row in the
        // Skill table, and S012 has no skills.
        tables.Snake.Init(R"([{"ID": "S001", "Skill1": 3, "Skill2": 9999}, {"ID": "S012"}])");
        // Side by side two units apart and all heading the same way, so they do not run into each
        // other.
        for (Slot slot = 0; slot < (isRaid ? 2 : 3); ++slot)
            Grown(arena, slot, {slot * 2, 0, -5}, 90);
        // Made last, when tables and snakes are in place, and therefore held in an optional. The
        // callback captures this, so a Fight must stay where it was built.
        combat.emplace(arena, tables, players, isRaid, [this](const std::string& text) { announced.push_back(text); });
    }

    // Takes the announcements out as it returns them, so the next call starts with none. A
    // malformed text throws out of Receive and leaves the list as it is.
    std::vector<std::string> Say(Slot sender, std::string_view text) {
        combat->Receive(sender, text);
        return std::exchange(announced, {});
    }
    // The slot must be in the arena, as the pointer is followed without a check.
    Snake& operator[](int slot) { return *arena.Find(slot); }

    TableSet tables;
    Arena arena;
    std::vector<Slot> players{0, 1};
    std::vector<std::string> announced;
    std::optional<Combat> combat;
};

TEST(CombatTest, BelievesExactlyOneReporterOfEachHit) {
    Fight fight(false);
    EXPECT_THAT(fight.Say(0, "CN_UseSkill:0,3"), ElementsAre("DP_UseSkill:0,3"));
    EXPECT_THAT(fight.Say(0, "CN_UseSkill:1,3"), IsEmpty());
    for (const Slot reporter : {0, 1}) {
        // The 50 raises the bite by half, from 4 to 6. Slot 1 is named twice but bitten once, and
        // slot 77, which is not there, is passed over.
        fight.Say(reporter, "CN_ApplayDamage:0/50/Bite/1,1,77");
        fight.Say(reporter, "CN_ApplayDamage:2/0/Bite/0,1");
    }
    // Slot 0 loses 4 and slot 1 loses 6 + 4. If both reporters were believed, they would end at 12
    // and 0.
    EXPECT_EQ(fight[0].energy, 16);
    EXPECT_EQ(fight[1].energy, 10);
    fight.Say(0, "CN_ApplayDamage:0/0/Doom/2");
    EXPECT_EQ(fight[2].ToPacket().State, EGamerState::Die);
    EXPECT_EQ(fight[2].killer, 0);
}

TEST(CombatTest, StatusesDrainAndShieldForTheirDuration) {
    Fight fight(false);
    EXPECT_THAT(fight.Say(0, "CN_CS_StatusEffects:0/1/1,2"),
                ElementsAre("DP_CS_StatusEffects:0,1,1", "DP_CS_StatusEffects:0,1,2"));
    EXPECT_THAT(fight.Say(1, "CN_CS_StatusEffects:0/1/1"), IsEmpty());
    fight.Say(1, "CN_CS_StatusEffects:1/2/1");
    Play(fight.arena, 3);
    // Small food eaten on the way is taken off at 0.5 apiece. The drain of 3 a second for two
    // seconds costs slot 2 the full 6; the shield of 50 halves that to 3 for slot 1. The third
    // second shows that the drain has stopped.
    EXPECT_NEAR(fight[1].energy - fight[1].tally.smallFood * 0.5f, 17, 0.01f);
    EXPECT_NEAR(fight[2].energy - fight[2].tally.smallFood * 0.5f, 14, 0.01f);
}

// Not at players in their first seconds, and a crowd of them lets a player breathe between casts.
TEST(CombatTest, ComputerPlayersCastNowAndThen) {
    Fight fight(false);
    Grown(fight.arena, 3, {6, 0, -5}, 90);
    // Steps the combat but not the arena, so the snakes neither move nor age, and their seconds
    // stay at 3 until set by hand.
    const auto play = [&](int seconds) {
        for (int second = 0; second < seconds; ++second)
            fight.combat->Step(1);
        return std::exchange(fight.announced, {});
    };
    EXPECT_THAT(play(20), IsEmpty());
    for (const Slot slot : {0, 1})
        fight[slot].seconds = Snake::kSparedSeconds;
    // Two computers are ready, yet one cast is heard in seven seconds and the other's in the next
    // three: the pause is shared between them.
    EXPECT_THAT(play(7), ElementsAre("DP_UseSkill:2,3"));
    EXPECT_THAT(play(3), ElementsAre("DP_UseSkill:3,3"));
}

TEST(CombatTest, MalformedAndMisplacedTextsChangeNothing) {
    Fight raid(true);
    // Each text breaks one thing, such as an unknown name, a missing or surplus part, or a number
    // out of range. Directions run from 0 to 31, so 32 is the first one refused.
    for (const char* text : {"CN_UseSkill", "CN_UseSkill:0", "CN_UseSkill:0,4", "CN_ApplayDamage:0/x/Bite/0",
                             "CN_ApplayDamage:0/0/Unknown/0", "CN_ApplayDamage:0/0/Bite/0,",
                             "CN_CS_StatusEffects:0/9/0", "CN_NewMonster:S999,0,0,0", "CN_NewMonster:S012,nan,0,0",
                             "CN_Player_SetPos:0,1,2", "CN_Player_SetDirection:0,32"})
        EXPECT_THROW(raid.Say(0, text), std::invalid_argument) << text;
    Fight standard(false);
    // These do not throw: a text of unknown name, or one that has force only in a raid, is passed
    // over.
    for (const char* text : {"test:aaa,bbb", "CN_NewMonster:S012,0,0,0", "CN_Player_SetPos:0,1,2,3"})
        standard.Say(0, text);
    for (Fight* fight : {&raid, &standard}) {
        // A throw leaves Say before it empties the list, so anything announced ahead of the error
        // would show up here.
        EXPECT_THAT(fight->announced, IsEmpty());
        EXPECT_EQ((*fight)[0].energy, 20);
        EXPECT_EQ((*fight)[0].head, Vec3(0, 0, -5));
    }
}

TEST(CombatTest, TheFirstPlayerLeadsTheRaid) {
    Fight raid(true);
    // The two players and ten monsters, which are in the arena from the start.
    EXPECT_EQ(raid.arena.Snakes().size(), 12u);
    EXPECT_THAT(raid.Say(1, "CN_NewMonster:S012,5,0,5"), IsEmpty());
    EXPECT_THAT(raid.Say(0, "CN_NewMonster:S012,5,0,5"), ElementsAre("DP_NewMonster:101"));
    EXPECT_EQ(raid[101].skin, 12);
    raid.Say(0, "CN_Player_SetDirection:101,8");
    raid.Say(1, "CN_Player_SetDirection:101,16");
    raid.Say(1, "CN_Player_SetDirection:1,16");
    // A direction is a step of 11.25 degrees, so 8 is 90 and 16 is 180. Slot 1 may turn itself but
    // not the monster.
    EXPECT_EQ(raid[101].wantedHeading, 90);
    EXPECT_EQ(raid[1].wantedHeading, 180);

    raid.Say(0, "CN_ApplayDamage:0/0/Doom/1");
    EXPECT_THAT(raid.Say(0, "CN_CS_StatusEffects:0/1/1"), IsEmpty());
    // Puts slot 1 onto the leader's place, where a crash between enemies would be fatal.
    raid.Say(0, "CN_Player_SetPos:1,0,0,-5");
    Play(raid.arena, kTick);
    EXPECT_TRUE(raid[0].isAlive && raid[1].isAlive) << "players cannot hurt one another";
    EXPECT_LT(raid[1].head.x, 0.1f);

    raid.Say(0, "CN_ApplayDamage:101/0/TurtleLightning/101");
    EXPECT_FALSE(raid[101].isAlive);
    // The new monster takes the next slot and not the one just struck down.
    EXPECT_THAT(raid.Say(0, "CN_NewMonster:S012,5,0,5"), ElementsAre("DP_NewMonster:102"));
    raid.Say(0, "CN_Player_SetSkin:101,S001");
    // Unlike nan above, 1e30 is a finite number and is accepted, but the place is brought inside
    // the arena.
    raid.Say(0, "CN_Player_SetResurrection:101,1e30,0,0");
    EXPECT_TRUE(raid[101].isAlive && raid[101].skin == 1);
    EXPECT_LT(glm::length(raid[101].head), Arena::kRadius);
}

// The developer panels kill, revive and move a snake with the texts that the raid's script sends for its monsters.
TEST(CombatTest, KillReviveAndMoveTextsReachOnlyWhatTheSenderMayName) {
    Fight raid(true);
    raid.Say(0, "CN_NewMonster:S012,5,0,5");
    // The arena is not stepped in this test, so a head can only move if a text moves it.
    const Vec3 leaderHead = raid[0].head, ownHead = raid[1].head;
    for (const char* text : {"CN_ApplayDamage:0/0/TurtleLightning/0", "CN_ApplayDamage:101/0/TurtleLightning/101",
                             "CN_ApplayDamage:1/0/TurtleLightning/0", "CN_Player_SetPos:0,9,0,9",
                             "CN_Player_SetPos:1,9,0,9", "CN_Player_SetPos:101,9,0,9"})
        raid.Say(1, text);
    EXPECT_TRUE(raid[0].isAlive && raid[1].isAlive && raid[101].isAlive);
    EXPECT_EQ(raid[0].head, leaderHead);
    EXPECT_EQ(raid[1].head, ownHead);
    EXPECT_NE(raid[101].head, Vec3(9, 0, 9));

    raid.Say(1, "CN_ApplayDamage:1/0/TurtleLightning/1");
    raid.Say(0, "CN_ApplayDamage:0/0/TurtleLightning/0");
    ASSERT_FALSE(raid[0].isAlive || raid[1].isAlive) << "each may strike itself down";
    raid.Say(1, "CN_Player_SetResurrection:0,0,0,0");
    // Even the leader, who may move another player, may not revive one.
    raid.Say(0, "CN_Player_SetResurrection:1,0,0,0");
    EXPECT_FALSE(raid[0].isAlive || raid[1].isAlive) << "nobody revives another player";
    raid.Say(1, "CN_Player_SetResurrection:1,2,0,2");
    EXPECT_TRUE(raid[1].isAlive);

    Fight standard(false);
    // The strike on oneself works outside the raid too; the revive that follows is ignored.
    standard.Say(0, "CN_ApplayDamage:0/0/TurtleLightning/0");
    standard.Say(0, "CN_Player_SetResurrection:0,0,0,0");
    EXPECT_FALSE(standard[0].isAlive) << "outside the raid the server revives";
}

} // namespace
} // namespace Vyperon::LocalServers
