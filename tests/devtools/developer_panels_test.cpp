/*
 * Works the developer tools as a person would: it loads a scene, clicks, types, scrolls or moves
 * the pointer, then checks object state, label text, the log or the account server. The fixtures
 * load their scene in the constructor and wait for it there, so a test body starts with something
 * to act on. The two tests built directly on GameTest write a small scene as JSON instead and read
 * back what the loader made of it. Input and requests take effect as the engine runs, which is why
 * many checks follow a Run, Settle or WaitUntil.
 */
#include "devtools/account_tester.h"
#include "devtools/camera_control.h"
#include "devtools/editor_data.h"
#include "devtools/frame_rate.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/input.h"
#include "foundation/bundles/asset_bundle_theme.h"
#include "tests/support/game_test.h"
#include "tests/support/zip_file.h"
#include "ui/framework/ui_world.h"
#include "userserver/account/account.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {
namespace {

using LocalServers::Transaction;

class FrameRatePanelsTest : public GameTest {
protected:
    FrameRatePanelsTest() {
        Scenes::Load("Scene_FrameRate");
        // Panel() and Amounts() go through J_FPSTOH::Inst without a null check, so a test must not
        // begin before the component exists.
        WaitUntil("the panels", [] { return Scenes::FindOfType<J_FPSTOH>() != nullptr; });
    }

