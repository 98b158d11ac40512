/*
 * Tries out the development props one by one: the keyboard panel, the growing box, the chest, the
 * joystick, the cube load test and the mock result screen. The fixture opens a scene and turns
 * keys and world points into input, running frames between press and release. The tests then read
 * the components' own fields and scene objects. For the panel's match commands a recording output
 * takes the place of the real sender, while the quick join goes to the actual game server.
 */
#include "devtools/result_scene.h"
#include "devtools/simulation_input.h"
#include "devtools/test_props.h"
#include "engine/render/camera.h"
#include "match/world/game_play_statistics.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"
#include "tests/support/lobby_steps.h"
#include "userserver/session/world.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;

class PropsTest : public GameTest {
protected:
    void Open(const std::string& scene) {
        Scenes::Load(scene);
        WaitForScene(scene);
        Ui::Settle();
    }
    // The step is fixed at 0.02, so the default is a single frame and Frame(1) is fifty.
    void Frame(double seconds = 0.02) { engine.Run(seconds, 0.02); }
    // Down and up each get a frame of their own, so that a component polling the keys sees both
    // changes. A tap therefore costs 0.04 seconds.
    void Tap(std::string_view key) {
        Ui::SetKey(key, true);
        Frame();
        Ui::SetKey(key, false);
        Frame();
    }
    // The viewport position is a fraction of the screen, so multiplying by the size gives pixels:
    // (0.5, 0.5) is the middle. The conversion to Vec2 drops the depth.
    static Vec2 ScreenPointOf(const Vec3& world) {
        return Vec2(Camera::Main()->WorldToViewport(world)) * Screen::Size();
    }
    void Click(const Vec3& world) {
        Ui::Press(ScreenPointOf(world));
        Frame();
        Ui::Release(ScreenPointOf(world));
        Frame();
    }
};

// What the keyboard panel would have sent to the match.
struct SentCommands final : IPlayerOutput {
    std::vector<float> angles;
    std::vector<VyperPacket::Skill::Category> skills;
    // Each way of sending has its own list, so a command that went out by the wrong one shows up
    // in the checks.
    std::vector<std::string> broadcasts, texts;
    void SendInput(float angle) override { angles.push_back(angle); }
    void SendInput(VyperPacket::Skill::Category skill) override { skills.push_back(skill); }
    void Rebirth(int) override {}
    void UseItem() override {}
    void Broadcast(const std::string& data) override { broadcasts.push_back(data); }
    void Send(const std::string& data) override { texts.push_back(data); }
};

TEST_F(PropsTest, TheKeyboardPanelFiresMatchCommands) {
    Open("Scene_TestProps");
    SimulationInput& panel = *Scenes::FindOfType<SimulationInput>();
    EXPECT_EQ(panel.gameProcess, Scenes::FindOfType<GameProcess>()) << "the scene's match sender";
    SentCommands sent;
    // Swapped in only after the check above has seen the scene's own sender, and before the first
    // key, so that all commands end up in the record.
    panel.gameProcess = &sent;
    panel.skill = VyperPacket::Skill::Category::Dive;

    Tap("S");
    Tap("H");
    Tap("B");
    Tap("V");
    // S sends the angle 0, H the skill chosen above, and B and V one text each. Each list holds a
    // single entry, so a tap must not send twice.
    EXPECT_THAT(sent.angles, ElementsAre(0));
    EXPECT_THAT(sent.skills, ElementsAre(VyperPacket::Skill::Category::Dive));
    EXPECT_THAT(sent.broadcasts, ElementsAre("I'm Broadcast..."));
    EXPECT_THAT(sent.texts, ElementsAre("I'm test data..."));
    EXPECT_TRUE(log.Contains("Broadcast..."));
    EXPECT_TRUE(log.Contains("Send(), Data:I'm test data..."));

    // With the defaults the slowing stops at its first call and sends nothing.
    Tap("G");
    Frame(1.2);
    EXPECT_FLOAT_EQ(panel.sspeed, -0.1f);
    EXPECT_FALSE(panel.HasCall("SlowDown"));

    // A steps through the headings from 2°, and wraps after 32° to 1°.
    sent.angles.clear();
    // Starting at 30 puts the wrap within reach. The counter is raised before sending, so the
    // first angle is 31.
    panel.i = 30;
    Tap("A");
    EXPECT_TRUE(sent.angles.empty()) << "nothing before the first second";
    // Sends fall at 1, 1.5, 2, 2.5 and 3 seconds after the key. The extra 0.1 makes sure of the
    // fifth and stays clear of a sixth at 3.5.
    Frame(1 + 4 * 0.5 + 0.1);
    EXPECT_THAT(sent.angles, ElementsAre(31, 32, 1, 2, 3));
}

