/*
 * Drives the windows that the whole game shares through their own methods and through simulated
 * clicks, then compares texts, visibility, reachability and the callbacks that ran. Callbacks made
 * by Note append a word to one list, so a single comparison covers which ran, how often and in
 * what order. Changes to a window reach the screen when the interface settles or the engine runs,
 * so a test has to do one or the other before it looks or clicks. Timed behaviour is stepped
 * forward with engine.Run in seconds.
 */
#include "foundation/text/term_store.h"
#include "tests/support/window_test.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/framework/windows/common_game_description.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_reward.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/framework/windows/server_message.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::Not;
using Buttons = Common_ShowMessage::EButtonType;

class CommonWindowsTest : public WindowTest {
protected:
    // The action holds its own copy of the word but only a pointer to the fixture, so it must not
    // run after the test object is gone.
    Action Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }
    // Settling first lets a window that was just opened or changed put its buttons in place before
    // the click.
    static void Press(std::string_view query) {
        Ui::Settle();
        Ui::Click(query);
    }

    std::vector<std::string> notes;
    // These references are bound after the base class is constructed, so they rely on WindowTest
    // having the windows ready by then.
    Common_ShowMessage& box = Common().Common_ShowMessage();
    Server_Message& server = UIWorld::UITheme_ServerScene()->Server_Message();
};

TEST_F(CommonWindowsTest, EachMessageBoxLayoutOffersItsOwnButtons) {
    // The expected words stand in the order in which the inner loop tries the buttons, because the
    // notes are compared as a sequence.
    const std::pair<Buttons, std::vector<std::string>> layouts[] = {
        {Buttons::None, {}},
        {Buttons::Confirm, {"confirm"}},
        {Buttons::ConfirmAndCancel, {"confirm", "cancel"}},
        {Buttons::TwoButton, {"leftChoice", "rightChoice"}},
        {Buttons::TwoButtonAndExit, {"leftChoice", "rightChoice", "close"}},
        {Buttons::TwoImageButtonAndExit, {"leftChoice", "rightChoice", "close"}}};
    for (const auto& [layout, expected] : layouts) {
        notes.clear();
        for (const std::string button : {"confirm", "cancel", "leftChoice", "rightChoice", "close"}) {
            // A press closes the box, so each button gets a freshly opened and filled one.
            box.Open();
            box.ButtonType = layout;
            box.ActionConfrim = Note("confirm");
            // Cancel and close both run ActionCancel. The word changes with the button being
            // tried, so the notes can tell the two apart.
            box.ActionCancel = Note(button == "close" ? "close" : "cancel");
            box.ActionConfrim_ButtonLeft = Note("leftChoice");
            box.ActionConfrim_ButtonRight = Note("rightChoice");
            Ui::Settle();
            // A button that the layout hides leaves no note, so both a missing and a surplus
            // button make the sequences differ.
            if (Ui::IsShown("Common_ShowMessage/" + button)) {
                Press("Common_ShowMessage/" + button);
                EXPECT_FALSE(box.IsOpen);
            }
        }
        EXPECT_EQ(notes, expected) << EnumName(layout);
    }
}

TEST_F(CommonWindowsTest, TheMessageBoxResetsOnlyWhenItWasClosed) {
    // The message holds a backslash and an n as two characters, which the box turns into a real
    // line break.
    CommonTheme::AskWindow("One\\ntwo", Note("yes"));
    box.UseConfrimCloseWindow = false;
    box.DetailMessage = "Detail";
    // Using the window while it is open must keep its message, detail and action. With
    // UseConfrimCloseWindow off, confirm runs the action and leaves the box up.
    Common().UseWindow(UITheme_EWindow::Common_ShowMessage);
    Press("confirm");
    EXPECT_EQ(Ui::TextOf("Common_ShowMessage/message"), "One\ntwo");
    EXPECT_TRUE(Ui::IsShown("=Detail"));

    // The follow-up is asked from inside the press that ends the first question. It must not
    // inherit the first one's action: neither the confirm press nor the direct call on the closed
    // box adds a second "yes".
    box.ActionCancel = [this] { box.ConfirmWindow("Follow-up"); };
    Press("cancel");
    Press("confirm");
    box.Confrim();
    EXPECT_FALSE(box.IsOpen);
    EXPECT_EQ(*box.DetailMessage, "");
    EXPECT_THAT(notes, ElementsAre("yes"));
}

