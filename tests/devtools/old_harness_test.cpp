/*
 * Feeds made-up server states to the old harness scene and checks the scene objects that come out.
 * Two tests write a world state into the receiver and follow what its controllers take from the
 * body pool and give back. The third hands one gamer straight to the older display's agent. Every
 * change of state is followed by an engine run before its effects on the scene are read, because
 * the objects catch up as frames pass.
 */
#include "devtools/old_harness.h"
#include "devtools/older_display.h"
#include "tests/support/game_test.h"

namespace Vyperon {
namespace {

using GamingServer::Gaming::Packet::Gamer;
using testing::ElementsAre;

class OldHarnessTest : public GameTest {
protected:
    OldHarnessTest() {
        Scenes::Load("Scene_OldHarness");
        WaitForScene("Scene_OldHarness");
        engine.Run(0.05);
    }

    static SnakeMoveReceiver& Receiver() { return *Scenes::FindOfType<SnakeMoveReceiver>(); }
    static GameObjPool& Pool(std::string_view name) { return *PoolMgr::GetInst().GetPool(name); }
    // The id also sets the place: player 1 stands at x 2, and its node 9 lies at (2, 0, -4.5).
    // Length and node count are separate arguments, so a test can tell pooled bodies from the
    // server's nodes.
    static Gamer Player(std::uint8_t id, float length, int nodes) {
        Gamer gamer{.PlayerId = id, .HeroId = 3};
        gamer.Information_position.Position = {2.0f * id, 0, 0};
        gamer.NodeLength = length;
        for (int node = 0; node < nodes; ++node)
            gamer.Information_character.Body.Nodes.push_back({{2.0f * id, 0, -0.5f * node}});
        return gamer;
    }
    // Replaces the whole state instead of merging into it, so a call has to name each player it
    // still wants present.
    void Show(std::vector<Gamer> gamers) {
        Receiver().state = GamingServer::Gaming::Packet::WorldState{.Gamers = std::move(gamers)};
        engine.Run(0.05);
    }
};

TEST_F(OldHarnessTest, MirrorsEachPlayerWithPooledBodiesAndTheServersNodes) {
    Show({Player(1, 8.7f, 10), Player(2, 3, 3)});
    ASSERT_EQ(Receiver().controllers.size(), 2u);
    SnakeController& first = *Receiver().controllers[0];
    EXPECT_EQ(first.playerId, 1);
    EXPECT_EQ(first.BodyGoCount(), 8) << "the length is cut to a whole count";
    EXPECT_EQ(first.onlineBodies.size(), 10u);
    EXPECT_EQ(first.onlineBodies[9]->Position(), Vec3(2, SnakeController::kOnlineBodyHeight, -4.5f));
    EXPECT_FLOAT_EQ(first.bodygos[0]->Position().y, SnakeController::kBodyHeight);
    EXPECT_EQ(Pool("body").UsingCount(), 8 + 3);

    // Shorter: the surplus at the tail end goes back.
    const std::vector<SceneObject*> nodes = first.onlineBodies;
    // Both lists are copies taken before the snake shrinks. They keep the pointers to the surplus
    // objects, which are still read below to see that they were switched off.
    const std::vector<SceneObject*> bodies = first.bodygos;
    Show({Player(1, 5, 7), Player(2, 3, 3)});
    EXPECT_EQ(first.onlineBodies, std::vector(nodes.begin(), nodes.begin() + 7));
    EXPECT_FALSE(nodes[7]->IsActive() || nodes[8]->IsActive() || nodes[9]->IsActive());
    EXPECT_EQ(first.bodygos, std::vector(bodies.begin(), bodies.begin() + 5));
    EXPECT_EQ(Pool("body").UsingCount(), 5 + 3);

    // The length stays 3, so it is the state alone that brings the bodies to 0 and the pool from 8
    // in use down to 5.
    Gamer dead = Player(2, 3, 3);
    dead.State = EGamerState::Die;
    Show({Player(1, 5, 7), dead});
    EXPECT_EQ(Receiver().controllers[1]->BodyGoCount(), 0);
    EXPECT_EQ(Pool("body").UsingCount(), 5);
}

TEST_F(OldHarnessTest, AControllerGivesItsTailEndBackFirst) {
    Show({Player(1, 8, 0)});
    SnakeController& snake = *Receiver().controllers[0];
    const std::vector<SceneObject*> bodies = snake.bodygos;
    EXPECT_THAT(snake.RemoveBody(3), ElementsAre(bodies[7], bodies[6], bodies[5]));
    EXPECT_EQ(snake.BodyGoCount(), 5);
    EXPECT_EQ(snake.BodyLength(), 5);
    EXPECT_EQ(snake.Die().size(), 5u);
    EXPECT_EQ(snake.BodyGoCount(), 0);
}

TEST_F(OldHarnessTest, TheOlderDisplayTurnsToTheHeadingAndGrowsANodeEachFrame) {
    GamerAgent& agent = *Scenes::FindOfType<GamerAgent>();
    // Entry 1 is +z and entry 9 is +x, eight steps for 90 degrees, so one step is 11.25 degrees.
    // Entry 2 therefore has x = sin(11.25°) = 0.19509.
    EXPECT_EQ(agent.AngleofAspect[1], (std::array<float, 3>{0, 0, 1}));
    EXPECT_EQ(agent.AngleofAspect[9], (std::array<float, 3>{1, 0, 0}));
    EXPECT_NEAR(agent.AngleofAspect[2][0], 0.19509f, 1e-5f);
    EXPECT_EQ(agent.AngleofAspect[0], (std::array<float, 3>{}));
    ASSERT_EQ(agent.Bodys.size(), 1u);
    EXPECT_EQ(agent.Bodys[0]->Position(), Vec3(0, 0, -1)) << "one unit behind";

    Gamer gamer = Player(4, 3, 3);
    gamer.Information_position.Rotation = static_cast<Controller::Direction::D32>(9);
    gamer.Information_character.RotateSpeed = 0.5f;
    gamer.Information_character.Body.NodeDistance = 0.5f;
    agent.UpdateState(gamer);
    // Exactly one frame: a second one would turn the agent past 45 and add another body.
    engine.Run(0.02, 0.02);
    EXPECT_EQ(agent.targetAngle, 90);
    EXPECT_NEAR(agent.Object().EulerAngles().y, 45, 0.01f) << "half way, the short way round";
    EXPECT_EQ(agent.Bodys.size(), 2u);
    EXPECT_EQ(GamerAgent::head, Vec3(8, 0, 0));
    EXPECT_EQ(agent.Bodys[1]->Get<Node>()->PlayerId, 4);
    engine.Run(0.2, 0.02);
    // Ten more frames pass, yet growth stops at the gamer's three. The last body rests at x 2 * 4
    // and z -0.5 * 2.
    ASSERT_EQ(agent.Bodys.size(), 3u);
    EXPECT_EQ(agent.Bodys[2]->Position(), Vec3(8, 0, -1));

    agent.DestoryState();
    engine.Run(0.02);
    EXPECT_EQ(Scenes::Find("SnakeSubBody"), nullptr);
    EXPECT_EQ(Scenes::FindOfType<GamerAgent>(), nullptr);
}

} // namespace
} // namespace Vyperon