TEST_F(PropsTest, JQuickJoinsARoomOfTheGameServer) {
    StartGame();
    LobbySteps::EnterLobby("Keyboard");
    Open("Scene_TestProps");
    Tap("J");
    EXPECT_TRUE(log.Contains("LobbyCode.QuickJoin, Price:10, RoomType:Game1"));
    const Server::Lobby& lobby = *World::GameServer()->_Lobby;
    // The place is looked for in the server's own lobby, under the name used to enter it. Joining
    // takes time, hence the wait.
    WaitUntil("a place in a room", [&] {
        return std::ranges::any_of(lobby.PlayerNameList, [](const auto& place) { return place.second == "Keyboard"; });
    });
    EXPECT_FALSE(lobby.NeedJoinWaittingRoom);
}

TEST_F(PropsTest, AClickGrowsTheBoxWhichFollowsThePointer) {
    Open("Scene_TestProps");
    SceneObject& box = *Scenes::Find("Box");
    const Vec3 scale = box.LocalScale();
    Ui::MoveTo(ScreenPointOf({2, 0, -2}));
    Frame();
    EXPECT_EQ(box.LocalScale(), scale) << "hovering does not grow it";
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(2, 0, -2)), 0, 0.05f);

    Click({-1, 0, 1});
    // Press and release together must count as one click: exactly one growth, with no tolerance.
    EXPECT_EQ(box.LocalScale(), scale + Vec3(TestUUU::kGrowth));
    EXPECT_NEAR(glm::distance(*Scenes::FindOfType<TestUUU>()->rayHit, Vec3(-1, 0, 1)), 0, 0.05f);
}

TEST_F(PropsTest, TheChestOpensOnAClickAndClosesOnTheNextWhenItMay) {
    Open("Scene_TestProps");
    ActivateChest& chest = *Scenes::FindOfType<ActivateChest>();
    // The angle between the lid and its closed pose, worked out anew at each call: 0 means shut.
    const auto lidAngle = [&] { return Math::Angle(chest.lid->Rotation(), chest.lidClose->Rotation()); };

    Click({-6, 0, -2});
    EXPECT_FALSE(chest._open) << "a click beside it";
    Click(chest.Object().Position() + Vec3(0, 0, -0.5f));
    EXPECT_TRUE(chest._open);
    Frame(0.1);
    // Taken shortly after the click. An angle strictly between the bounds shows that the lid
    // swings and does not jump to its pose.
    const float partWay = lidAngle();
    EXPECT_GT(partWay, 10);
    EXPECT_LT(partWay, 110);
    Frame(3);
    // Exact equality, so the motion has to end on the pose itself and not merely come close to it.
    EXPECT_EQ(chest.lid->Rotation(), chest.lidOpen->Rotation()) << "it settles in the open pose";

    Click(chest.Object().Position() + Vec3(0, 0, -0.5f));
    Frame(3);
    EXPECT_FALSE(chest._open);
    EXPECT_EQ(lidAngle(), 0);

    chest.canClose = false;
    // The chest is shut at this point. The first click opens it, and the second is the one that
    // would close it if canClose were still set.
    Click(chest.Object().Position() + Vec3(0, 0, -0.5f));
    Click(chest.Object().Position() + Vec3(0, 0, -0.5f));
    EXPECT_TRUE(chest._open) << "without canClose a click only opens";
}

TEST_F(PropsTest, TheJoystickWalksTheCharacterWhileHeld) {
    Open("Scene_TestProps");
    CubeController& controller = *Scenes::FindOfType<CubeController>();
    SceneObject& character = *controller.target;
    const Vec3 start = character.Position();
    // Pressed in the lower left and pushed to the rim, up and to the right.
    Ui::Press({200, 150});
    Frame();
    Ui::MoveTo({400, 350});
    Frame();
    EXPECT_TRUE(controller.IsMoving());
    // The drag is (200, 200), and a push to the rim has length 1, so each part is 200 / 282.8 =
    // 0.7071, the root of one half.
    EXPECT_NEAR(controller.direction.x, std::sqrt(0.5f), 1e-4f);
    Frame(1);
    // The walk began in the frame before, so it lasts about 1.02 seconds. The tolerance takes in
    // that extra frame.
    EXPECT_NEAR(glm::distance(character.Position(), start), controller.speed, 0.1f);
    EXPECT_GT(character.Position().x, start.x);
    EXPECT_TRUE(character.Get<Animation>()->IsPlaying("moving"));
    EXPECT_GT(glm::length(character.LocalScale()), 1) << "the walk bobs the character without hiding it";
    // The key has to be spelled as it is here, since the values are looked up by this very text.
    EXPECT_EQ(controller.animatorValues["horizotal"], controller.direction.x);
    EXPECT_EQ(controller.animatorValues["vertical"], controller.direction.y);

    Ui::Release({400, 350});
    Frame();
    // Taken one frame after the release, so that the stop has been handled. From then on the
    // position may not change at all.
    const Vec3 stopped = character.Position();
    Frame(0.5);
    EXPECT_FALSE(controller.IsMoving());
    EXPECT_EQ(character.Position(), stopped);
    EXPECT_FALSE(character.Get<Animation>()->IsPlaying());
    EXPECT_EQ(controller.animatorValues["moving"], 0);
}