TEST_F(CommonWindowsTest, TheLanguageFailureOffersToQuit) {
    box.UseTermLanguageFail();
    Press("quit");
    EXPECT_NE(Ui::TextOf("LanguageFailure"), "");
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(CommonWindowsTest, EveryServerMessageHasItsTextsInEveryLanguage) {
    for (const std::string& language : TermStore::Languages()) {
        TermStore::SetCurrentLanguage(language);
        // Going through the enum's values means that a kind added later is covered without
        // changing this test.
        for (const Server_Message::EType kind : EnumValues<Server_Message::EType>()) {
            server.Use(kind);
            Ui::Settle();
            EXPECT_NE(Ui::TextOf("Server_Message/message"), "") << language << EnumName(kind);
            EXPECT_NE(Ui::TextOf("Server_Message/first"), "") << language << EnumName(kind);
        }
    }
}

// The local server's name is the game's to translate; a name that the terms do not know is shown as it came.
TEST_F(CommonWindowsTest, AServerNameFollowsTheLanguageWhereTheTermsKnowIt) {
    std::set<std::string> names;
    for (const std::string& language : TermStore::Languages()) {
        TermStore::SetCurrentLanguage(language);
        names.insert(CommonTheme::ServerNameText("Local Server"));
        EXPECT_EQ(CommonTheme::ServerNameText("Far Away 2"), "Far Away 2");
    }
    // Every language must give a name of its own, since a repeated one would leave the set smaller
    // than the list of languages.
    EXPECT_EQ(names.size(), TermStore::Languages().size());
    EXPECT_TRUE(names.contains("Local Server"));
}

TEST_F(CommonWindowsTest, AServerMessageReopenedByItsOwnButtonStillWorks) {
    // The first button's action refills the very window that is handling the press, so closing
    // after the action must not take the new message away. The second button leaves the window
    // open and can be pressed twice, while retry closes it.
    server.UseConnectFail("100", [this] { server.UseMoreTimesConnectFail("105", Note("retry"), Note("website")); });
    Press("first");
    Press("second");
    Press("second");
    EXPECT_EQ(Ui::TextOf("code"), "Code: 105");
    Press("first");
    EXPECT_FALSE(server.IsOpen);
    EXPECT_THAT(notes, ElementsAre("website", "website", "retry"));
}

TEST_F(CommonWindowsTest, AServerMessageKeepsItsFlagsAndCodeUntilItCloses) {
    // The three messages are opened over each other without a close in between. The code of the
    // first and the flag that keeps the window open after its first button therefore still hold
    // for the last, which does not show the code.
    server.UseRoomListFail("150");
    server.UseUpdateApplication({});
    server.UseNotConnect(Note("ok"));
    Press("first");
    EXPECT_TRUE(server.IsOpen);
    EXPECT_EQ(*server.Code, "Code: 150");
    EXPECT_FALSE(Ui::IsShown("code"));
    server.Close();
    // Closing puts the flag back to its default and drops the action, so nothing carries over to
    // the next message.
    EXPECT_TRUE(server.PressButton01NeedClose && !server.Button01Action);
}

TEST_F(CommonWindowsTest, TheClockFollowsTheLastEventAndSwallowsClicksButNotAServerMessages) {
    Common().UseWindow(UITheme_EWindow::Common_GameDescription);
    Ui::Settle();
    World::GameSystemEvents()->firePreCommand();
    // The clock is a state and not a counter: after two starts, the one end event below is enough
    // to free the clicks.
    World::GameSystemEvents()->firePreCommand();
    EXPECT_FALSE(Ui::IsReachable("Common_GameDescription/next"));
    // A server message can be answered while the clock is still up, since its button stays above
    // the blocking overlay.
    server.UseNotConnect();
    Press("Server_Message/first");

    World::GameSystemEvents()->firePostCommand();
    EXPECT_TRUE(Ui::IsReachable("Common_GameDescription/next")) << "idle overlays let clicks through";
    Common().Common_Loading().UseBlack(true);
    EXPECT_FALSE(Ui::IsReachable("Common_GameDescription/next"));
}

TEST_F(CommonWindowsTest, DotsStartedTwiceKeepTheirPace) {
    Common_Loading& loading = Common().Common_Loading();
    Common_ChangeScene& overlay = Common().Common_ChangeScene();
    // Starting the dots again must not leave two timers running, which would add them twice as
    // fast.
    for (int i = 0; i < 2; ++i) {
        loading.UseFullScreenBG(true);
        overlay.UseBlackAndInfo(true, "Wait");
    }
    // The short lead puts the samples between the half-second ticks, at 0.1, 0.6, 1.1 and 1.6
    // seconds. After three dots the loading text goes back to one and the overlay's to none.
    engine.Run(0.1);
    for (int i = 0; i < 4; ++i, engine.Run(0.5))
        notes.push_back(*loading.Info + *overlay.Info);
    EXPECT_THAT(notes, ElementsAre("Loading.Wait.", "Loading..Wait..", "Loading...Wait...", "Loading.Wait"));
}

TEST_F(CommonWindowsTest, TheRewardHeadlineResetsUnlessItWasWrittenAgain) {
    using Headline = Common_Reward::EMessageType;
    Common_Reward& reward = Common().Common_Reward();
    const auto showPurchase = [&] {
        reward.MessageType = Headline::Purchase;
        reward.AddReward("Diamonds", "UA06205", "x200");
        reward.Open();
    };
    // The action is good for one confirmation: the second purchase is confirmed as well, but the
    // notes hold "once" a single time.
    reward.ConfirmAction = Note("once");
    showPurchase();
    Press("Common_Reward/confirm");
    showPurchase();
    // Long enough for the reset that the first closing set off. It must leave the headline alone,
    // because the second purchase has written it again.
    engine.Run(3);
    EXPECT_EQ(*reward.MessageType, Headline::Purchase);
    EXPECT_TRUE(Ui::IsShown("=x200"));

    Press("Common_Reward/confirm");
    // This time nothing is written after closing, so the headline falls back to Reward.
    engine.Run(2.1);
    EXPECT_EQ(*reward.MessageType, Headline::Reward);
    EXPECT_THAT(notes, ElementsAre("once"));
}

TEST_F(CommonWindowsTest, ASecondSceneChangeReplacesTheFirst) {
    // An empty scene is enough here, as only the name of the loaded scene matters.
    const TemporaryAssets scenes{{"scenes/Scene_Shop.json", R"({"objects": []})"}};
    Scenes::Loaded().Add(&listener, [this](const std::string& name, LoadMode) { notes.push_back(name); });
    Common_ChangeScene& overlay = Common().Common_ChangeScene();
    overlay.ChangeScene(EBunldeName::Scene_Treasure, true);
    overlay.UseCenterInfo("First", 1);
    // Stops before the first change has loaded its scene. The second must cancel it, so only
    // Scene_Shop is noted and only the second text shows.
    engine.Run(0.6);
    overlay.ChangeScene(EBunldeName::Scene_Shop, true);
    overlay.UseCenterInfo("Second", 2);
    engine.Run(1.5);
    EXPECT_THAT(notes, ElementsAre("Scene_Shop"));
    EXPECT_FALSE(Common().Common_Loading().IsShowBlack);
    EXPECT_TRUE(Ui::IsShown("=Second") && Ui::IsShown("clouds"));

    overlay.UseCloud(Common_ChangeScene::ECloudAnim::Out);
    engine.Run(1);
    EXPECT_FALSE(Ui::IsShown("=Second") || Ui::IsShown("clouds"));
}

TEST_F(CommonWindowsTest, APressLeavesOneEffectForTwoSeconds) {
    const SceneObject& pool = *Common().Object().FindDescendant("FxPool");
    Ui::Press({64, 36});
    engine.Run(1.5);
    ASSERT_EQ(pool.ChildCount(), 1);
    // The effect's position is measured from the middle of the stage, so a press near a corner
    // gives large offsets, here negative on both axes.
    EXPECT_LT(glm::distance(pool.Child(0).LocalPosition(), Vec3(-864, -486, 0)), 0.1f);
    engine.Run(0.6);
    EXPECT_EQ(pool.ChildCount(), 0);
}

TEST_F(CommonWindowsTest, TheHelpTurnsThroughEightPagesAndStartsOver) {
    Common_GameDescription& help = Common().Common_GameDescription();
    help.Open();
    // Turning back on the first page does nothing, so the loop below still starts at page 1.
    help.Left();
    for (int page = 1; page <= 8; ++page) {
        Ui::Settle();
        const std::string words = Ui::TextOf("Common_GameDescription/words");
        // The notes hold the words of the pages seen so far, so a page shown twice fails here.
        EXPECT_THAT(notes, Not(testing::Contains(words)));
        notes.push_back(words);
        Press("Common_GameDescription/next");
    }
    // Neither the last press on next nor this call turns past page 8. Only closing and opening
    // again goes back to page 1.
    help.Right();
    EXPECT_EQ(help.NowUsePage, 8);
    Press("Common_GameDescription/close");
    help.Open();
    EXPECT_EQ(help.NowUsePage, 1);
}

} // namespace
} // namespace Vyperon
