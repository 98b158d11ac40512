/*
 * Enters the skill test scene by way of the lobby and checks the room it builds around one test
 * snake. The tests reach that snake through the scene's button driver, a static pointer that is
 * set while the scene lives. They cover the order of the room and leader board, aiming and casting
 * with the button, and a key that pauses the hint. Input is given as presses and keys, with engine
 * time in between so that it takes effect.
 */
#include "combat/input/skill_aim.h"
#include "combat/skills/skill_base.h"
#include "devtools/skill_test.h"
#include "match/snake/segment_components.h"
#include "match/snake/snake_head.h"
#include "match/world/game_play_statistics.h"
#include "match/world/snake_manager.h"
#include "tests/combat/active_skills.h"
#include "tests/support/game_test.h"
#include "tests/support/lobby_steps.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;

class SkillTestScene : public GameTest {
protected:
    SkillTestScene() {
        StartGame();
        LobbySteps::EnterLobby("Noodles");
        Scenes::Load("Scene_SkillTest");
        WaitForScene("Scene_SkillTest");
        // Both pointers are awaited because the helpers below follow the driver and its snake
        // without testing for null.
        WaitUntil("the test snake", [] { return SkillTestButt::_ && DudavIzaveSnakeManager::gSnake; });
    }

    static DudavIzave& Snake() { return *SkillTestButt::_->貪吃蛇; }
    static SkillAim& Aim() { return *Snake().Object().Get<SnakeHead>()->Aim; }
};

TEST_F(SkillTestScene, TheTestSnakeAndItsEnemiesMakeARoomOfTheirOwn) {
    DudavIzave& snake = Snake();
    EXPECT_EQ(snake.Object().Name(), "A001_head");
    EXPECT_TRUE(snake.IsOwn());
    EXPECT_EQ(snake.playerSnakeStatus, DudavIzave::Test);
    std::vector<int> room;
    // The order of the list matters as much as its content: ids are collected as they come and
    // must read 1, 2, 3, 4. The leader board below has to show the same order.
    for (const Handle<DudavIzave>& each : DudavIzaveSnakeManager::currentRoomPlayer) {
        room.push_back(each->playerID);
        ASSERT_EQ(each->bodyList.size(), 1u) << "its own object is its head";
        EXPECT_EQ(each->Head(), &each->Object());
        EXPECT_EQ(each->Object().Get<GSidentification>()->gSnake, each.Get());
    }
    EXPECT_THAT(room, ElementsAre(1, 2, 3, 4)) << "the test snake first, then the enemies in order";

    std::vector<int> leaders;
    for (const auto& row : GamePlayStatistics::_->currentLeaderBoardList)
        leaders.push_back(row.id);
    EXPECT_THAT(leaders, ElementsAre(1, 2, 3, 4));

    Ui::Click("Large");
    EXPECT_LT(glm::length(snake.Object().LocalScale() - Vec3(1.6f)), 0.001f);
}

TEST_F(SkillTestScene, TheButtonAimsWhileHeldAndCastsTheSnakesSkillOnRelease) {
    engine.Run(0.1);
    // The aim is on before any press, so a visible ring is no sign that the button is held.
    EXPECT_TRUE(Aim().IsOn());
    EXPECT_EQ(Aim().Data.Mod, SkillAim_Data::Mod_enum::Circle) << "the skill's ring about the head";
    EXPECT_TRUE(Aim().Circle_Transform->IsActive());

    const Vec2 button = Ui::PlaceOf("Cast");
    Ui::Press(button);
    engine.Run(0.05);
    EXPECT_TRUE(ActiveSkills().empty()) << "holding only aims";
    Ui::Release(button);
    engine.Run(0.05);
    // Read after the release. The list was empty while the button was down, so the one skill in it
    // must come from letting go.
    const std::vector<SkillBase*> cast = ActiveSkills();
    ASSERT_EQ(cast.size(), 1u);
    EXPECT_EQ(cast[0]->OwnerSnake(), &Snake());
    EXPECT_LT(glm::length(cast[0]->Object().Position() - Snake().Object().Position()), 0.1f);
    EXPECT_NEAR(cast[0]->Object().EulerAngles().x, 0, 0.01f) << "aligned to the ground";
}

TEST_F(SkillTestScene, TheKeyAHoldsTheHintAndLettingGoPlaysItOn) {
    const SkillTestButt& tester = *SkillTestButt::_;
    Ui::SetKey("A", true);
    engine.Step(0.02);
    // Both components stop within one step of the key going down, and both resume within one step
    // of its release.
    EXPECT_FALSE(tester.TWP->IsEnabled());
    EXPECT_FALSE(tester.TWR->IsEnabled());
    Ui::SetKey("A", false);
    engine.Step(0.02);
    EXPECT_TRUE(tester.TWP->IsEnabled());
    EXPECT_TRUE(tester.TWR->IsEnabled());

    // Leaving the scene destroys the driver, so the tester reference must not be used from here
    // on. The static pointer has to be null again, as a stale one would pass the null test in the
    // fixture's wait.
    Scenes::Load("Scene_FrameRate");
    WaitForScene("Scene_FrameRate");
    EXPECT_EQ(SkillTestButt::_, nullptr) << "no pointer outlives the driver";
}

} // namespace
} // namespace Vyperon
