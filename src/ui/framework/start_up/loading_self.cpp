/*
 * Takes the player from the loading window through login and bundle download to the next scene.
 * Opening the window schedules the login, and the login's events drive the rest: success leads to
 * DownloadBundles and then MoveScene, while a failure puts up a server message that is handed
 * ReloadSceneProcess as its callback. Login progress and finished bundles advance one shared step
 * counter, which the bar eases toward. The same failure reporting serves LoginFailureNotice, which
 * speaks up when no manager holds this window.
 */
#include "ui/framework/start_up/loading_self.h"

#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "foundation/bundles/downloader.h"
#include "foundation/text/term_store.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/server_message.h"
#include "userserver/account/account.h"
#include "userserver/session/game_login.h"

namespace Vyperon {

namespace {

constexpr float kLoginDelaySeconds = 0.5f;
constexpr float kRetryDelaySeconds = 1;
constexpr float kGiveUpDelaySeconds = 0.5f;
constexpr float kDotSeconds = 0.5f;
constexpr float kLoadInfoDelaySeconds = 1;
constexpr float TweenTime_ProgressPer = 1;
constexpr int kRetriesBeforeNotice = 5;

constexpr std::string_view kTooManyRetriesCode = "105";
constexpr std::string_view kDownloadFailedCode = "106";
constexpr std::string_view kBannedCode = "2021";

constexpr std::array List_SceneBundle{EBunldeName::Scene_TeachLobby, EBunldeName::Scene_Lobby,
                                      EBunldeName::Scene_HeroShop,   EBunldeName::Scene_WaittingRoom,
                                      EBunldeName::GamePlay_H_M201,  EBunldeName::GamePlay_H_M203,
                                      EBunldeName::GamePlay_H_M204};
constexpr std::array List_AssetBundle{EBunldeName::Character, EBunldeName::AudioClip,    EBunldeName::UI_SnakeAvatar,
                                      EBunldeName::UI_Prop,   EBunldeName::UI_Equipment, EBunldeName::UI_Common,
                                      EBunldeName::UI_Skill};

// On the PC platform the list is the seven asset bundles; elsewhere the seven scene bundles
// precede them, making fourteen. OpenInit sizes the progress from this list and DownloadBundles
// requests from it, so an added bundle counts in both.
std::vector<EBunldeName> StartBundles() {
    std::vector<EBunldeName> bundles;
    if (!CommonTheme::IsPcPlatform())
        bundles.assign(List_SceneBundle.begin(), List_SceneBundle.end());
    bundles.insert(bundles.end(), List_AssetBundle.begin(), List_AssetBundle.end());
    return bundles;
}

Handle<AssetBundleThemeDownloader> Downloader() {
    return AssetBundleThemeDownloader::Find();
}

Server_Message& ServerMessage() {
    return UIWorld::UITheme_ServerScene()->Server_Message();
}

void OpenOfficialWebsite() {
    Device::OpenUrl(Settings::Current().OfficialWebsiteUrl);
}

void ApplicationQuit() {
    Engine::Current().RequestQuit();
}

// Turns each way in which a login can end badly into a server message, whenever `mayShow` agrees.
void ReportLoginFailures(const Tracked* owner, std::function<bool()> mayShow,
                         std::function<void(std::string_view code)> showFailure) {
    GameLoginEvents& events = *World::GameLoginEvents();
    // Captures by copy, because the events fire after this function has returned and its
    // parameters are gone.
    const auto failed = [=](std::string_view code) {
        if (mayShow())
            showFailure(code);
    };
    // What reaches showFailure as the code is the event's message; the ECode is dropped.
    events.OnLoginFail.Add(owner, [=](ECode, const std::string& message) { failed(message); });
    events.OnBan.Add(owner, [=] { failed(kBannedCode); });
    events.OnUpdateApplication.Add(owner, [=] {
        if (mayShow())
            ServerMessage().UseUpdateApplication(CommonTheme::OpenAppStore);
    });
    events.OnMaintenance.Add(owner, [=] {
        if (mayShow())
            ServerMessage().UseMaintenance(ApplicationQuit, CommonTheme::OpenAppStore);
    });
}

} // namespace

Loading_Self::Loading_Self() : WindowView(UITheme_EWindow::Loading_Self) {
    AddCommand("Touch", this, &Loading_Self::Touch);
    AddCommand("RandomBGPicture", this, &Loading_Self::RandomBGPicture);
}

void Loading_Self::AddAction() {
    GameLoginEvents& events = *World::GameLoginEvents();
    events.OnLogin.Add(this, [this](const LoginResult&) { DownloadBundles(); });
    // The event's two numbers are ignored: each report counts as one step, whatever it says.
    events.OnLoginProgress.Add(this, [this](int, int, const std::string& text) {
        GameLoginInfo = text;
        UpdateProgressPer();
    });
    ReportLoginFailures(
        this, [] { return true; }, [this](std::string_view code) { ShowFailure(code); });
    // A success advances the bar whichever bundle it concerns.
    Downloader()->Action_Success.Add(this, [this](EBunldeName, const AssetBundle&) { UpdateProgressPer(); });
}

void Loading_Self::OpenInit() {
    Progress = 0;
    // With a login of 5 steps and the fourteen bundles, this gives 1 + 5 + 14 = 20.
    ProgressMax = 1 + World::GameLogin()->ProgressMax + static_cast<int>(StartBundles().size());

    BGType = Random::Range(0, 2) == 1 ? CommonTheme::EPicture::Skeletal : CommonTheme::EPicture::Picture;
    if (BGType == CommonTheme::EPicture::Picture)
        RandomBGPicture();

    // The default has to be stored before the next step reads it: an unset language becomes
    // "China" in the store and "Taiwan" in this window's property.
    if (TermStore::CurrentLanguage().empty())
        TermStore::SetCurrentLanguage("China");
    Language = TermStore::CurrentLanguage() == "China" ? "Taiwan" : TermStore::CurrentLanguage();

    CallLater("GameLoginExcute", kLoginDelaySeconds, &Loading_Self::GameLoginExcute);
}

void Loading_Self::RandomBGPicture() {
    // Relies on Range leaving out its upper bound: with the four default pictures the index runs
    // from 0 to 3.
    BGIndex = Random::Range(0, static_cast<int>(BackgroundPicture->size()));
}

void Loading_Self::OnFrame() {
    Version = CommonTheme::ServerNameText(UIWorld::ServerArea) + " Version " + Device::kAppVersion;
    // The dots follow the login text alone; once logged in, the line is the downloader's own.
    Message = World::GameLogin()->IsLogin ? Downloader()->Info : GameLoginInfo + MessageDecoration;
}

void Loading_Self::GameLoginExcute() {
    World::GameLogin()->Execute();
    // Each retry passes through here again, so the old timer goes first; a second one would make
    // the dots cycle faster.
    CancelCalls("UpdateMessageDecoration");
    CallRepeating("UpdateMessageDecoration", 0, kDotSeconds, [this] { CycleDots(MessageDecoration); });
}

void Loading_Self::UpdateProgressPer() {
    Progress = Progress + 1;
    // Two tweens writing ProgressPer would fight. The new one starts from the value now shown, so
    // the bar doesn't jump.
    Tweens::Kill(Tween_ProgressPer);
    // Step 5 of 20 gives 0.25. The lower bound of 1 keeps a zero maximum from dividing.
    const float goal = static_cast<float>(Progress) / static_cast<float>(std::max(*ProgressMax, 1));
    Tween_ProgressPer = Tweens::To(
        this, [this] { return *ProgressPer; }, [this](float ratio) { ProgressPer = ratio; }, goal,
        TweenTime_ProgressPer);
}

void Loading_Self::DownloadBundles() {
    // The delay equals the bar's tween time, so the last step can play out before the scene
    // changes.
    const Action done =
        WhileAlive(this, [this] { RestartInvoke("MoveScene", TweenTime_ProgressPer, &Loading_Self::MoveScene); });
    std::vector<EBunldeName> missing = StartBundles();
    // A repeat after a failure comes through here as well, and so asks just for what is still
    // unusable.
    std::erase_if(missing, [](EBunldeName bundle) { return Downloader()->CheckCanUseBundleList(bundle); });
    if (missing.empty())
        return done();
    // A failed download starts again at DownloadBundles, without a new login and without counting
    // toward ReloadSceneNums.
    Downloader()->UseDownloadBundle(missing, done, WhileAlive(this, [this](const std::string& error) {
                                        Log::Info("下載 Bunlde 包們失敗！Err Msg: {}", error);
                                        ServerMessage().UseConnectFail(
                                            kDownloadFailedCode, WhileAlive(this, &Loading_Self::DownloadBundles));
                                    }));
}

void Loading_Self::Touch() {
    if (IsOpen && World::GameLogin()->IsLogin)
        MoveScene();
}

void Loading_Self::MoveScene() {
    // A remaining name-change ticket marks a new player: 1 leads to the opening, 0 to the lobby.
    const bool isNewPlayer = Account::Current().Info.ChangeNameTicket > 0;
    UIWorld::LoadSceneTheme()->MoveScene(isNewPlayer ? EBunldeName::Scene_Opening : EBunldeName::Scene_Lobby);
}

void Loading_Self::ShowFailure(std::string_view code) {
    ServerMessage().UseConnectFail(code, WhileAlive(this, &Loading_Self::ReloadSceneProcess));
}

// The first four calls retry after a second. The fifth sets the count back to 0 and shows the
// notice instead, so the next failure counts as the first again.
void Loading_Self::ReloadSceneProcess() {
    if (++ReloadSceneNums < kRetriesBeforeNotice)
        return RetrySoon();
    ReloadSceneNums = 0;
    RestartInvoke("MoreTimesConnectFail", kGiveUpDelaySeconds, [this] {
        ServerMessage().ResetButtonAction();
        // Retrying from the notice goes straight to RetrySoon, past the counter.
        ServerMessage().UseMoreTimesConnectFail(kTooManyRetriesCode, WhileAlive(this, &Loading_Self::RetrySoon),
                                                OpenOfficialWebsite);
    });
}

void Loading_Self::RetrySoon() {
    RestartInvoke("GameLoginExcute", kRetryDelaySeconds, &Loading_Self::GameLoginExcute);
}

void LoginFailureNotice::OnStart() {
    // Asked at each event, not once at the start. Holding finds a window that is made but closed
    // too, so this stays silent as long as a manager has the loading window.
    const auto isUnattended = [] { return !WindowManager::Holding(UITheme_EWindow::Loading_Self); };
    ReportLoginFailures(this, isUnattended, [](std::string_view code) {
        if (UIWorld::UITheme_CommonScene()->IsInit)
            CommonTheme::Common_Loading().UseClock(false);
        // Logs in again at once, with no delay and no retry limit.
        ServerMessage().UseConnectFail(code, [] { World::GameLogin()->Execute(); });
    });
}

void Load_Self::OpenInit() {
    IsShowInfo = false;
    // A wait shorter than a second never shows the info. Opening the window again starts the
    // second anew.
    RestartInvoke("ShowInfo", kLoadInfoDelaySeconds, [this] { IsShowInfo = true; });
}

} // namespace Vyperon
