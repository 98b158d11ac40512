#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/scene/component_registry.h"
#include "tests/support/window_test.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/lobby_scene.h"
#include "ui/framework/process_theme.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_reward.h"
#include "ui/framework/windows/common_show_message.h"
#include "userserver/commands/login_commands.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Id = UITheme_EWindow;
using JoinType = UIWorld::EJoinRoomType;

// Windows, listeners and pending actions all append here, so one comparison also proves the order
// between them. It outlives each test, hence the clearing in the fixture's constructor.
std::vector<std::string> notes;

// Stands in for a lobby window, and notes what the framework asks of it.
template <Id kId>
struct NotingWindow final : WindowView<DataContext> {
    NotingWindow() : WindowView(kId) {
        AddCommand("Standard", this, &NotingWindow::Standard);
        AddCommand("StartGame", this, &NotingWindow::Standard);
        AddCommand("GeneralQueue", this, &NotingWindow::Standard);
        AddCommand("UseTagWindow", this, &NotingWindow::Note);
        AddCommand("ReceiveReward", this, &NotingWindow::Note);
    }
    void Note(const std::string& what) { notes.push_back(EnumName(kId) + " " + what); }
    void Standard() { Note("starts"); }
    void OpenInit() override { Note("fills"); }
    // Sets a flag instead of adding a note, so wiring a window never disturbs the expected lists.
    void AddAction() override { isWired = true; }
    void DeleteAction() override { Note("unwires"); }

    bool isWired = false;
};

class WindowManagerTest : public WindowTest {
protected:
    WindowManagerTest() {
        notes.clear();
        // These five ids match the prefab list in the lobby scene below; an id missing there, such
        // as Lobby_Backpack, makes UseWindow report an error.
        StandIn<Id::Lobby_Self, Id::Lobby_Bouns, Id::Lobby_PriceRoom, Id::Lobby_Shop, Id::LobbyCommon_Self>();
    }

    // Both folds use EnumName for the key, so the component, its bare layout and the name in the
    // scene file agree for each id.
    template <Id... kIds>
    void StandIn() {
        (engine.Components().Add<NotingWindow<kIds>>(EnumName(kIds)), ...);
        (Layout::Define(EnumName(kIds), "import QtQuick; WindowRoot {}"), ...);
    }
    // Dereferences without a check, so call it only while a lobby exists; after a move the pointer
    // is null and has to be tested directly.
    static UITheme_LobbyScene& Lobby() { return *UIWorld::UITheme_LobbyScene(); }
    // Leaves the list empty, so successive calls return only what was added in between.
    static std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }
    // Clearing comes after the load, so notes made while the lobby fills its windows stay out of a
    // test's expectations.
    void EnterLobby() {
        LoadScene("Scene_Lobby");
        notes.clear();
    }

    // The order of the prefab names matters: it gives Lobby_PriceRoom sibling index 2 and
    // LobbyCommon_Self index 4, which the sibling test relies on.
    const TemporaryAssets scenes{{"scenes/Scene_HeroShop.json", R"({"objects": []})"},
                                 {"scenes/Scene_Lobby.json", R"({"objects": [{"tag": "UIWorld", "components": [
        {"type": "Canvas"}, {"type": "UITheme_LobbyScene", "CanUseWindowPrefab":
            ["Lobby_Self", "Lobby_Bouns", "Lobby_PriceRoom", "Lobby_Shop", "LobbyCommon_Self"]}]}]})"}};
};

TEST_F(WindowManagerTest, WindowsComeWithTheLoginAndOnlyOnce) {
    // Has to be false before the scene loads, so that the lobby is still waiting when the first
    // login event fires.
    World::GameLogin()->IsLogin = false;
    LoadScene("Scene_Lobby");
    // Asked for too early: the request is not kept, and the window is still inactive after the
    // login.
    Lobby().UseWindow(Id::Lobby_Bouns);
    EXPECT_FALSE(Lobby().IsInit);
    Lobby().OnInit.Add(&listener, [] { notes.push_back("ready"); });

    World::GameLoginEvents()->fireLogin({});
    // The repeated event must add nothing; a second round of filling would show up as extra notes.
    World::GameLoginEvents()->fireLogin({});
    EXPECT_THAT(notes, ElementsAre("Lobby_Self fills", "LobbyCommon_Self fills", "ready"));
    EXPECT_FALSE(Lobby().GetWindow(Id::Lobby_Bouns).Object().IsActive());

    Lobby().UseWindow(Id::Lobby_Backpack);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lobby_Backpack")));
}

