/*
 * Plays a match with the local servers' object sending switched on or off and checks what the
 * client draws from it. The setting travels in the options given to the base fixture, which then
 * starts the game, enters the lobby and joins a match before a test body runs. The tests read the
 * receiver's lists and the count of debug lines.
 */
#include "devtools/server_objects.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/scenes.h"
#include "tests/support/match_steps.h"

namespace Vyperon {
namespace {

using VyperGame::Gaming::SimpleGame::ShapeType;

LocalServers::Options WithServerObjects(bool isOn) {
    LocalServers::Options options = MatchSteps::ShortMatches();
    options.sendServerObjects = isOn;
    return options;
}

class ServerObjectsInAMatch : public GameTest {
protected:
    // The options reach the base class before StartGame runs, so the derived fixture can turn
    // sending off just by passing false.
    explicit ServerObjectsInAMatch(bool isOn = true) : GameTest(WithServerObjects(isOn)) {
        StartGame();
        LobbySteps::EnterLobby("Noodles");
        MatchSteps::EnterMatch();
    }
    static SimpleGODebugReceiver& Receiver() { return *Scenes::FindOfType<SimpleGODebugReceiver>(); }
    static int CountOf(ShapeType shape) {
        return static_cast<int>(std::ranges::count_if(Receiver().dataList, [&](const auto& entry) {
            // Entries may lack collider data, so the pointer is tested before its type is read.
            return entry.second.colData && entry.second.colData->type == shape;
        }));
    }
};

class NoServerObjectsInAMatch : public ServerObjectsInAMatch {
protected:
    NoServerObjectsInAMatch() : ServerObjectsInAMatch(false) {}
};

TEST_F(ServerObjectsInAMatch, TheServersBoxesSpheresAndRaysAreShown) {
    // Bumpers and heads are spheres, bodies boxes; the computer players' looks are rays.
    WaitUntil("the server's objects", [] { return CountOf(ShapeType::Box) > 0 && CountOf(ShapeType::Sphere) > 0; });
    WaitUntil("a computer player's look", [] { return DebugLines::Count() > 0; });

    // Heads are listed under 100 plus the player's ID, so player 2 would be found at 102.
    const int head = 100 + static_cast<int>(DudavIzaveSnakeManager::gSnake->playerID);
    ASSERT_TRUE(Receiver().objList.contains(head));
    const Vec3 before = Receiver().objList.at(head)->Object().Position();
    engine.Run(1);
    const SceneObject& shown = Receiver().objList.at(head)->Object();
    EXPECT_TRUE(shown.IsActive());
    EXPECT_GT(glm::distance(shown.Position(), before), 0.5f) << "the head's sphere goes where the server moves it";
    // The client's own head may differ a little from the server's, so 3 units of distance are
    // allowed.
    EXPECT_LT(glm::distance(shown.Position(), DudavIzaveSnakeManager::gSnake->Head()->Position()), 3.0f);
}

TEST_F(NoServerObjectsInAMatch, NothingIsSentWithoutTheSetting) {
    engine.Run(3);
    EXPECT_TRUE(Receiver().objList.empty());
    EXPECT_EQ(DebugLines::Count(), 0);
}

} // namespace
} // namespace Vyperon