    static SceneObject& Panel() { return *J_FPSTOH::Inst->FPSOBJ; }
    static CheckOpenAmount& Amounts() { return *Panel().Get<CheckOpenAmount>(); }
    static void Tap(int times) {
        for (int tap = 0; tap < times; ++tap)
            Ui::Click("HiddenButton");
    }
    // The extra 0.1 puts the next tap outside the time allowed between taps, so it counts as the
    // first of a new run.
    void Pause() { engine.Run(J_FPSTOH::kTapSeconds + 0.1); }
};

TEST_F(FrameRatePanelsTest, TheSixthQuickTapShowsThePanelAndTheNinthHidesIt) {
    Tap(5);
    EXPECT_FALSE(Panel().IsActive());
    Tap(1);
    EXPECT_TRUE(Panel().IsActive());

    // A pause starts the count anew, so hiding takes nine taps again.
    Pause();
    // The sixth of these taps meets a panel that is already shown and changes nothing. The ninth
    // in the same run hides it, which is why Amount_Enabled and Amount_Disabled both end at 1.
    Tap(8);
    EXPECT_TRUE(Panel().IsActive());
    Tap(1);
    EXPECT_FALSE(Panel().IsActive());
    EXPECT_EQ(Amounts().Amount_Enabled, 1);
    EXPECT_EQ(Amounts().Amount_Disabled, 1);

    // Slow taps never reach six.
    for (int tap = 0; tap < 7; ++tap) {
        Tap(1);
        Pause();
    }
    EXPECT_FALSE(Panel().IsActive());

    // This has to stay at the end of the test, because Panel() reads through Inst, which is null
    // from here on.
    Scenes::Find("DeveloperPanels")->Destroy();
    engine.Run(0.05);
    EXPECT_EQ(J_FPSTOH::Inst, nullptr) << "no pointer outlives the panel";
}

TEST_F(FrameRatePanelsTest, TheMemoryButtonsForgetUnusedAssetsAndCloseEveryBundle) {
    Tap(6);
    Ui::Settle();
    // The shared_ptr makes the test an owner of StormWall, while the weak_ptr to PrototypeRock
    // does not count as one. That difference is what decides which of the two survives the unload.
    const std::shared_ptr<Material> held = Material::Get("StormWall");
    const std::weak_ptr<Material> spare = Material::Get("PrototypeRock");
    Ui::Click("UnloadAssets");
    engine.Run(0.05);
    EXPECT_TRUE(spare.expired()) << "nothing held it";
    // Compares pointers, so it proves that the same material object is still in use and not an
    // equal one loaded afresh.
    EXPECT_EQ(Material::Get("StormWall"), held) << "one that is held stays loaded";
    EXPECT_NE(Material::Get("PrototypeRock"), nullptr) << "a forgotten one loads again";

    AssetBundleTheme& theme = *UIWorld::AssetBundleTheme();
    // The bundle is built in memory from a zip with a single picture. That picture can be found
    // only while the bundle is open, so Assets::Find tells whether the bundle is open or closed.
    theme.CanUseBundle[EBunldeName::UI_Prop] =
        std::make_shared<AssetBundle>(Zip({{"art/props/BundleOnlyProp.png", "image"}}));
    theme.WriteToBundle(EBunldeName::UI_Prop);
    // An assertion, because the EXPECT_FALSE on the same asset further down would prove nothing if
    // it had never been found.
    ASSERT_TRUE(Assets::Find("art", "BundleOnlyProp"));
    Ui::Click("UnloadBundles");
    Ui::Click("Collect");
    engine.Run(0.05);
    EXPECT_FALSE(Assets::Find("art", "BundleOnlyProp"));
    EXPECT_TRUE(theme.CheckCanDownloadBundle(EBunldeName::UI_Prop)) << "it can be opened again";
    const J_FPSTOH& panel = *J_FPSTOH::Inst;
    EXPECT_FALSE(panel.UnloadUnusedAssets || panel.GCCollect || panel.ABUnload) << "each request runs once";

    // Opened again, its assets are found again.
    theme.CanUseBundle[EBunldeName::UI_Prop] =
        std::make_shared<AssetBundle>(Zip({{"art/props/BundleOnlyProp.png", "image"}}));
    theme.WriteToBundle(EBunldeName::UI_Prop);
    EXPECT_TRUE(Assets::Find("art", "BundleOnlyProp"));
}

TEST_F(FrameRatePanelsTest, ThePanelSetsTheTargetRateAndStaysAcrossScenes) {
    EXPECT_EQ(Time::TargetFrameRate(), QualityTheme::GetNowFPSLimit(QualityTheme::EScene::GamePlay));
    Tap(6);
    Ui::Settle();
    EXPECT_EQ(Ui::TextOf("Rate"), fmt::format("FPS: {}", Time::TargetFrameRate()));

    // Returns the label after the change has settled. The field keeps its text between calls, so
    // typing x after 45 leaves 45x in it; that is refused and the label still reads 45.
    const auto setRate = [](std::string_view typed) {
        Ui::Click("RateField");
        Ui::Type(typed);
        Ui::Click("SetRate");
        Ui::Settle();
        return Ui::TextOf("Rate");
    };
    EXPECT_EQ(setRate("45"), "FPS: 45");
    EXPECT_EQ(Time::TargetFrameRate(), 45);
    EXPECT_EQ(setRate("x"), "FPS: 45") << "45x is no number";

    // The panel came with the frame rate scene. Finding its label after another scene has loaded
    // shows that both the panel and the chosen rate outlive the scene they started in.
    Scenes::Load("Scene_OverviewCamera");
    WaitForScene("Scene_OverviewCamera");
    EXPECT_EQ(Ui::TextOf("Rate"), "FPS: 45");
}

TEST_F(FrameRatePanelsTest, APictureOfTheScreenReplacesTheLastOne) {
    Tap(6);
    const std::filesystem::path picture = dataDirectory.Path() / "ReadPixels.png";
    // With old content in place, the mere existence of the file proves nothing. The wait ends only
    // when the content starts with the PNG signature, and value_or turns a failed read into an
    // empty string, so the wait simply tries again.
    WriteFileAtomically(picture, "old");
    Ui::Click("Screenshot");
    WaitUntil("the picture", [&] { return ReadFile(picture).value_or("").starts_with("\x89PNG"); });
}

// The quick-selection labels keep their defaults, and a scene fills their nested lists down to an object reference.
TEST_F(GameTest, TheQuickSelectionLabelsReadTheirNestedListsFromAScene) {
    // Blank names its components without any fields, so what it holds afterwards are the defaults.
    // Labels fills one entry at each level, so a value lost on the way down shows at the level
    // where it went missing.
    const TemporaryAssets assets{{"scenes/Scene_LabelsTest.json", R"({"objects": [
        {"name": "Target"},
        {"name": "Blank", "components": [{"type": "QuickSelectionLabelsData"}, {"type": "AnimFxPreview"}]},
        {"name": "Labels", "components": [{"type": "QuickSelectionLabelsData", "UIMode": 2, "ProjectList": [
          {"ProjectName": "Arena", "SortIndex": 1, "SortList": [{"SortName": "Heads",
            "FolderShortcutList": [{"SortName": "Skins", "SortPath": "art/skins"}],
            "SceneList": [{"SceneName": "Lobby", "ScenePath": "scenes/Scene_Lobby"}],
            "OBJList": [{"SelectName": "Target", "SelectType": "SceneObject", "SelectPath": "/Target",
                         "SortOBJ": "/Target"}]}]}]}]}]})"}};
    Scenes::Load("Scene_LabelsTest");
    WaitForScene("Scene_LabelsTest");
    const auto& blank = *Scenes::Find("Blank")->Get<QuickSelectionLabelsData>();
    EXPECT_FALSE(blank.IsAutoclose || blank.IsCloseLabel || blank.Ini);
    EXPECT_TRUE(blank.IsAutoabbreviation);
    EXPECT_EQ(blank.UIMode, 4);
    EXPECT_TRUE(blank.ProjectList.empty());
    EXPECT_FALSE(Scenes::Find("Blank")->Get<AnimFxPreview>()->Ini);