TEST_F(WindowManagerTest, WithTheSwitchOffWindowsComeAfterASecondAndStayUnfilled) {
    // The switch belongs to the lobby object, which exists only once the scene is loaded, so it is
    // turned off from the loaded event.
    Scenes::Loaded().Add(&listener, [](const std::string&, LoadMode) { Lobby().Is_WaittingLogin = false; });
    Scenes::Load("Scene_Lobby");
    // The two runs bracket the one-second wait: nothing is ready at 0.9, and the windows are there
    // at 1.1.
    engine.Run(0.9);
    EXPECT_FALSE(Lobby().IsInit);
    engine.Run(0.2);
    Lobby().UseWindow(Id::Lobby_Shop);
    auto& shop = dynamic_cast<NotingWindow<Id::Lobby_Shop>&>(Lobby().GetWindow(Id::Lobby_Shop));
    EXPECT_TRUE(shop.IsOpen && shop.Object().IsActive() && !shop.isWired);
    Lobby().DestroyMe();
    // Neither "fills" nor "unwires" appears: a window that was never wired is not unwired on
    // destruction either.
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(WindowManagerTest, OnlyGuardedWindowsIgnoreASecondOpening) {
    EnterLobby();
    for (const Id id : {Id::Lobby_Bouns, Id::Lobby_Bouns, Id::Lobby_Shop, Id::Lobby_Shop})
        Lobby().UseWindow(id);
    // Lobby_Bouns is filled once for two requests, Lobby_Shop once for each.
    EXPECT_THAT(notes, ElementsAre("Lobby_Bouns fills", "Lobby_Shop fills", "Lobby_Shop fills"));

    Lobby().UnUseWindow(Id::Lobby_Shop);
    const SceneObject& shop = Lobby().GetWindow(Id::Lobby_Shop).Object();
    // Closing only sets the "Close" trigger at first; the object is still active right after the
    // call.
    EXPECT_TRUE(shop.IsActive());
    EXPECT_EQ(shop.Get<Layout>()->CurrentTrigger(), "Close");
}

TEST_F(WindowManagerTest, AMoveTakesTheWindowsDownAtOnceBehindABlackCover) {
    EnterLobby();
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_HeroShop);
    EXPECT_FALSE(UIWorld::UITheme_LobbyScene());
    EXPECT_EQ(notes.size(), 5u);
    EXPECT_TRUE(Ui::IsShown("black"));
    Ui::Settle();
    EXPECT_FALSE(Ui::IsShown("black"));
}

TEST_F(WindowManagerTest, AShopAskedForElsewhereOpensInTheLobbyAndLeavesTheWayBack) {
    // Pairs each entry point with the last note it should leave. The hero shop sends no tag, so
    // its last note is the plain filling.
    const std::pair<void (*)(Id), std::string> shops[] = {{CommonTheme::OpenDiamondShop, "Lobby_Shop Diamond"},
                                                          {CommonTheme::OpenPropShop, "Lobby_Shop Prop"},
                                                          {CommonTheme::OpenHeroShop, "Lobby_Shop fills"}};
    for (const auto& [open, expected] : shops) {
        LoadScene("Scene_HeroShop");
        open(Id::HeroShop_Self);
        EXPECT_TRUE(Common().Common_Loading().IsShowClock);
        Ui::Settle();
        EXPECT_EQ(notes.back(), expected);
        // The id passed to the opener is kept as the window to return to.
        EXPECT_THAT(UIWorld::NextOpenUI, ElementsAre(Id::HeroShop_Self));
        EXPECT_FALSE(Common().Common_Loading().IsShowClock);
    }
    // Static, so it would otherwise carry over into the next test.
    UIWorld::NextOpenUI.clear();
}

TEST_F(WindowManagerTest, ARoomWithoutAListStillLeadsBackToAUsableLobby) {
    LoadScene("Scene_HeroShop");
    UIWorld::JoinRoomType = JoinType::Game1;
    CommonTheme::OpenPriceRoom();
    Ui::Settle();
    EXPECT_TRUE(CommonTheme::IsLobbyScene());
    EXPECT_FALSE(Common().Common_Loading().IsShowClock);
    // Unlike the shops, this path records no window to return to.
    EXPECT_THAT(UIWorld::NextOpenUI, IsEmpty());
    UIWorld::JoinRoomType = JoinType::Standard;
}

