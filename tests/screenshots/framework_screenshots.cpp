/*
 * Takes pictures of the windows shared by all scenes, of start-up and of the theme's controls.
 * Most tests first move to a plain loading scene, then call the windows' own methods to bring up
 * one state after another, with a picture of each. The windows live on in the common theme during
 * a test, so what one step leaves open or filled in is still there in the next, and the order of
 * the steps matters.
 */
#include "foundation/tables/tables.h"
#include "tests/screenshots/screenshot.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/helpers/info_window.h"
#include "ui/framework/process_theme.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/framework/windows/common_game_description.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_reward.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/framework/windows/server_message.h"

namespace Vyperon {
namespace {

using LocalizationLgg::GetText;

// The common windows, over a quiet scene.
class CommonScreenshot : public Screenshot {
protected:
    // Start-up itself leads to Scene_Opening, as the StartUp test shows. Waiting for it before
    // loading the next scene keeps the two changes from overlapping.
    CommonScreenshot() {
        WaitForScene("Scene_Opening");
        Scenes::Load("Scene_Load");
        WaitForWindow(UITheme_EWindow::Load_Self);
    }
};

// Uses the plain fixture, because CommonScreenshot would already have waited through the moments
// pictured here.
TEST_F(Screenshot, StartUp) {
    // The scene's theme is tested first, so Common() is asked for only once it exists.
    WaitUntil("the login", [] { return UIWorld::UITheme_CommonScene() && Common().IsInit; });
    Take("Loading_Self");
    WaitForScene("Scene_Opening");
    for (int picture = 1; picture <= 4; ++picture) {
        engine.Run(2.7);
        Take(fmt::format("Opening_{}", picture));
    }
}

TEST_F(CommonScreenshot, MessageBox) {
    using Buttons = Common_ShowMessage::EButtonType;
    Common_ShowMessage& box = Common().Common_ShowMessage();
    // Fills the box with a real text; the loop then overrides only the buttons, so the kinds can
    // be compared over the same message.
    UIWorld::CommonTheme()->CurrencyNotEnough(2000, CommonTheme::ECurrency::Ruby);
    // Goes through the enum itself, so a button kind added later gets its picture without a change
    // here.
    for (const Buttons buttons : EnumValues<Buttons>()) {
        box.ButtonType = buttons;
        // This kind also shows a picture button and a label on either side, which the message
        // above does not fill in.
        if (buttons == Buttons::TwoImageButtonAndExit) {
            box.DetailMessage = GetText("Prop_Desc_E0033");
            box.ImageButtonType01 = Common_ShowMessage::EImageButtonType::UseRefreshTicket;
            box.ButtonLeftName = "1";
            box.ButtonRightName = "500";
        }
        Take("Common_ShowMessage_" + EnumName(buttons));
    }
    box.UseTermLanguageFail();
    Take("Common_ShowMessage_TermLanguageFail");
}

TEST_F(CommonScreenshot, ServerMessage) {
    Server_Message& message = UIWorld::UITheme_ServerScene()->Server_Message();
    // These two calls put in the values their messages show, an error code and an end time, before
    // the loop switches through all the kinds.
    message.UseConnectFail("100");
    message.UseMaintenanceDeterminedTime("14:00", {});
    for (const Server_Message::EType kind : EnumValues<Server_Message::EType>()) {
        message.Use(kind);
        Take("Server_Message_" + EnumName(kind));
    }
}

TEST_F(CommonScreenshot, Help) {
    Common().UseWindow(UITheme_EWindow::Common_GameDescription);
    // The page is turned after each picture, in step with the counter, so the number in the file
    // name matches the page shown. The window must therefore open on its first page.
    for (int page = 1; page <= Common_GameDescription::kPageCount; ++page, Common().Common_GameDescription().Right())
        Take(fmt::format("Common_GameDescription_{}", page));
}

TEST_F(CommonScreenshot, RewardAndTips) {
    for (const char* id : {"E0002", "E0005", "E0032"}) {
        const auto prop = UserServer::Table.Prop.GetByID(id);
        // The rewards are added before the window is opened, so that all three are in its first
        // picture.
        Common().Common_Reward().AddReward(prop.Name(), prop.Icon, "x2");
    }
    Common().UseWindow(UITheme_EWindow::Common_Reward);
    Take("Common_Reward");
    ProcessTheme::UseTeach("Lobby_003", Common_Teach::TeachGroup::Lobby01);
    Take("Common_Teach");
    // The first tip is pictured over the reward window; that window is closed here so the next tip
    // stands without it.
    Common().UnUseWindow(UITheme_EWindow::Common_Reward);
    Common().Common_Teach().UseSkipToLobby(false);
    Take("Common_Teach_BackLobby");
}

TEST_F(CommonScreenshot, Overlays) {
    engine.Run(1);
    Take("Load_Self");
    UIInfoWindow::Inst->Show(Common().Object(),
                             "<b>" + GetText("Prop_Name_E0020") + "</b>\n" + GetText("Prop_Desc_E0020"));
    Take("UIInfoWindow");
    Ui::ClickAt({300, 150});
    Take("Common_Fx", 0.14);

    Common_Loading& loading = Common().Common_Loading();
    loading.UseFullScreenBG(true);
    loading.UseClock(true);
    Take("Common_Loading");
    // Closed before the scene-change overlay comes up, so the two do not lie over each other.
    loading.Close();

    Common_ChangeScene& overlay = Common().Common_ChangeScene();
    overlay.UseCenterInfo(GetText("Common_ChangeScene_002"), 3);
    overlay.UseCloud(Common_ChangeScene::ECloudAnim::In);
    engine.Run(0.1);
    Take("Common_ChangeScene");
    // Only the centre text is closed, and the second that follows gives the overlay time to change
    // before it is pictured again.
    overlay.CloseCenterInfo();
    engine.Run(1);
    Take("Common_ChangeScene_Closed");
    overlay.UseBlackAndInfo(true, GetText("Load_Self_001"));
    Take("Common_ChangeScene_Black");
}

TEST_F(CommonScreenshot, ThemeControls) {
    // Puts one of each control into a single popup, with its texts taken from the term tables. The
    // layout has to be defined under its name before an object can use it as its source.
    Layout::Define("Controls", R"qml(import QtQuick; import Vyperon
        Popup {
            shown: true; title: term("Common_Notice"); panelWidth: 1760; panelHeight: 920
            Flow {
                anchors.fill: parent; spacing: 30
                TabBar { titles: [term("Snake_Name_S001"), term("Snake_Name_S006"), term("Snake_Name_S011")] }
                CurrencyChip { icon: "UA06205"; text: "1.05M"; canAdd: true }
                CurrencyChip { icon: "UA06206"; text: "120" }
                Toggle { checked: true }
                Slider { value: 0.6 }
                TextField { width: 500; placeholder: term("Snake_Name_S016") }
                Dropdown { options: [term("Prop_Name_E0001")] }
                IconButton { icon: "E0005"; text: term("Common_Reward_003"); badge: true }
                Button { text: term("Common_OK"); interactable: false }
                ProgressBar { value: 0.4; text: "4 / 10" }
                ListRow { width: 500; Label { anchors.centerIn: parent; text: term("Prop_Name_E0020") } }
                Card { selected: true; Picture { anchors { fill: parent; margins: 30 } sprite: "S006_f" } }
                Well { width: 520; height: 320; ScrollList { anchors.fill: parent } }
                Item {
                    width: 320; height: 320
                    Scene.name: "Radar"
                    Scene.widget: ({ type: "PolygonImage", Tint: "#3DDC97", edgeWeights: { Weights: [1, 0.5, 0.9, 0.7, 0.8] } })
                }
                SpeechBubble { width: 460; text: term("Opening_004") }
            }
        })qml");
    // Hung under the common theme's object so that it is drawn with that interface. The source is
    // set inside Add, as part of creating the component.
    SceneObject::Create("Controls", &Common().Object()).Add<Layout>([](Layout& layout) { layout.Source = "Controls"; });
    Take("Theme");
}

// A developer scene: a canvas layout beside its conversion and its rebuild.
TEST_F(Screenshot, CanvasToWidget) {
    WaitForScene("Scene_Opening");
    Scenes::Load("Scene_UICanvasToWidget");
    WaitForScene("Scene_UICanvasToWidget");
    Take("Scene_UICanvasToWidget", 1);
}

} // namespace
} // namespace Vyperon
