/*
 * Runs a client and a server of the network demo inside one engine and works them through the
 * buttons of the demo scene. What the client sends is judged on the receiving side, from the log
 * and from the monitor's peer list, while the client's own information text shows its view of the
 * connection. Messages need engine steps to arrive, so checks come after a step.
 */
#include "app/set_up.h"
#include "devtools/network_demos/loopback_demo.h"
#include "engine/scene/scenes.h"
#include "tests/driver/ui_driver.h"
#include "tests/support/engine_test.h"

#include <nlohmann/json.hpp>

namespace Vyperon {
namespace {

using namespace GameServerAPI::Demo;

class LoopbackDemoTest : public EngineTest {
protected:
    LoopbackDemoTest() {
        SetUpGame(engine);
        Scenes::Load("Scene_LoopbackDemo");
        // The tests expect the connection to be up when their body starts, and these three frames
        // are the time it gets for that.
        engine.Step(0.02);
        engine.Step(0.02);
        engine.Step(0.02);
    }

    static const MyServerMonitor& Monitor() { return *Scenes::FindOfType<MyServerMonitor>(); }
    static const MyClient& Client() { return *Scenes::FindOfType<MyClient>(); }

    // The x of each vector that the server has logged.
    std::vector<float> Received() const {
        // Parses the JSON that follows the prefix, so a line ending in {"x":1.5,"y":0,"z":0}
        // yields 1.5. Lines without the prefix are skipped, and the order of the log is kept.
        std::vector<float> xs;
        const std::string prefix = "ReceiveVector3Handler: ";
        for (const std::string& line : log.Lines())
            if (const auto at = line.find(prefix); at != std::string::npos)
                xs.push_back(nlohmann::json::parse(line.substr(at + prefix.size()))["x"].get<float>());
        return xs;
    }
};

TEST_F(LoopbackDemoTest, TheClientConnectsAtTheStartAndTheMonitorListsItsPeer) {
    EXPECT_TRUE(log.Contains("Server : Local Start!"));
    EXPECT_TRUE(log.Contains("Receive connection request."));
    ASSERT_EQ(Monitor().PeerInfo().size(), 1u);
    EXPECT_THAT(Monitor().PeerInfo()[0], testing::EndsWith("IsConnecting:True"));
    EXPECT_THAT(Client().Information(), testing::EndsWith("IsConnecting:True"));

    Ui::Click("=Disconnect");
    engine.Step(0.02);
    EXPECT_TRUE(log.Contains("Client disconnected."));
    EXPECT_TRUE(Monitor().PeerInfo().empty());
    EXPECT_THAT(Client().Information(), testing::EndsWith("IsConnecting:False"));

    // A new connection is a new peer.
    Ui::Click("=Connect");
    engine.Step(0.02);
    ASSERT_EQ(Monitor().PeerInfo().size(), 1u);
    EXPECT_THAT(Client().Information(), testing::EndsWith("IsConnecting:True"));
}

TEST_F(LoopbackDemoTest, EachSendReachesTheServerWithAGrowingVector) {
    for (int press = 0; press < 3; ++press)
        Ui::Click("=Send");
    engine.Step(0.02);
    const std::vector<float> xs = Received();
    // Guards the indexing below. Three strictly growing values also show that no send was lost,
    // repeated or overtaken.
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_GT(xs[0], 0);
    EXPECT_GT(xs[1], xs[0]);
    EXPECT_GT(xs[2], xs[1]);
}

TEST_F(LoopbackDemoTest, ARequestIsAnsweredBye) {
    Ui::Click("=Request");
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Body:Bye"); }, 2));
    EXPECT_TRUE(log.Contains("Return Code:Ok"));
}

} // namespace
} // namespace Vyperon