TEST_F(PropsTest, TheLoadTestMakesTenThousandCubes) {
    Open("Scene_TestProps");
    EXPECT_EQ(Scenes::Find("LoadTest")->Children().size(), static_cast<std::size_t>(multiObj::kCubes));
}

TEST(AssetBundleThemeTestTest, LooksUpSpritesAndObjectsByName) {
    AssetBundleThemeTest theme;
    theme.mBundleDic = {{"Coin", "coin_gold"}};
    EXPECT_EQ(theme.GetSprite("Coin"), "coin_gold");
    // Unknown names are treated in two ways: a sprite comes back as an empty string, while an
    // object throws. Callers have to allow for both.
    EXPECT_EQ(theme.GetSprite("Gem"), "");
    EXPECT_THROW(theme.GetObject("Chest"), std::out_of_range);
}

class ResultSceneTest : public PropsTest {
protected:
    ResultSceneTest() { Open("Scene_ResultMock"); }
    static ResultScene& Screen() { return *Scenes::FindOfType<ResultScene>(); }
    // The row must have the named child with a TextWidget on it, as neither lookup is tested for
    // null.
    static std::string Text(SceneObject& row, std::string_view child) {
        return row.Find(child)->Get<TextWidget>()->Get("text").As<std::string>();
    }
};

TEST_F(ResultSceneTest, ShowsThreeLeadersAndTwentyRankedRows) {
    std::vector<SceneObject*> leaders = Screen().mWindow->Children();
    ASSERT_EQ(leaders.size(), 3u);
    EXPECT_EQ(Text(*leaders[0], "NameText"), "測試用的名字1");
    EXPECT_EQ(Text(*leaders[2], "EnergyText"), "能量666");
    EXPECT_EQ(leaders[1]->Get<Widget>()->AnchoredPosition(), Vec2(-497, 30));
    EXPECT_EQ(leaders[1]->Find("Avatar")->Get<ImageWidget>()->Sprite(), "S025_f");

    std::vector<SceneObject*> rows = Screen().mGridList->Object().Children();
    ASSERT_EQ(rows.size(), 20u);
    // The list is made as tall as its content: twenty rows of 110 are 2200.
    EXPECT_EQ(Screen().mGridList->Size().y, 20 * 110);
    // The three leaders take ranks 1 to 3, so row i shows rank i + 4. Rows 5 and 6 are picked
    // because ranks 9 and 10 lie on either side of the change to two digits, where the height
    // changes too.
    EXPECT_EQ(Text(*rows[0], "RankText"), "4");
    EXPECT_EQ(Text(*rows[5], "RankText"), "9");
    EXPECT_EQ(Text(*rows[6], "RankText"), "10");
    EXPECT_EQ(rows[5]->Find("RankText")->Get<Widget>()->Size().y, ResultScene::kShortRankHeight);
    EXPECT_EQ(rows[6]->Find("RankText")->Get<Widget>()->Size().y, rows[19]->Find("RankText")->Get<Widget>()->Size().y)
        << "from rank 10 the row's own height";
    EXPECT_NE(rows[6]->Find("RankText")->Get<Widget>()->Size().y, ResultScene::kShortRankHeight);
    EXPECT_EQ(Text(*rows[19], "ScoreText"), "11119");
    EXPECT_EQ(Text(*rows[19], "LvText"), "測試段位19");
    EXPECT_EQ(Screen().mJoinAmountText->Get("text").As<std::string>(), "參加人數80/99");
    EXPECT_TRUE(log.Contains("參加人數: 80"));
}

TEST_F(ResultSceneTest, OnlyTheFirstPressLeaves) {
    Ui::Click("GoLobby");
    EXPECT_TRUE(Screen().mIsClickBtn);
    EXPECT_EQ(GamePlayStatistics::_->toScene, "Lobby");
    // The first press has set the flag and the target scene. A second button must leave that
    // target alone, even though it leads elsewhere.
    Ui::Click("Replay");
    EXPECT_EQ(GamePlayStatistics::_->toScene, "Lobby") << "later presses do nothing";
}

} // namespace
} // namespace Vyperon
