/*
 * Tests the display of a running match, GamePlayView, on a scene with three snakes and without a
 * user server. Fingers go in through the Ui driver, and the commands that the display sends are
 * collected by SentCommands in place of the real output. A test calls Enter first, which loads the
 * match and finds the view, and then Show if it needs the display, because that starts out hidden.
 * The last fixture takes the way through the lobby and the local servers instead, to see what the
 * account records.
 */
#include "combat/channel/on_message.h"
#include "combat/channel/send_message.h"
#include "engine/ui/widget.h"
#include "match/world/bridge.h"
#include "match/world/match_notices.h"
#include "tests/driver/ui_driver.h"
#include "tests/match/match_test.h"
#include "tests/support/match_steps.h"
#include "ui/match/game_play_view.h"
#include "userserver/commands/profile_commands.h"

namespace Vyperon {
namespace {

using Skill = VyperPacket::Skill::Category;
using Button = GamePlayViewSkillPanelInput;

// Takes the commands that would go to the server and keeps them in the order of sending. Headings,
// skills and texts have a list each, so the order between two kinds is not kept. The calls with
// empty bodies leave no trace.
struct SentCommands : IPlayerOutput {
    void SendInput(float angle) override { angles.push_back(angle); }
    void SendInput(Skill skill) override { skills.push_back(skill); }
    void Rebirth(int) override {}
    void UseItem() override {}
    void Broadcast(const std::string&) override {}
    void Send(const std::string& data) override { texts.push_back(data); }

    std::vector<float> angles;
    std::vector<Skill> skills;
    std::vector<std::string> texts;
};

class CodeBuiltHud : public MatchTest {
protected:
    // Has to come before anything that uses view. It returns void because gtest's ASSERT macros
    // require that.
    void Enter(Room room = Room::Standard) {
        EnterWithThreeSnakes(room);
        view = Scenes::FindOfType<GamePlayView>();
        ASSERT_TRUE(view);
        // Commands leave by two ways, the view and the message sender, and both are turned to the
        // same collector. The sender is checked first, as it may not exist.
        view->Output = &commands;
        if (RUDP_GamePlay_SendMessage::Instance)
            RUDP_GamePlay_SendMessage::Instance->Output = &commands;
    }
    // Brings the hidden display and all its buttons back, and lets it slide in and its first cool-down run out.
    void Show() {
        // The display and the anchor of the skill buttons are switched off separately, so both are
        // switched on here.
        for (SceneObject* object : {view->widget_gamePlay.Get(), view->widgetAnchor_gamePlay_skill.Get()})
            object->SetActive(true);
        for (const auto& button : view->ui_skillList)
            button->Object().SetActive(true);
        engine.Run(GamePlayView::kSlideSeconds + 0.1);
    }
    // From the world into the space of the UI root, and from there to the screen pixels that the
    // driver's fingers use.
    Vec2 ScreenOf(const Vec3& world) const {
        return Canvas::ToScreen(Vec2(view->m_UIRoot->Object().InverseTransformPoint(world)));
    }
    // How far the knob is from the middle of its base: zero at rest, and at most dragRadius long
    // while it is dragged.
    Vec3 KnobOffset() const {
        return view->ui_joy_joyTouch_UI01002->Object().Position() -
               view->widget_joy_background_UI01001->Object().Position();
    }
    // The opacity of the display, read from the first tween in the list: 1 when it is shown, 0
    // when it has faded out.
    float GroupAlpha() const { return view->twaList.front()->Value(); }