    const auto& labels = *Scenes::Find("Labels")->Get<QuickSelectionLabelsData>();
    EXPECT_EQ(labels.UIMode, 2);
    // The sizes are asserted before [0] is used, since indexing an empty vector is undefined. The
    // innermost lists use at(0), which throws instead.
    ASSERT_EQ(labels.ProjectList.size(), 1u);
    const auto& project = labels.ProjectList[0];
    EXPECT_EQ(project.SortIndex, 1);
    ASSERT_EQ(project.SortList.size(), 1u);
    const auto& sort = project.SortList[0];
    EXPECT_EQ(sort.FolderShortcutList.at(0).SortPath, "art/skins");
    EXPECT_EQ(sort.SceneList.at(0).SceneName, "Lobby");
    // The path /Target in the scene text must have become a reference to that very object, so the
    // pointers are compared and not the names.
    EXPECT_EQ(sort.OBJList.at(0).SortOBJ.Get(), Scenes::Find("Target"));
}

// A skill test button aims while held and casts when let go: here the press shows one mark and the release another.
TEST_F(GameTest, APressButtonCallsOnItsPressAndOnItsRelease) {
    // Both marks start inactive, and each event switches on a different one by its path. A mark
    // that is active therefore tells which of the two events has run.
    const TemporaryAssets assets{{"scenes/Scene_PressTest.json", R"({"objects": [
        {"name": "Press", "components": [{"type": "Canvas"}], "children": [
          {"name": "Held", "active": false}, {"name": "Cast", "active": false},
          {"name": "Button", "components": [{"type": "ButtonWidget", "SizeDelta": [300, 300]},
            {"type": "SkillTestButtObj", "Down_Event": [{"Target": "/Press/Held", "Command": "SetActive", "Argument": true}],
             "Up_Event": [{"Target": "/Press/Cast", "Command": "SetActive", "Argument": true}]}]}]}]})"}};
    Scenes::Load("Scene_PressTest");
    WaitForScene("Scene_PressTest");
    Ui::Settle();
    // Taken once and used for both the press and the release, so the pointer does not leave the
    // button in between.
    const Vec2 middle = Ui::PlaceOf("Button");
    Ui::Press(middle);
    engine.Run(0.05);
    EXPECT_TRUE(Scenes::Find("Press")->Find("Held")->IsActive());
    EXPECT_FALSE(Scenes::Find("Press")->Find("Cast")->IsActive());
    Ui::Release(middle);
    engine.Run(0.05);
    EXPECT_TRUE(Scenes::Find("Press")->Find("Cast")->IsActive());
}

class OverviewCameraTest : public GameTest {
protected:
    OverviewCameraTest() {
        Scenes::Load("Scene_OverviewCamera");
        WaitForScene("Scene_OverviewCamera");
        Ui::Settle();
    }

    static SceneObject& Eye() { return Camera::Main()->Object(); }
    // Frames until the camera stands still.
    void Rest() {
        // Runs at least one slice of 0.1 before it compares, because a camera that has not yet
        // reacted would look at rest. The comparison is exact and has no time limit, so call this
        // only when something stops the camera, as its limits do here.
        Vec3 before;
        do {
            before = Eye().Position();
            engine.Run(0.1);
        } while (Eye().Position() != before);
    }
};

TEST_F(OverviewCameraTest, WalksWhileThePointerRestsOnAnEdgeUpToItsLimits) {
    EXPECT_NEAR(Eye().EulerAngles().x, 40, 0.01f);
    const float height = Eye().Position().y;
    const Vec2 screen = Screen::Size();
    Ui::MoveTo({screen.x / 2, 0});
    Rest();
    // The result lies 0.5 beyond -25: a step may still begin on the limit and is then carried out
    // in full.
    EXPECT_FLOAT_EQ(Eye().Position().z, -25.5f) << "the last step starts from -25";
    // The corner touches two edges, so x and z grow together. Subtracting 1 keeps the pointer on
    // the last pixel inside the screen.
    Ui::MoveTo({screen.x - 1, screen.y - 1});
    Rest();
    EXPECT_FLOAT_EQ(Eye().Position().z, 15.5f);
    EXPECT_FLOAT_EQ(Eye().Position().x, 25.5f);
    EXPECT_EQ(Eye().Position().y, height);
}

