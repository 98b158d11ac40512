/*
 * Tests behaviour trees from single nodes up to the shipped brain at play. The plain tests build
 * composites, brain files and geometry with no bot at all. The BotTest fixture puts a bot into a
 * made-up match, feeds it packets and runs small JSON trees on its blackboard. The effect of a
 * tree shows in its result, in the values it leaves on the blackboard and in the headings and
 * counts that the rig records. The tests that run JSON trees call Enter first, so that the
 * blackboard already describes a snake in a match.
 */
#include "bots/brain_files.h"
#include "bots/nodes/blackboard_nodes.h"
#include "bots/nodes/steering_nodes.h"
#include "bots/nodes/target_nodes.h"
#include "engine/core/text.h"
#include "tests/bots/bot_rig.h"
#include "tests/support/engine_test.h"

namespace Vyperon::Bots {
namespace {

using enum EBehaviourResult;
using testing::ElementsAre;
using testing::FloatNear;

// Appends one leaf for each given result, in order. The leaves keep the `runs` pointer, so the
// counter must outlive the returned tree.
template <class Composite>
Composite With(Composite composite, std::vector<EBehaviourResult> results, int* runs = nullptr) {
    for (const EBehaviourResult result : results)
        composite.AddNext(std::make_shared<ActionNode>([=](IAIBot*, float) {
            if (runs)
                ++*runs;
            return result;
        }));
    return composite;
}

TEST(BehaviourTree, CompositesCombineTheirChildrensResults) {
    int runs = 0;
    // Running ends the sequence at its second child; the third is not reached, which the count of
    // 2 confirms.
    EXPECT_EQ(With(Sequence(), {Success, Running, Failure}, &runs).Run(nullptr, 0), Running);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(With(Selector(), {Failure, Success, Running}).Run(nullptr, 0), Success);
    EXPECT_EQ(Selector().Run(nullptr, 0), Failure);
    // Failure is the inverse of the second child's Success; inverting the first child would give
    // Success.
    EXPECT_EQ(With(Negative(), {Failure, Success}).Run(nullptr, 0), Failure);
    EXPECT_THROW(Entry().Run(nullptr, 0), BrainError);

    // Both runs see the same child results and still end differently, so a Parallel carries state
    // from one run to the next. The two calls must be made on the same object and in this order.
    Parallel patient = With(Parallel(2), {Failure, Running});
    EXPECT_EQ(patient.Run(nullptr, 0), Success);
    EXPECT_EQ(patient.Run(nullptr, 0), Failure);
}

std::string Reexported(std::string_view bytes) {
    BehaviourTreeBuilder builder;
    return AIBrainUtilities::Export(AIBrainUtilities::Import(builder, nullptr, bytes));
}

TEST(BrainFiles, WriteBackWhatTheyRead) {
    const std::string shipped = Assets::Read("brains", "Forager");
    EXPECT_EQ(Reexported(shipped), shipped);

    BehaviourTreeBuilder builder;
    // Keys match whatever their case. Of the two spellings of the value, the second, -2, is the
    // one that gets exported.
    AIBrainUtilities::FromJson(builder, nullptr,
                               fmt::format(R"({{"TypeName": "Sequence", "Children": [
        {{"TypeName": "Negative"}}, {{"TypeName": "SetIntNode", "name": "{}", "Value": 9, "value": -2}}]}})",
                                           std::string(200, 'n')));
    const std::string bytes = AIBrainUtilities::Export(builder);
    using namespace std::string_literals;
    // After four head bytes, a 1 precedes each node and a 0 closes a composite's children. Strings
    // carry their length in groups of seven bits, lowest first: octal 10 is 8 for Sequence, and C8
    // 01 is 72 + 1 * 128 = 200. The -2 is four bytes, low byte first. The literals need the s
    // suffix, since a plain C string would end at the first zero.
    EXPECT_EQ(bytes, "\1\0\0\0\1\10Sequence\1\10Negative\0\1\12SetIntNode\xC8\1"s + std::string(200, 'n') +
                         "\xFE\xFF\xFF\xFF\0"s);
    // A node of unknown type, put right after the head, is skipped on import and so missing from
    // the export.
    EXPECT_EQ(Reexported(bytes.substr(0, 4) + "\1\4Nope" + bytes.substr(4)), bytes);

    const std::string json = AIBrainUtilities::ToJson(builder.Build());
    EXPECT_EQ(AIBrainUtilities::ToJson(AIBrainUtilities::FromJson(json)), json);
}