TEST_F(WindowManagerTest, ARequestForTheRoomListWaitsForTheLobby) {
    UIWorld::ProcessTheme()->UseOtherSceneUI("Scene_Lobby", Id::Lobby_PriceRoom);
    LoadScene("Scene_HeroShop");
    EXPECT_TRUE(Common().Common_Loading().IsShowClock);
    LoadScene("Scene_Lobby");
    // Lobby_PriceRoom was asked for, yet the last note is from Lobby_Self: the request is carried
    // out through a command there, not by opening the room window directly.
    EXPECT_EQ(notes.back(), "Lobby_Self starts");
    EXPECT_FALSE(Common().Common_Loading().IsShowClock || UIWorld::ProcessTheme()->UsingOtherSceneUI());
}

TEST_F(WindowManagerTest, ARestoreUndoesTheLastSwitchEvenWhenThatMovedNothing) {
    EnterLobby();
    SceneObject &rooms = Lobby().GetWindow(Id::Lobby_PriceRoom).Object(),
                &header = Lobby().GetWindow(Id::LobbyCommon_Self).Object();
    Lobby().SwitchSibling(rooms, header, true);
    EXPECT_EQ(header.SiblingIndex(), 2);
    // The header is already at 2, so this moves nothing but still records 2 as the place to return
    // to. The restore therefore gives 2, not the original 4.
    Lobby().SwitchSibling(rooms, header, true);
    Lobby().RecoverySwitchSibling(header, 0.15f);
    Ui::Settle();
    EXPECT_EQ(header.SiblingIndex(), 2);

    Lobby().SwitchSibling(rooms, header, false);
    EXPECT_EQ(header.SiblingIndex(), rooms.SiblingIndex() + 1);
    // Ignores the recorded switches and goes back to the scene's own order, index 4.
    Lobby().RecoveryDefaultSibling(Id::LobbyCommon_Self);
    EXPECT_EQ(header.SiblingIndex(), 4);
}

TEST_F(WindowManagerTest, TheRatingPromptComesOnceAfterThreePlaysWhereAStorePageCanOpen) {
    std::vector<bool> prompted;
    const auto play = [&](RuntimePlatform platform, int plays) {
        Settings::Current().Platform = static_cast<int>(platform);
        // Platform and play count must be set before entering the lobby, where the prompt is
        // decided. Only exactly three plays on Android bring it up: 2 and 4 do not, nor does 3 on
        // Linux.
        SaveTheme::PlayNums = plays;
        EnterLobby();
        prompted.push_back(Common().Common_ShowMessage().IsOpen);
        // Closes the prompt so that the next round doesn't read a leftover open state.
        Common().Common_ShowMessage().Cancel();
    };
    play(RuntimePlatform::LinuxPlayer, 3);
    for (const int plays : {2, 3, 4})
        play(RuntimePlatform::Android, plays);
    EXPECT_THAT(prompted, ElementsAre(false, false, true, false));
    Settings::Current().Platform = static_cast<int>(RuntimePlatform::LinuxPlayer);
}

TEST_F(WindowManagerTest, ACancelledShortageForgetsItsPendingAction) {
    EnterLobby();
    CommonTheme& theme = *UIWorld::CommonTheme();
    const auto ask = [&](const char* pending) {
        theme.CurrencyNotEnough(CommonTheme::ECurrency::Diamond);
        if (pending)
            theme.Action_CurrencyNotEnoughConfirm = [pending] { notes.push_back(pending); };
        return &Common().Common_ShowMessage();
    };
    ask("stale")->Cancel();
    ask(nullptr)->Confrim();
    ask("fresh")->Confrim();
    // "stale" never runs, not even on the second, confirmed request, so cancelling dropped it.
    // "fresh" comes before its shop note, so the pending action runs ahead of the shop opening.
    EXPECT_THAT(notes, ElementsAre("Lobby_Shop Diamond", "fresh", "Lobby_Shop Diamond"));

    theme.CurrencyNotEnough(500, CommonTheme::ECurrency::Diamond);
    EXPECT_EQ(*Common().Common_ShowMessage().Message, "Not enough diamonds. Visit the shop?\nYou need 500 diamonds.");
}