TEST_F(OverviewCameraTest, TheWheelZoomsAlongTheViewBetweenItsHeights) {
    // In the middle no edge is touched, so any change of position comes from the wheel alone.
    Ui::MoveTo(Screen::Size() / 2.0f);
    // Scrolls on each of 200 frames of 0.02, four seconds in total, and returns the height
    // reached. That is long enough to run into a limit, so the result depends on the limit and not
    // on the number of turns.
    const auto turn = [this](float steps) {
        for (int frame = 0; frame < 200; ++frame) {
            Input::Scroll(steps);
            engine.Run(0.02);
        }
        return Eye().Position().y;
    };
    const float forward = turn(1);
    EXPECT_LT(forward, 5);
    // As with walking, the last step may pass the limit, so each bound is a band of half a unit:
    // 4.5 to 5 going forward and 15 to 15.5 going back.
    EXPECT_GT(forward, 4.5f);
    const float backward = turn(-1);
    EXPECT_GT(backward, 15);
    EXPECT_LT(backward, 15.5f);
}

class AccountTesterTest : public GameTest {
protected:
    // The flag goes to GameTest before the scene is loaded, so a derived fixture can run the same
    // scene against a server that refuses test commands.
    explicit AccountTesterTest(bool allowTestCommands = true) : GameTest({.allowTestCommands = allowTestCommands}) {
        Scenes::Load("Scene_AccountTester");
        WaitForScene("Scene_AccountTester");
    }

    // Looks in the server's own accounts, so a deletion is confirmed independently of what the
    // client logs. Find gives null once the name is gone.
    bool IsOnServer() {
        return servers.Accounts().Transact([](Transaction& transaction) {
            return transaction.Find(Transaction::Key::Name, Account::Current().Info.Name) != nullptr;
        });
    }
    // Uses the named account without a null check; the tests call it only while the account still
    // exists.
    std::size_t SkinsOnServer() {
        return servers.Accounts().Transact([](Transaction& transaction) {
            return transaction.Named(Account::Current().Info.Name).Snake.Skin.IDs.size();
        });
    }
};

TEST_F(AccountTesterTest, ItsButtonsComeWithTheLoginAndWorkOnTheAccount) {
    // Right after the scene has loaded the login is not through yet, so the buttons must still be
    // hidden. The wait that follows ends when they appear.
    EXPECT_FALSE(Ui::IsShown("Functions/AddAllSkin"));
    WaitUntil("the buttons", [] { return Ui::IsShown("Functions/AddAllSkin"); });
    const std::size_t before = SkinsOnServer();
    Ui::Click("Functions/AddAllSkin");
    EXPECT_TRUE(log.Contains("AddAllSkin.Result=>success=>"));
    EXPECT_GT(SkinsOnServer(), before);
    EXPECT_FALSE(engine.IsQuitRequested());

    Ui::Click("Functions/DeleteAccount");
    EXPECT_TRUE(log.Contains("DeleteAccount.Result=>success=>"));
    EXPECT_TRUE(engine.IsQuitRequested());
    EXPECT_FALSE(IsOnServer());
}

class RefusedAccountTesterTest : public AccountTesterTest {
protected:
    RefusedAccountTesterTest() : AccountTesterTest(false) {}
};

TEST_F(RefusedAccountTesterTest, AServerWithoutTestCommandsRefusesThemAndTheAppQuitsAllTheSame) {
    WaitUntil("the buttons", [] { return Ui::IsShown("Functions/AddAllSkin"); });
    // The count taken before the click is the reference for the refusal: the log must show the
    // failure and the server must still hold the same number of skins.
    const std::size_t before = SkinsOnServer();
    Ui::Click("Functions/AddAllSkin");
    EXPECT_TRUE(log.Contains("AddAllSkin.Result=>false=> Code: "));
    EXPECT_EQ(SkinsOnServer(), before);
    Ui::Click("Functions/DeleteAccount");
    EXPECT_TRUE(log.Contains("DeleteAccount.Result=>false=> Code: "));
    // Quitting does not depend on the answer: the deletion was refused and the account is still
    // there, yet the quit is requested.
    EXPECT_TRUE(engine.IsQuitRequested());
    EXPECT_TRUE(IsOnServer());
}

} // namespace
} // namespace Vyperon