TEST(BrainFiles, RefuseWhatIsCutOffTooDeepOrUnknown) {
    std::string deep = "head";
    // No zero closes a Sequence here, so each one lies inside the one before. The reader has to
    // give up with a BrainError before the nesting exhausts the stack.
    for (int i = 0; i < 100'000; ++i)
        deep += "\1\10Sequence";
    // In turn: a head short of its four bytes, a name length of 2147483647 with no name behind it,
    // the deep nesting, and a node that stops after its string x.
    for (const std::string& bytes :
         {std::string("hea"), std::string("head\1\xFF\xFF\xFF\xFF\7"), deep, std::string("head\1\13SetFlagNode\1x")})
        EXPECT_THROW(Reexported(bytes), BrainError);
    // Valid JSON is refused too when it makes no brain: ActionNode wraps a C++ function and cannot
    // come from a file, Children must be a list, and Value must be a number.
    for (const char* json :
         {"{", "[]", "{}", R"({"TypeName": "ActionNode"})", R"({"TypeName": "Entry", "Children": 1})",
          R"({"TypeName": "SetFloatNode", "Value": "much"})"})
        EXPECT_THROW(AIBrainUtilities::FromJson(json), BrainError) << json;
}

class BotTest : public testing::Test, public BotRig {
protected:
    // The own snake heads along +x and stands at the origin.
    void Enter(const std::string& brainPath = {}) {
        Start(brainPath);
        // A heading takes two states: the move from -0.08 to 0 within one tick is what points the
        // snake along +x.
        Tick({Gamer(0, -0.08f, 0)});
        Tick({Gamer(0, 0, 0)});
    }
    // Builds a new tree on each call, so only the blackboard carries anything over from one call
    // to the next. Nodes see a frame time of 0.5 s.
    EBehaviourResult Run(const std::string& json) {
        BehaviourTreeBuilder builder;
        return AIBrainUtilities::FromJson(builder, &bot.BrainCache, json).Build()->Run(&bot, 0.5f);
    }
    Vector3 Target() const { return bot.BrainCache.GetValue<SimObjectPointer>("Target")->Position(); }
};

TEST_F(BotTest, LoadsEachFormOfBrainAndStartsEveryMatchAfresh) {
    const TemporaryDirectory folder;
    const std::string binary = Assets::Read("brains", "Forager");
    // The flag tells whether a brain must come out. The file name decides the format: the content
    // that loads from a.json is refused in a.brain.json, and good binary is refused in a.txt. A
    // line break after the Base64 does no harm.
    const std::tuple<const char*, std::string, bool> files[] = {{"a.brain", binary, true},
                                                                {"a.tbrain", ToBase64(binary) + "\n", true},
                                                                {"a.json", R"({"TypeName": "Entry"})", true},
                                                                {"a.brain.json", R"({"TypeName": "Entry"})", false},
                                                                {"a.txt", binary, false}};
    for (const auto& [name, content, loads] : files) {
        WriteFileAtomically(folder.Path() / name, content);
        // The same bot starts again for each file, so a refused file must also clear the brain
        // that the file before it left.
        Enter(folder.Path() / name);
        EXPECT_EQ(bot.Brain() != nullptr, loads) << name;
    }

    // With no path given, the brain comes from this variable as Base64. It is unset right after
    // the start, or later tests in the process would load it too.
    setenv("BrainBuffer", ToBase64(binary).c_str(), 1);
    Start();
    unsetenv("BrainBuffer");
    // The positions of the former match are gone until the first tick of the new one.
    EXPECT_THROW(bot.HeadPosition(), BrainError);
    Tick({Gamer(0, 5, 5)});
    Tick({Gamer(0, 5, 6)});
    EXPECT_EQ(bot.HeadPosition().z(), 6);
    EXPECT_EQ(std::dynamic_pointer_cast<IDecorate>(bot.Brain())->Children.size(), 1u);
}

TEST_F(BotTest, CalculatesOnTheBlackboardWithoutConvertingNumbers) {
    Enter();
    AIMemory& memory = bot.BrainCache;
    EXPECT_EQ(Run(R"({"TypeName": "CheckIntNode", "Name": "BodyLength", "Value": 5})"), Success);
    // BodyLength is stored as an int, which a float node does not convert, so the check fails.
    EXPECT_EQ(Run(R"({"TypeName": "CheckFloatNode", "Name": "BodyLength", "CompareType": 1})"), Failure);
    Run(R"({"TypeName": "DeltaTimeNode", "Name": "Timer"})");
    // A missing timer counts from 0, and the node takes off the 0.5 s that Run passes.
    EXPECT_EQ(memory.GetValue<float>("Timer"), -0.5f);
    EXPECT_THROW(Run(R"({"TypeName": "SetFlagNode"})"), BrainError);

    // Value, divisor, expected N and result. -7 / 2 is cut towards zero to -3, not floored to -4.
    // A zero divisor fails and leaves N at 7. INT32_MIN / -1 does not fit an int, so it must wrap
    // instead of being left to the processor.
    const std::tuple<int, int, int, EBehaviourResult> divisions[] = {
        {-7, 2, -3, Success}, {7, 0, 7, Failure}, {INT32_MIN, -1, INT32_MIN, Success}};
    for (const auto& [value, divisor, quotient, result] : divisions) {
        memory.SetValue("N", value);
        EXPECT_EQ(
            Run(fmt::format(R"({{"TypeName": "ModifyIntNode", "Name": "N", "Diff": {}, "ModifyType": 3}})", divisor)),
            result);
        EXPECT_EQ(memory.GetValue<int>("N"), quotient);
    }
}

TEST_F(BotTest, LocksTheBestCandidateAndKeepsItWhenItIsGone) {
    Enter();
    AddItem(1, ItemType::SmallFood, 1, 0);
    AddItem(2, ItemType::Diamond, 5, 0);
    AddItem(3, ItemType::BigFood, 9, 0);
    auto rich = Gamer(1, 20, 0), richer = Gamer(2, 25, 0);
    rich.DiamondValue = 200'000;
    richer.DiamondValue = 300'000;
    // The own snake is known by its slot 0, not by its place in the packet.
    Tick({richer, Gamer(0, 0, 0), rich});

    EXPECT_EQ(Run(R"({"TypeName": "SearchItemNode", "Name": "List"})"), Failure);
    // A range of -1 has no limit; without a setting not even the food 1 unit away is found.
    EXPECT_EQ(Run(R"({"TypeName": "SearchItemNode", "Name": "List", "Setting": {"Range": -1}})"), Success);
    const auto lock = [&](const char* kind, int order) {
        Run(fmt::format(
            R"({{"TypeName": "Lock{}TargetNode", "CandidateList": "List", "Name": "Target", "Setting": {}}})", kind,
            order));
        return Target().x();
    };
    // Order 0 takes the nearest item and 2 the diamond. Orders 1 and 4 both give the item at 9,
    // the farthest and the only big food. The unknown 42 acts like 0 instead of failing.
    for (const auto& [order, x] : {std::pair{0, 1}, {1, 9}, {2, 5}, {4, 9}, {42, 1}})
        EXPECT_EQ(lock("Item", order), x) << order;
    // The list still holds items here, which a player lock refuses. The search below replaces
    // them, so this check must come first.
    EXPECT_THROW(lock("Player", 2), BrainError);

    Run(R"({"TypeName": "SearchPlayerNode", "Name": "List", "Setting": {"Range": -1}})");
    EXPECT_EQ(lock("Player", 2), 25);
    const char* track = R"({"TypeName": "TrackPlayerNode", "Name": "Target"})";
    EXPECT_EQ(Run(track), Success);
    // Leaving the other snakes out of the packet removes them. Tracking then fails, but the target
    // keeps its last place.
    Tick({Gamer(0, 0, 0, 100)});
    EXPECT_EQ(Run(track), Failure);
    EXPECT_EQ(Target().x(), 25);
}

TEST_F(BotTest, SendsAHeadingOnlyWhenItsSectorChanges) {
    Enter();
    // One node serves all the runs, because it remembers what it sent last; a tree rebuilt by Run
    // would forget it.
    InputAngleNode input;
    input.BrainCache = &bot.BrainCache;
    // -15 and -20 share a sector, so the second is not sent. 11 and 11.5 lie on either side of a
    // border, so both are, each with its own angle and not the sector's.
    for (const float degrees : {-15.0f, -20.0f, 11.0f, 11.5f}) {
        bot.BrainCache.SetValue(kInputDirect, Vector3(std::cos(degrees / 57.2958f), 0, std::sin(degrees / 57.2958f)));
        EXPECT_EQ(input.Run(&bot, 0), Running);
    }
    input.Run(&bot, 0);
    EXPECT_THAT(headings, ElementsAre(FloatNear(-15, 0.1f), FloatNear(11, 0.1f), FloatNear(11.5f, 0.1f)));
}

TEST_F(BotTest, ShippedBrainSeeksFoodAvoidsTroubleRevivesAndUsesSkills) {
    Enter(ShippedBrainPath());
    AddItem(1, ItemType::SmallFood, 3, 3);
    Tick({Gamer(0, 0.08f, 0)});
    // Seen from x = 0.08, the food at (3, 3) lies at atan(3 / 2.92), about 46 degrees.
    EXPECT_NEAR(headings.back(), 45, 12);

    Tick({Gamer(0, 0.16f, 0), Gamer(1, 0.9f, 0.4f)});
    EXPECT_GT(std::abs(headings.back()), 90) << "away from the snake ahead";

    AddItem(2, ItemType::SmallFood, 29.9f, 0);
    // The last head is 1.4 from the food and 1.5 from the 30 that Start raised as the environment.
    for (const float x : {28.4f, 28.5f})
        Tick({Gamer(0, x, 0)});
    EXPECT_GT(std::abs(headings.back()), 90) << "away from the boundary, not to the food beside it";

    for (int tick = 0; tick < 200; ++tick)
        Tick({Gamer(0, 0, 0)});
    auto dead = Gamer(0, 0, 0);
    // Death comes together with another flag, so it has to be tested as a bit, not by equality.
    // Fifty dead ticks must still ask for only one rebirth.
    dead.State = EGamerState::Die | EGamerState::God;
    for (int tick = 0; tick < 50; ++tick)
        Tick({dead});
    EXPECT_EQ(skills, 1);
    EXPECT_EQ(rebirths, 1);
}

TEST_F(BotTest, RebuildsBodiesAlongTheHeadsPathAndCapsTheirLength) {
    Start();
    // The parts sit 0.3 apart along the path, back from the head at (0.6, 0.3): 0.3 back is the
    // corner at x 0.6, 0.6 back is 0.3, and 0.9 back is 0. The fifth would need 1.2, more than the
    // path has, and stays at its start. The repeated state adds no length.
    for (const auto& [x, z] : {std::pair{0.0f, 0.0f}, {0.6f, 0.0f}, {0.6f, 0.0f}, {0.6f, 0.3f}})
        Tick({Gamer(0, x, z, 5)});
    std::vector<float> xs;
    for (const SimObjectPointer& part : bot.SearchAllPlayers())
        xs.push_back(part->Position().x());
    EXPECT_THAT(xs, testing::Pointwise(FloatNear(1e-4f), {0.6f, 0.6f, 0.3f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(bot.Velocity().z(), 0.3f / 0.04f);

    auto dead = Gamer(0, 0, 0);
    dead.State = EGamerState::Die;
    Tick({dead});
    EXPECT_TRUE(bot.SearchAllPlayers().empty());
    // A snake that has just appeared has no path behind it, so its whole body lies on its head and
    // a radius of 0.01 finds every part.
    Tick({Gamer(0, 9, 9, INT32_MAX), Gamer(1, 0, 0, 0)});
    EXPECT_EQ(std::ssize(bot.SearchPlayer({9, 0, 9}, 0.01f, {})), SimSnakePlayer::kMaxBodyLength);
}

TEST(BotGeometry, HandlesEmptyEdgesAndRaisesContactsOneWay) {
    Graph path;
    EXPECT_THROW(path.GetPoints(1, 1, 0), std::logic_error);
    path.Add({1, 0, 0});
    // Equal vertices make an edge of length zero, where dividing by the length would give no
    // usable point.
    path.Add({1, 0, 0});
    EXPECT_EQ(path.GetPointInGraph(0).x(), 1);
    EXPECT_EQ(path.GetPoints(1, 1, -1).at(0).x(), 1);
    // Asking for more vertices than the two there are empties the path.
    path.RemoveLastVertices(9);
    EXPECT_THROW(path.GetVertex(0), std::logic_error);

    SimSnake snake(3, 1), rival(3, 1);
    snake.ResetSnakePosition({});
    rival.ResetSnakePosition({});
    SimSphereCollision touching({1, 0, 0}, 1, CollisionGroup::Item, CollisionGroup::Player);
    SimSphereCollision indifferent({}, 1, CollisionGroup::Item, CollisionGroup::None);
    touching.Register();
    indifferent.Register();
    std::vector<SimCollision*> contacts;
    const Tracked listener;
    snake.Collision().OnCollisionEvent.Add(&listener, [&](SimCollision& other) { contacts.push_back(&other); });
    CollisionSimulator::GetInstance().Update();
    // The rival and the indifferent sphere overlap the snake as well, but only the sphere that
    // names the Player group is reported to it.
    EXPECT_THAT(contacts, ElementsAre(&touching));
}

} // namespace
} // namespace Vyperon::Bots
