/*
 * Runs the game's start against the local servers, from the loading screen over downloads and
 * login to the opening film and the lobby. The fixture starts the game in its constructor, so each
 * test joins a start that is under way and waits for the window or scene it needs. Failures are
 * staged by answering chosen requests with a fixed reply, or by changing the stored account. They
 * show as server messages, whose buttons then lead the start onwards.
 */
#include "engine/assets/download_manager.h"
#include "engine/core/text.h"
#include "foundation/bundles/bundle_name.h"
#include "tests/support/game_test.h"
#include "ui/framework/start_up/loading_self.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/server_message.h"
#include "userserver/session/game_login.h"

namespace Vyperon {
namespace {

using LocalServers::HttpReply;
using LocalServers::HttpRequest;
using LocalServers::StoredAccount;
using Kind = Server_Message::EType;

class StartUpTest : public GameTest {
protected:
    StartUpTest() { StartGame(); }
    // The staged failures are logged as errors, rightly.
    ~StartUpTest() override {
        // Runs before the base class's destructor, so the expected errors have been taken by the
        // time that one works.
        if (hasStagedFailure_)
            TakeErrors();
    }

    // Waits on each call, so it can be used right after a click that closes one notice and brings
    // up the next.
    static Server_Message& Notice() {
        WaitForWindow(UITheme_EWindow::Server_Message);
        return UIWorld::UITheme_ServerScene()->Server_Message();
    }
    void Stage(const std::string& pathPiece, const HttpReply& reply) {
        hasStagedFailure_ = true;
        // The handler outlives this call, so it captures the path piece and the reply by value. An
        // empty result lets a request go on to the server, and staging again replaces the handler
        // before.
        servers.Web().Intercept([=](const HttpRequest& request) {
            return Contains(request.path, pathPiece) ? std::optional(reply) : std::nullopt;
        });
    }
    // The record is found by the current account's name, so the player must have logged in before
    // this is called.
    void ChangeAccount(const std::function<void(StoredAccount&)>& change) {
        servers.Accounts().Transact(
            [&](LocalServers::Transaction& transaction) { change(transaction.Named(Account::Current().Info.Name)); });
    }

private:
    bool hasStagedFailure_ = false;
    // Members are initialised before the constructor's body, so these empty scenes are in place
    // when StartGame runs.
    const TemporaryAssets emptyScenes_{{"scenes/Scene_Lobby.json", R"({"objects": []})"},
                                       {"scenes/Scene_TeachLobby.json", R"({"objects": []})"}};
};

TEST_F(StartUpTest, ANewPlayerSeesTheOpeningToItsEnd) {
    WaitForWindow(UITheme_EWindow::Loading_Self);
    // A handle instead of a reference, because the screen is destroyed while the test still
    // watches it. The handle then tests false and ends the wait below.
    const Handle<Loading_Self> loading = &UIWorld::UITheme_LoadingScene()->Loading_Self();
    // A touch before the downloads are done must not start the next scene.
    loading->Touch();
    EXPECT_FALSE(Ui::IsShown("touch") || Scenes::IsLoading());
    // The last downloads may finish within one frame, and the screen may be gone by the next.
    int shownProgress = 0, shownMax = 0;
    WaitUntil("the downloads", [&] {
        if (!loading)
            return true;
        // Keeps the highest progress seen, since the screen cannot be asked any more once it is
        // gone.
        shownProgress = std::max<int>(shownProgress, loading->Progress);
        shownMax = loading->ProgressMax;
        return shownProgress >= 19;
    });
    EXPECT_GE(shownProgress, 19);
    EXPECT_EQ(shownMax, 21);
    WaitForScene("Scene_Opening");
    WaitUntil("the film's end", [] { return Scenes::CurrentName() != "Scene_Opening"; });
    EXPECT_EQ(Scenes::CurrentName(), "Scene_TeachLobby");
}

TEST_F(StartUpTest, SkippingAReplayOfTheOpeningLeadsToTheLobby) {
    WaitForScene("Scene_Opening");
    // Marks the film as a replay. Without it a new player would go on to Scene_TeachLobby, as in
    // the test above.
    UIWorld::IsOnlyUseOpenning = true;
    Ui::Click("Opening/skip");
    EXPECT_EQ(Scenes::CurrentName(), "Scene_Lobby");
    // The flag is static and would otherwise still be set for the next test.
    UIWorld::IsOnlyUseOpenning = false;
}

TEST_F(StartUpTest, TheFifthRetryInARowOffersTheWebsite) {
    Stage("QueryIP", {"", 500});
    // Each round finds the ordinary notice with code 100 and presses retry. The fifth press in a
    // row brings up the other kind, with code 105.
    for (int retry = 0; retry < 5; ++retry) {
        EXPECT_EQ(*Notice().Code, "Code: 100");
        Ui::Click("Server_Message/first");
    }
    EXPECT_EQ(*Notice().Type, Kind::MoreThanFiveTimesConnectFail);
    EXPECT_EQ(Ui::TextOf("code"), "Code: 105");

    // With the server answering again, the first button still retries from this notice, and the
    // start goes on.
    servers.Web().Intercept({});
    Ui::Click("Server_Message/first");
    WaitForScene("Scene_Opening");
}

TEST_F(StartUpTest, MaintenanceOffersToQuit) {
    // The request itself succeeds and the code in its body reports the maintenance, unlike the
    // failed status in the test above.
    Stage("QueryIP", {R"({"Code": 503})"});
    EXPECT_EQ(*Notice().Type, Kind::Maintenance);
    Ui::Click("Server_Message/first");
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(StartUpTest, AFailedDownloadIsShownAndItsRetryFetchesTheRest) {
    Stage("UI_Prop", {"", 404});
    EXPECT_EQ(*Notice().Type, Kind::ConnectFail);
    // The downloads run side by side, so the others may still be under way when the notice shows. What has arrived
    // is not asked for again.
    WaitUntil("the lobby's bundle",
              [] { return DownloadManager::Instance().Finished(BundleFileName(EBunldeName::Scene_Lobby)) != nullptr; });
    // This replaces the failure staged for UI_Prop, which can now be fetched. It also makes a
    // repeated request for the lobby's finished bundle fail, so the start goes on only if that
    // bundle is not asked for again.
    Stage("Scene_Lobby", {"", 404});
    Ui::Click("Server_Message/first");
    WaitForScene("Scene_Opening");
}

TEST_F(StartUpTest, ABanIsShownAtALaterLoginAndOnTheLoadingScreen) {
    WaitForScene("Scene_Opening");
    ChangeAccount([](StoredAccount& account) { account.Info.IsBan = true; });
    // The clock is switched on so that the notice can be seen to take it off; left on, it would go
    // on waiting for a login that was refused.
    Common().Common_Loading().UseClock(true);
    World::GameLogin()->Execute();
    EXPECT_EQ(*Notice().Code, "Code: 2021");
    EXPECT_FALSE(Common().Common_Loading().IsShowClock);

    Notice().Close();
    // Starting over from the loading screen meets the ban again and must stop there instead of
    // moving on.
    Scenes::Load("Scene_Loading");
    EXPECT_EQ(*Notice().Code, "Code: 2021");
    EXPECT_EQ(Scenes::CurrentName(), "Scene_Loading");

    // A player with a name goes straight to the lobby.
    ChangeAccount([](StoredAccount& account) { account.Info.IsBan = false, account.Info.ChangeNameTicket = 0; });
    // The first button tries the login again, which now reads the changed account.
    Ui::Click("Server_Message/first");
    WaitUntil("the next scene", [] { return Scenes::CurrentName() != "Scene_Loading"; });
    EXPECT_EQ(Scenes::CurrentName(), "Scene_Lobby");
}

} // namespace
} // namespace Vyperon