    Handle<GamePlayView> view;
    SentCommands commands;
};

// The process's first match says nothing of its set-up; every later one, network or offline, says it once. The display
// stays out of sight.
TEST_F(CodeBuiltHud, EveryMatchAfterTheFirstRecordsItsSetUpOnceAndShowsNothing) {
    DudavIzaveBridge::i = 0; // as in a new process
    int finished = 0;
    MatchNotices::CheckpointPassed.Add(&listener, [&](MatchNotices::Checkpoint checkpoint) {
        // The comparison adds 1 for the wanted checkpoint and 0 for any other.
        finished += checkpoint == MatchNotices::Checkpoint::GameInitFinish;
    });
    bool first = true;
    for (Room room : {Room::Standard, Room::Train, Room::DebugOffLine, Room::Standard}) {
        // Counting from here makes each match stand for itself. The first adds 0 and the three
        // others 1 each, so the total goes 0, 1, 2, 3.
        const int before = finished;
        Enter(room);
        EXPECT_EQ(finished, before + (first ? 0 : 1)) << EnumName(room);
        first = false;
        EXPECT_FALSE(view->widget_gamePlay->IsActiveSelf());
        // A respawn brings the display back after a death, as a later test shows. Here it must not
        // bring up one that was never switched on.
        DudavIzave::Event_playerReboot.Raise();
        engine.Run(0.6);
        EXPECT_FALSE(view->widget_gamePlay->IsActive());
    }
}

// Headings by the thumb's direction from the base, dragged three reaches away.
TEST_F(CodeBuiltHud, TheKnobStaysWithinReachAndSendsTheThumbsHeading) {
    Enter();
    Show();
    const Vec3 base = view->widget_joy_background_UI01001->Object().Position();
    const float reach = view->dragRadius;
    // With a very small reach, the rounding to whole pixels would outweigh the tolerances below.
    ASSERT_GT(reach, 10);

    // Before the match is in play the stick steers nothing.
    RUDP_GamePlay_OnMessage::Instance->IsPlayGame = false;
    // The short runs between press, move and lift let the game see each of them by itself.
    Ui::PressFinger(1, ScreenOf(base));
    engine.Run(0.05);
    Ui::MoveFinger(1, ScreenOf(base + Vec3(3 * reach, 0, 0)));
    engine.Run(0.05);
    Ui::LiftFinger(1);
    engine.Run(0.05);
    EXPECT_THAT(commands.angles, testing::IsEmpty());

    RUDP_GamePlay_OnMessage::Instance->IsPlayGame = true;
    const std::pair<Vec3, float> headings[] = {
        {{1, 0, 0}, 0}, {{0, 1, 0}, 90}, {{-1, 0, 0}, 180}, {{0, -1, 0}, 270}, {{1, -1, 0}, 315}};
    for (const auto& [direction, angle] : headings) {
        SCOPED_TRACE(angle);
        // Emptied for each direction, so that the last heading below cannot be left over from the
        // one before.
        commands.angles.clear();
        Ui::PressFinger(1, ScreenOf(base));
        engine.Run(0.05);
        // Normalised so that the diagonal is also dragged exactly three reaches; {1, -1, 0} is
        // about 1.41 long and would otherwise give 4.2.
        Ui::MoveFinger(1, ScreenOf(base + glm::normalize(direction) * 3.f * reach));
        engine.Run(0.05);
        // The finger is three reaches away, but the knob stops at one.
        EXPECT_NEAR(glm::length(KnobOffset()), reach, reach * 0.02f);
        // The dot product of two unit vectors is 1 when they point the same way. A deviation of
        // 0.001 allows an angle of roughly 2.6 degrees.
        EXPECT_NEAR(glm::dot(glm::normalize(KnobOffset()), glm::normalize(direction)), 1, 1e-3f);
        ASSERT_FALSE(commands.angles.empty());
        EXPECT_NEAR(commands.angles.back(), angle, 2) << "within the screen's whole pixels";
        // Headings run upwards from 0, so straight down is 270 and not -90. For the heading 0 the
        // tolerance of 2 would by itself let -1 pass.
        EXPECT_GE(commands.angles.back(), 0);
        Ui::LiftFinger(1);
        engine.Run(0.05);
        EXPECT_FALSE(view->isJoyTouched);
        EXPECT_NEAR(glm::length(KnobOffset()), 0, 1e-3f) << "the knob goes back onto the base";
    }
}

TEST_F(CodeBuiltHud, TheRacialSkillSpendsItsUseAndHoldsTheOtherButtonsBriefly) {
    Enter();
    Show();
    DudavIzave& own = rig.View(0);
    // Makes sure that there is a first skill entry to set, without dropping any that the snake
    // already has.
    own.SkillDatas.resize(std::max<std::size_t>(own.SkillDatas.size(), 1));
    own.SkillDatas.front().UseQuantity = 1;
    for (const auto& button : view->ui_skillList)
        ASSERT_TRUE(button->isEnabled());

    const Vec2 racial = ScreenOf(view->ui_skillList[Button::RacialSkill]->Object().Position());
    Ui::ClickAt(racial);
    // The racial skill goes out as a text, whereas the movement buttons send a skill value.
    ASSERT_EQ(commands.texts.size(), 1u);
    EXPECT_EQ(own.SkillDatas.front().UseQuantity, 0);
    EXPECT_EQ(view->ui_itemValueList[Button::RacialSkill]->Text(), "0");
    EXPECT_FLOAT_EQ(view->twf_CDList[Button::RacialSkill]->duration, 10);
    for (int other : {Button::SpeedUp, Button::Jump, Button::Invincible}) {
        EXPECT_FALSE(view->ui_skillList[other]->isEnabled());
        // The other buttons get a short hold of at least half a second, against the 10 seconds of
        // the pressed one.
        EXPECT_GE(view->twf_CDList[other]->duration, 0.5f);
    }

    // Given a use again, so that only the cool-down can be what stops the second press.
    own.SkillDatas.front().UseQuantity = 1;
    Ui::ClickAt(racial);
    EXPECT_EQ(commands.texts.size(), 1u) << "a press while it cools down sends nothing";

    // Just past the half second of the other buttons and far from the end of the racial skill's
    // own 10.
    engine.Run(0.6);
    for (int other : {Button::SpeedUp, Button::Jump, Button::Invincible})
        EXPECT_TRUE(view->ui_skillList[other]->isEnabled());
    EXPECT_FALSE(view->ui_skillList[Button::RacialSkill]->isEnabled());
    // Together with the 0.6 before, this makes 10.1 seconds, just beyond the cool-down.
    engine.Run(9.5);
    EXPECT_TRUE(view->ui_skillList[Button::RacialSkill]->isEnabled());
}

TEST_F(CodeBuiltHud, MovementButtonsSendTheirCommandsAndNeverCoolDown) {
    Enter();
    Show();
    // Jump comes twice with another button in between, so a cool-down on it would swallow the
    // second press.
    for (int button : {Button::Jump, Button::Invincible, Button::Jump}) {
        Ui::ClickAt(ScreenOf(view->ui_skillList[button]->Object().Position()));
        EXPECT_TRUE(view->ui_skillList[button]->isEnabled());
    }
    const Vec2 speed = ScreenOf(view->ui_skillList[Button::SpeedUp]->Object().Position());
    // The speed button works by holding: the press sends SpeedUp and the release SpeedDown.
    Ui::Press(speed);
    engine.Run(0.05);
    Ui::Release(speed);
    engine.Run(0.05);
    // Order and repeats do not matter to this matcher, so the two checks below add the last
    // command and the number of jumps. The button called Invincible sends Skill::Invisible.
    EXPECT_THAT(commands.skills, testing::IsSupersetOf({Skill::Jump, Skill::Invisible, Skill::SpeedUp}));
    EXPECT_EQ(commands.skills.back(), Skill::SpeedDown);
    EXPECT_EQ(std::ranges::count(commands.skills, Skill::Jump), 2) << "one for each press";

    // A finger that slides from the speed button onto the jump button lets go of the one and jumps; lifting it ends
    // the speed-up once more, as the press began there.
    commands.skills.clear();
    Ui::PressFinger(2, speed);
    engine.Run(0.05);
    Ui::MoveFinger(2, ScreenOf(view->ui_skillList[Button::Jump]->Object().Position()));
    engine.Run(0.05);
    Ui::LiftFinger(2);
    engine.Run(0.05);
    EXPECT_EQ(commands.skills, (std::vector{Skill::SpeedUp, Skill::SpeedDown, Skill::Jump, Skill::SpeedDown}));
}

TEST_F(CodeBuiltHud, TheStatusBarFollowsItsSnakeAndTheConnectionSettlesOnGood) {
    Enter();
    Show();
    // The status bar reads from the snake that the view is given, here the first one of the rig.
    view->gSnake = &rig.View(0);
    Report(0, EGamerState::Jump);
    engine.Run(1.2);
    EXPECT_EQ(view->ui_status_gameLength_value->Text(), fmt::format("長度{}", rig.View(0).currentLength()));
    EXPECT_EQ(view->ui_status_gameBeatTimes_value->Text(), "擊敗0");
    EXPECT_EQ(view->ui_status_wifi_volum->Text(), "網路良好");
    EXPECT_EQ(view->ui_status_wifi_thumbnail_U01054->Sprite(), GamePlayView::AtlasSprite("U01054"));
    // The comparison above would also hold if both sides were empty, so the sprite must be shown
    // to exist. A name that the atlas lacks gives an empty one.
    EXPECT_FALSE(GamePlayView::AtlasSprite("U01054").empty());
    EXPECT_TRUE(GamePlayView::AtlasSprite("U01013abandoned_").empty());
}

TEST_F(CodeBuiltHud, ADeathHidesTheDisplayUntilARespawnButTimeUpHidesItForGood) {
    Enter();
    Show();
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    DudavIzave::Event_playerDie.Raise();
    // 0.6 seconds are enough for the fade to finish, so the end value can be checked exactly.
    engine.Run(0.6);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0);
    for (const auto& button : view->ui_skillList)
        EXPECT_FALSE(button->isEnabled());
    DudavIzave::Event_playerReboot.Raise();
    engine.Run(0.6);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    EXPECT_TRUE(view->ui_skillList[Button::SpeedUp]->isEnabled());

