/*
 * Plays the whole training course inside the test's process and checks that it ends in the lobby.
 * The test steps the simulation and lets the trainee act through PlayFrame, which reads what the
 * course asks for and answers with mouse or space bar. Steer and Lift share isDown_, so the button
 * stays held over many frames of play and is let go before a text is answered.
 */
#include "match/offline/main_caculate.h"
#include "match/offline/train.h"
#include "match/world/arena_map.h"
#include "match/world/floor_items.h"
#include "userserver/session/save_theme.h"

#include "engine/math/random.h"
#include "tests/driver/ui_driver.h"
#include "tests/match/match_test.h"

namespace Vyperon {
namespace {

const Vec2 kThumb(400, 300);

// Plays with the mouse and the space bar only, looking at the simulation as a player looks at the screen.
class Trainee {
public:
    std::vector<std::string> textsRead;

    void PlayFrame() {
        const train* course = Scenes::FindOfType<train>();
        if (!course)
            return;
        // While the course asks for nothing, the snake is simply played, and the button stays down
        // from frame to frame.
        if (course->missionRequest() == train::Response::None)
            return Steer(Goal() - Snake(0).Head().Position());
        Lift();
        Ui::SetKey("Space", false);
        if (!course->isTextAllReveal())
            return Ui::ClickAt(kThumb); // hurries the text
        // Read only once fully revealed, so the beginnings that the test looks for are there.
        textsRead.push_back(Ui::TextOf("words"));
        if (course->missionRequest() == train::Response::Tap) {
            Ui::Click("cover");
        } else if (course->missionRequest() == train::Response::Steer) {
            // The negated head position points from the head to the arena's centre.
            Steer(-Snake(0).Head().Position());
        } else {
            Ui::SetKey("Space", true);
            Engine::Current().Run(0.3);
            Ui::SetKey("Space", false);
        }
    }

private:
    static const MainCaculate::character& Snake(int slot) { return MainCaculate::Inst->Character(slot); }

    // Fallen diamonds come first. Otherwise it circles, which shows the rival its flank.
    static Vec3 Goal() {
        const Vec3 head = Snake(0).Head().Position();
        // Too far out, the way back to the centre comes before diamonds, and those beyond the same
        // radius are left lying.
        if (glm::length(head) > 10.5f)
            return Vec3(0);
        for (const auto& [id, item] : ArenaMap::Nodes)
            if (item->Get<GSDiamond>() && glm::length(item->Position()) < 10.5f)
                return item->Position();
        // The goal lies 35 degrees further round at radius 8.5 and moves on with the head. From a
        // head at 8.5 it is about 5.1 away, so the snake never arrives and keeps circling.
        return Math::Euler(0, 35, 0) * Math::Normalized(head) * 8.5f;
    }

    // A hand is never quite still.
    void Steer(const Vec3& direction) {
        // Only the first call presses; later ones drag the held button.
        if (!std::exchange(isDown_, true))
            Ui::Press(kThumb);
        Ui::MoveTo(kThumb + Math::Normalized(Vec2(direction.x, direction.z)) * 120.0f +
                   Random::InsideUnitCircle() * 3.0f);
    }

    void Lift() {
        if (std::exchange(isDown_, false))
            Ui::Release(kThumb);
    }

    bool isDown_ = false;
};

using TrainingJourney = MatchTest;

TEST_F(TrainingJourney, APlayerFinishesTheCourseAndReturnsToTheLobby) {
    // An empty lobby is enough, since only the scene's name is checked.
    const TemporaryAssets lobby{{"scenes/Scene_Lobby.json", R"({"objects": []})"}};
    Random::Seed(1);
    rig.Enter(Room::Train);
    Trainee trainee;
    // The comma plays the frame first and then tests the scene.
    const bool isBack = StepUntil([&] { return trainee.PlayFrame(), Scenes::CurrentName() == "Scene_Lobby"; }, 900);

    ASSERT_TRUE(isBack) << testing::PrintToString(trainee.textsRead);
    for (const char* start :
         {"Welcome", "Hold Boost", "The storm", "Quick", "Your head is out", "A rival", "Got him", "20 diamonds"})
        EXPECT_THAT(trainee.textsRead, testing::Contains(testing::StartsWith(start)));
    EXPECT_EQ(SaveTheme::HaveTrainBouns(), "true");
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace Vyperon