TEST_F(WindowManagerTest, TappingThroughTheLobbyTipsPerformsEachStep) {
    EnterLobby();
    // Opened beforehand so that the final check can show the tips closing it.
    Common().Common_Reward().Open();
    ProcessTheme::UseTeach("Lobby_001", Common_Teach::TeachGroup::Lobby01);
    std::vector<bool> skippable;
    for (int tip = 1; tip <= 6; ++tip) {
        Ui::Settle();
        EXPECT_NE(Ui::TextOf(fmt::format("Lobby_00{}/words", tip)), "");
        // Read before the tap, which moves on to the next tip; only the third tip hides the skip
        // button.
        skippable.push_back(Ui::IsShown("Common_Teach/skip"));
        Ui::Click("Common_Teach/next");
    }
    EXPECT_THAT(notes,
                ElementsAre("Lobby_Bouns fills", "Lobby_Bouns Daily", "Lobby_Self starts", "Lobby_PriceRoom starts"));
    EXPECT_THAT(skippable, ElementsAre(true, true, false, true, true, true));
    EXPECT_FALSE(Common().Common_Teach().IsOpen || Common().Common_Reward().IsOpen ||
                 Lobby().IsWindowOpen(Id::Lobby_Bouns));
}

TEST_F(WindowManagerTest, ASkippedTipIsGoneInTrainingAndAStepWithoutItsWindowDoesNothing) {
    Common_Teach& teach = Common().Common_Teach();
    Common_Teach::OpenTeach(Common_Teach::TeachGroup::Lobby01);
    EXPECT_EQ(SaveTheme::NeedUse_GamePlay_LeaderBoard_Teach01(), "true");
    ProcessTheme::UseTeach("Lobby_004", Common_Teach::TeachGroup::Lobby01);
    // No lobby is loaded here, so the step has no lobby window to act on and must pass quietly.
    teach.NextTip();
    Ui::Settle();
    Ui::Click("Common_Teach/skip");
    EXPECT_EQ(SaveTheme::NeedUse_GamePlay_LeaderBoard_Teach01(), "");

    Common().UseWindow(Id::Common_GameDescription);
    // With this action set, tapping "backToLobby" runs it and starts no scene load, as the last
    // two checks show.
    teach.ActionConfrim = [] { notes.push_back("left"); };
    teach.UseSkipToLobby(false);
    Ui::Settle();
    EXPECT_FALSE(Ui::IsShown("Lobby_005"));
    EXPECT_TRUE(Ui::IsReachable("Common_GameDescription/next")) << "in training the overlay lets touches through";
    Ui::Click("backToLobby");
    EXPECT_THAT(notes, ElementsAre("left"));
    EXPECT_FALSE(Scenes::IsLoading() || CommonTheme::IsLobbyScene());
}

TEST_F(WindowManagerTest, ThePartnerAppOrItsPageOpensByPlatform) {
    struct Phone : Device {
        bool hasApp = false;
        bool IsAppInstalled(const std::string&) override { return hasApp; }
        // Launching and browsing write to the same list, so a single note tells which route was
        // taken.
        bool LaunchApp(const std::string& package) override { return notes.push_back(package), true; }
        void Browse(const std::string& url) override { notes.push_back(url); }
    } phone;
    // The device is a local object, so it has to be taken out again before the test returns.
    Device::Replace(&phone);
    Settings::Current() = {.LumoraPackage = "app",
                           .LumoraWebsiteUrl = "https://site",
                           .LumoraGooglePlayUrl = "https://play",
                           .LumoraAppStoreUrl = "https://store"};
    const auto opened = [&](RuntimePlatform platform, bool hasApp, const char* area) {
        Settings::Current().Platform = static_cast<int>(platform);
        phone.hasApp = hasApp;
        UIWorld::ServerArea = area;
        UIWorld::CommonTheme()->NoRubyMoveToLumora();
        // Lets a little over a second pass before the notes are collected.
        engine.Run(1.1);
        return TakeNotes();
    };
    EXPECT_THAT(opened(RuntimePlatform::Android, true, ""), ElementsAre("app"));
    EXPECT_THAT(opened(RuntimePlatform::Android, false, "East China"), ElementsAre("https://site"));
    // The installed app counts only on Android: here and on the iPhone hasApp is true, yet a page
    // opens.
    EXPECT_THAT(opened(RuntimePlatform::WindowsEditor, true, ""), ElementsAre("https://play"));
    EXPECT_THAT(opened(RuntimePlatform::IPhone, true, ""), ElementsAre("https://store"));
    EXPECT_THAT(opened(RuntimePlatform::LinuxPlayer, true, ""), IsEmpty());
    Device::Replace(nullptr);
}

} // namespace
} // namespace Vyperon