    // The respawn is raised right after the end of the match. It would normally bring the display
    // back, but the end has to win whichever comes last.
    DudavIzaveWorldManager::Event_timesUp.Raise();
    DudavIzave::Event_playerReboot.Raise();
    engine.Run(0.6);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0);
    for (const auto& button : view->ui_skillList)
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(CodeBuiltHud, TheBackButtonLeadsToTheLobbyASecondLater) {
    Enter();
    Show();
    int wanted = 0;
    MatchNotices::LobbyWanted.Add(&listener, [&] { ++wanted; });
    view->commonBackBtn->onClick.Raise();
    // The two runs bracket the delay: nothing after 0.9 seconds, exactly one request after 1.1.
    engine.Run(0.9);
    EXPECT_EQ(wanted, 0);
    engine.Run(0.2);
    EXPECT_EQ(wanted, 1);
    // The lobby itself wants the user server that this rig lacks.
    engine.Run(0.5);
    TakeErrors();
}

// Through the lobby and the real servers: a match after the process's first puts the set-up page in the account's
// statistics once.
class NetworkMatchSetUp : public GameTest {
protected:
    NetworkMatchSetUp() : GameTest(MatchSteps::ShortMatches()) {
        // Set before the game starts, so that the match entered below counts as a later one; the
        // first match of a process records nothing.
        DudavIzaveBridge::i = 1; // one match already played in this process
        StartGame();
        LobbySteps::EnterLobby("Noodles");
        MatchSteps::EnterMatch();
    }
};

TEST_F(NetworkMatchSetUp, TheAccountRecordsTheSetUpOnce) {
    engine.Run(1);
    // The next line dereferences the record, so the test must stop here if there is none.
    ASSERT_TRUE(World::Record);
    const auto& flows = World::Record->session.UIFlows;
    // Only the beginning of the name is compared, since more follows the underscore.
    EXPECT_EQ(std::ranges::count_if(flows, [](const auto& flow) { return flow.UIName.starts_with("GameInitFinish_"); }),
              1);
    EXPECT_FALSE(Scenes::FindOfType<GamePlayView>()->widget_gamePlay->IsActiveSelf());
}

} // namespace
} // namespace Vyperon
