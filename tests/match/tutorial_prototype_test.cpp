/*
 * Runs the offline tutorial scene frame by frame and steers it with simulated keys. Two layers are
 * compared: the path, which holds direction, speed and length, and the model, whose pieces follow
 * it. Keys change the path at once, while the model catches up in later frames, so many checks
 * depend on the exact number of steps taken.
 */
#include "app/set_up.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "match/offline/tutorial_prototype.h"
#include "tests/driver/ui_driver.h"
#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

class TutorialPrototypeTest : public EngineTest {
protected:
    TutorialPrototypeTest() {
        SetUpGame(engine);
        Scenes::Load("Scene_TutorialPrototype");
        engine.Step(0.02);
        engine.Step(0.02);
    }

    static Tutorial::Main& Script() { return *Scenes::FindOfType<Tutorial::Main>(); }
    static Snake& Path() { return *Script().NowSnake->Snake; }
    static Vec3 HeadPlace() { return Script().SnakeObject().front()->Position(); }
    // The second step lets a frame pass with the key up, so the next tap starts from a clean
    // state.
    void Tap(std::string_view key) {
        Ui::SetKey(key, true);
        engine.Step(0.02);
        Ui::SetKey(key, false);
        engine.Step(0.02);
    }
};

TEST_F(TutorialPrototypeTest, OpensAFivePointSnakeAndEasesTheBoundaryOnce) {
    EXPECT_EQ(Script().SnakeObject().size(), 5u);
    EXPECT_EQ(Script().SnakeObject().front().Get(), Script().NowSnake->Head.Get());
    EXPECT_EQ(Script().SnakeObject().back().Get(), Script().NowSnake->Tail.Get());
    for (const Handle<SceneObject>& body : Script().NowSnake->Bodys)
        EXPECT_FALSE(body->IsActiveSelf());

    const Tutorial::ShrinkCircle& circle = *Script().CircleEffect;
    EXPECT_EQ(circle.Boundary, 30);
    EXPECT_FLOAT_EQ(circle.Distance, 27.75f);
    EXPECT_FLOAT_EQ(circle.Storms.front()->Object().LocalScale().x, 2.93125f);
    EXPECT_FLOAT_EQ(circle.Renderers.front()->material->GetFloat(PropertyId("_Dist")), 27.75f);
    // The distance already differs from the boundary of 30. It would drift on if the easing were
    // repeated without a change of boundary.
    engine.Run(1);
    EXPECT_FLOAT_EQ(circle.Distance, 27.75f) << "an unchanged boundary changes nothing";

    // The streak runs through every piece, head first.
    const auto& line = Scenes::FindOfType<LineRenderer>()->points;
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line.front(), Script().SnakeObject().front()->LocalPosition());
}

TEST_F(TutorialPrototypeTest, TheKeysSteerAndTheLaterTestWins) {
    Tap("D");
    // The key is already up again: a direction lasts until another key replaces it.
    EXPECT_EQ(Path().Vector(), kRight);
    const Vec3 start = HeadPlace();
    engine.Run(3);
    EXPECT_GT(HeadPlace().x - start.x, 1);

    // Of two keys held together the later test decides: D beats A, A beats S and S beats W. W
    // therefore takes effect only when no other steering key is down.
    const std::pair<std::vector<const char*>, Vec3> cases[] = {
        {{"A", "D"}, kRight}, {{"S", "A"}, -kRight}, {{"W", "S"}, -kForward}, {{"W"}, kForward}};
    for (const auto& [keys, expected] : cases) {
        for (const char* key : keys)
            Ui::SetKey(key, true);
        engine.Step(0.02);
        for (const char* key : keys)
            Ui::SetKey(key, false);
        engine.Step(0.02);
        EXPECT_EQ(Path().Vector(), expected) << keys.front();
    }
}

TEST_F(TutorialPrototypeTest, HoldingPSpeedsUpAndShedsTwoPiecesOneAFrame) {
    // The path drops from 5 to 3 points in the first frame. The model follows with 5, 4 and 3
    // pieces over three frames.
    Ui::SetKey("P", true);
    engine.Step(0.02);
    EXPECT_EQ(Path().Speed(), 5);
    EXPECT_EQ(Path().Length(), 3);
    EXPECT_EQ(Script().SnakeObject().size(), 5u) << "the model moves before the keys are read";
    engine.Step(0.02);
    EXPECT_EQ(Script().SnakeObject().size(), 4u);
    EXPECT_EQ(Script().NowSnake->Tail_Tween_f, 0);
    engine.Step(0.02);
    EXPECT_EQ(Script().SnakeObject().size(), 3u);
    EXPECT_EQ(Script().NowSnake->Tail_Tween_f, 0) << "the second restarts the tail's glide";
    // With no more pieces to shed, the tail's glide is left alone and runs from 0 to its end value
    // of 1.
    engine.Run(0.25);
    EXPECT_EQ(Script().NowSnake->Tail_Tween_f, 1);

    Ui::SetKey("P", false);
    engine.Step(0.02);
    EXPECT_EQ(Path().Speed(), 1);
    EXPECT_EQ(Path().Length(), 3) << "releasing restores only the speed";
}

TEST_F(TutorialPrototypeTest, AShortPathOpensASnakeWithoutBodyPieces) {
    // Three points are the short case here. Opening gives three pieces, and Move must neither add
    // nor drop one.
    auto path = std::make_shared<Snake>(Vec3(4, 0, 0), kForward, 1.0f, 1.0f, 3, 1.0f);
    SnakePrefabs& model = SnakePrefabs::SpOpen("TutorialSnake", path);
    EXPECT_EQ(model.SnakeObject.size(), 3u);
    model.Move();
    EXPECT_EQ(model.SnakeObject.size(), 3u);
}

TEST_F(TutorialPrototypeTest, AStreakWithoutATextureSaysSo) {
    SceneObject& object = SceneObject::Create("Bare");
    // The material is set inside the callback, so the line has it before SpeedUp is added and
    // looks for a texture.
    object.Add<LineRenderer>([](LineRenderer& line) { line.material = Material::Get("StormWall"); });
    auto& streak = object.Add<SpeedUp>();
    engine.Step(0.02);
    EXPECT_TRUE(streak.IsError);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("check component plz.")));
}

} // namespace
} // namespace Vyperon
