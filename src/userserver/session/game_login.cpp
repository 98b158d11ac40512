/*
 * Runs the login as a chain in which the success handler of each step starts the next and the
 * failure handler repeats its own step for as long as MayRepeat allows. The agent's answer fills
 * the addresses in Const, which the later steps read, so nothing past the agent query can run
 * before AdoptServers. Pings of the listed servers run beside the chain and do not hold it up.
 * Progress and error counts are static and therefore outlive a single run.
 */
#include "userserver/session/game_login.h"

#include "engine/assets/download_manager.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/device/services.h"
#include "engine/net/http.h"
#include "engine/scene/time.h"
#include "foundation/bundles/downloader.h"
#include "foundation/tables/table_loader.h"
#include "foundation/tables/tables.h"
#include "foundation/text/term_store.h"
#include "foundation/util/regex_utilities.h"
#include "userserver/commands/login_commands.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/session/older_command.h"
#include "userserver/session/run_command.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {
namespace {

constexpr int kDefaultAgentPort = 30001;
// Together with kPingChecks this is the patience for one server: 32 checks, 0.1 seconds apart,
// make about 3.2 seconds.
constexpr float kPingCheckSeconds = 0.1f;
constexpr int kPingChecks = 32;

GameLoginEvents& Events() {
    return *World::GameLoginEvents();
}

// A social login that is already initialized is only activated, so Init does not run twice. The
// callback refers to the device's own object, not to a local, and may therefore run after this
// function has returned.
void StartFacebook() {
    SocialLogin& facebook = Device::Current().Facebook();
    if (facebook.IsInitialized())
        return facebook.ActivateApp();
    facebook.Init([&facebook] { facebook.IsInitialized() ? facebook.ActivateApp() : Log::Warning("FB初始化失敗"); },
                  [](bool isGameShown) { Log::Debug("The game is {}", isGameShown ? "shown" : "hidden"); });
}

// Names the bundle folder of the running platform. The editors share Android's bundles, and a
// platform without a case of its own gets the standalone ones.
const char* PlatformFolder() {
    switch (Device::Platform()) {
    case RuntimePlatform::Android:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::MacEditor:
        return "Android";
    case RuntimePlatform::IPhone:
        return "IOS";
    case RuntimePlatform::WebPlayer:
        return "WebGL";
    case RuntimePlatform::WindowsPhone:
        return "WP8";
    default:
        return "Standalones";
    }
}

} // namespace

const std::string& Const::LocalAgentServerUrl() {
    return Settings::Current().AgentServerUrl;
}

int Const::AgentServerPort() {
    const std::string& url = LocalAgentServerUrl();
    return ParseNumber<int>(Split(url.substr(url.rfind(':') + 1), '/').front()).value_or(kDefaultAgentPort);
}

void GameLogin::OnCreated() {
    SystemService::OnCreated();
    StartFacebook();
}

void GameLogin::OnStart() {
    // An ID set on the component wins over the one in the settings. It must be in place before
    // Execute, whose last step asks UserCredential for the device ID.
    UserCredential::DebugDeviceID = DebugDeviceID.empty() ? Settings::Current().DebugDeviceID : DebugDeviceID;
    Events().OnLogin.Add(this, [](const LoginResult&) { Log::Info("Logined!"); });
    if (AutoLogin)
        Execute();
}

// Beta and Taiwan have agents of their own, and the remaining types share the Dev agent.
// LocalHost, or a type whose address is empty in the settings, falls back to the local agent.
std::string GameLogin::AgentServerUrl() const {
    const Settings& settings = Settings::Current();
    const std::string& url = AgentServer == ELogin::Beta     ? settings.BetaAgentServerUrl
                             : AgentServer == ELogin::Taiwan ? settings.TaiwanAgentServerUrl
                                                             : settings.DevAgentServerUrl;
    return AgentServer == ELogin::LocalHost || url.empty() ? Const::LocalAgentServerUrl() : url;
}

// Needs mRecord, which onQueryIPOK creates just before the first call. In a first run without
// failures the calls report 1 for the status query, 2 for the tables, 3 for authentication and 4
// for the finished login.
void GameLogin::Advance(const std::string& step, const std::string& flowEntry) {
    mRecord->UIFlow(flowEntry, static_cast<float>(Time::Now()));
    Events().fireLoginProgress(++mProgressCurrent, ProgressMax, step);
}

// With MaxErrorCount at 3, the first three failures answer true and the fourth raises the login
// failure. The message is a number that tells the steps apart: 100 agent, 102 status, 103 tables,
// 104 authentication.
bool GameLogin::MayRepeat(const std::string& failureMessage) {
    if (++mErrorCount <= MaxErrorCount)
        return true;
    Log::Warning("Something go wrong, close application and try again.");
    Events().fireLoginFail(ECode::Error, failureMessage);
    return false;
}

void GameLogin::Execute(const std::string& url) {
    Events().fireLoginProgress(mProgressCurrent, ProgressMax, "Query IP");
    Log::Debug("GameLogin.QueryIP.Request(). AgentServerUrl:{0}, AgentServer:{1}, Version:{2}", AgentServerUrl(),
               EnumName(AgentServer), Device::kAppVersion);
    // Kept for the repeats: AdoptServers may change AgentServer, and AgentServerUrl() could then
    // name another agent than the one this run began with.
    agentUrl_ = url.empty() ? AgentServerUrl() : url;
    AskAgent();
}

void GameLogin::AskAgent() {
    QueryIP(agentUrl_).Request(AgentServer, WhileAlive(this, &GameLogin::onQueryIPOK),
                               WhileAlive(this, &GameLogin::onQueryIPFail));
}

void GameLogin::onQueryIPFail(const std::string& error) {
    Log::Info("GameLogin.onQueryIPFail, Error:{}, do QueryIP again.", error);
    if (MayRepeat("100"))
        AskAgent();
}

// An error thrown from here on, the status query's transport error too, counts as a failure of the agent query.
void GameLogin::onQueryIPOK(const AgentAnswer& answer) {
    Log::Debug("GameLogin.onQueryIPOK. MetricUrl: {}, ServerArea: {}, AgentUrl: {}, AssetsBundleUrl: {}, UserUrl: {}",
               answer.MetricUrl, answer.ServerArea, answer.AgentUrl, answer.AssetsBundleUrl, answer.UserUrl);
    // These three answers end the run without a repeat and without counting as an error, because
    // the agent did answer. Only kGoOn leads on to the user server.
    if (answer.Code == AgentAnswer::kUpdateRequired)
        return Events().fireUpdateApplication();
    if (answer.Code == AgentAnswer::kMaintenance)
        return Events().fireMaintenance();
    if (answer.Code != AgentAnswer::kGoOn)
        return Events().fireLoginFail(ECode::Error, "101");

    // Must come first: the record and the status query below both take the user server's address,
    // which is still loopback until this call has replaced it.
    AdoptServers(answer);
    mRecord = std::make_shared<RecordStatisticsAccount>(UserServerUrl());
    mRecord->DeviceModel = Device::Current().Model();
    mRecord->Language = TermStore::CurrentLanguage();
    Log::Debug("GameLogin.QueryStatus.Request()");
    Advance("Query UserServer Status", "Login.QueryStatus");
    AskStatus();
}

void GameLogin::AdoptServers(const AgentAnswer& answer) {
    // HttpUrl refuses any other scheme, before an address is taken over.
    const HttpUrl userUrl(answer.UserUrl);
    const HttpUrl bundleRoot(answer.AssetsBundleUrl);

    // The config server is expected on the agent's host. Only its port comes from the settings.
    Const::ConfigServerUrl =
        fmt::format("http://{}:{}/", RegexUtilities::getIP(answer.AgentUrl), Settings::Current().ConfigServerPort);
    ServerArea = answer.ServerArea;
    Const::UserServerUrl = userUrl.OriginUrl();
    Const::GameServerUrl = answer.GamingUrl;
    Const::MetricUrl = answer.MetricUrl;
    // Both fields must be set before the calls below: formatBundleUrl chooses by AgentServer, and
    // PingServers reads ServerGroup.
    AgentServer = answer.ServerType;
    ServerGroup = answer.ServerGroup;
    PingServers();

    const std::string bundleUrl = formatBundleUrl(bundleRoot.OriginUrl());
    Log::Debug("GameLogin.onQueryIP. BundleUrl:{}", bundleUrl);
    DownloadManager::Instance().SetRootAddress(bundleUrl);
}

void GameLogin::PingServers() {
    // The agent query can be repeated after its answer was adopted. Without this check a second
    // answer would list each server twice. If no server answered the first time, the list is still
    // empty and the pings start again.
    if (!ServerGroup || !ServerList.empty() || pingsUnderWay_ > 0)
        return;
    // Entries are separated by "|", name and host by a comma. "One,hostA|Two,hostB|Three" starts
    // two pings; the third entry has no host and is skipped.
    for (const std::string& entry : Split(*ServerGroup, '|')) {
        const std::vector<std::string> pieces = Split(entry, ',');
        if (pieces.size() < 2 || pieces[1].empty())
            continue;
        const ServerInfo server{.Name = pieces[0],
                                .IP = fmt::format("http://{}:{}/", pieces[1], Const::AgentServerPort())};
        StartRoutine(PingServer(server, pieces[1]));
        Log::Debug("ServerIP = {}, ServerName = {}", server.IP, server.Name);
    }
}

// Takes its arguments by value because the routine goes on after the loop in PingServers has left
// their originals behind.
Routine GameLogin::PingServer(ServerInfo server, std::string host) {
    // The ping ends with this routine.
    const Tracked owner;
    std::optional<int> milliseconds;
    Http::Ping(&owner, host, Const::AgentServerPort(), [&](std::optional<int> echo) { milliseconds = echo; });
    ++pingsUnderWay_;
    for (int checks = 0; !milliseconds && checks < kPingChecks; ++checks)
        co_await WaitSeconds(kPingCheckSeconds);
    // Nothing suspends between here and the end, so PingServers finds either a ping under way or
    // its result in the list, never the gap between them.
    --pingsUnderWay_;

    if (milliseconds) {
        server.Ping = std::to_string(*milliseconds);
        // Appending as the answers are noticed is what orders the list by speed; nothing sorts it
        // later.
        ServerList.push_back(server);
        Log::Debug("{}", host);
    } else {
        Log::Error("{} does not answer", host);
    }
}

// The address must end with a slash, since the folder is appended directly. Test types get one
// unversioned folder per platform, such as "IOS-Dev" for Beta on an iPhone, while Taiwan and WebGL
// carry the app version. A type without a case throws, which onQueryIPOK's caller treats as a
// failed agent query.
std::string GameLogin::formatBundleUrl(const std::string& address) const {
    switch (AgentServer) {
    case ELogin::WebGL:
        return fmt::format("{0}filedownload/{1}-v{2}", address, "WebGL", Device::kAppVersion);
    case ELogin::LocalHost:
    case ELogin::Dev:
    case ELogin::Beta:
        return fmt::format("{0}filedownload/{1}-{2}", address, PlatformFolder(), "Dev");
    case ELogin::Taiwan:
        return fmt::format("{0}filedownload/{1}-v{2}", address, PlatformFolder(), Device::kAppVersion);
    default:
        throw std::invalid_argument(fmt::format("UnSupport LoginType:{0}", EnumName(AgentServer)));
    }
}

// Separate from onQueryIPOK so that a repeat asks for the status alone and leaves the adopted
// servers, mRecord and the progress as they are.
void GameLogin::AskStatus() {
    QueryStatus(UserServerUrl())
        .Request(
            [this](const QueryStatus::Result& status) { onQueryStatusResult(status.Version, status.IsMaintenance); },
            WhileAlive(this, &GameLogin::onQueryStatusFail));
}

void GameLogin::onQueryStatusFail(ECode, const std::string& msg) {
    Log::Info("GameLogin.onQueryStatusFail, Error:{}. do QueryStatus again.", msg);
    if (MayRepeat("102"))
        AskStatus();
}

void GameLogin::onQueryStatusResult(int version, bool isMaintenance) {
    Log::Debug("GameLogin.onQueryStatusOK");
    // Any difference counts, a newer client as much as an older one: with 19 here, both 18 and 20
    // ask for an update. The check precedes maintenance, so a client that doesn't match hears of
    // the update first.
    if (version != Const::ClientVersion) {
        Log::Error("Version Error: Client({0}), Server({1})", Const::ClientVersion, version);
        return Events().fireUpdateApplication();
    }
    if (isMaintenance) {
        Log::Info("User Server is under maintenance.");
        return Events().fireMaintenance();
    }
    Log::Debug("GameLogin.TableLoader.LoadAll()");
    Advance("Load All Table", "Login.TableLoader");
    LoadTables();
}

void GameLogin::LoadTables() {
    const auto ok = WhileAlive(this, &GameLogin::onAllTableLoadOK);
    const auto fail = WhileAlive(this, &GameLogin::onLoadTableFail);
    // The config server needs both the switch and an address. Otherwise the loader is called
    // without an address.
    if (UseConfigServer && !ConfigServerUrl().empty())
        TableLoader().LoadAll(ConfigServerUrl(), UserServer::Table.GetAll(), ok, fail);
    else
        TableLoader().LoadAll(UserServer::Table.GetAll(), ok, fail);
}

void GameLogin::onLoadTableFail(const std::string& error) {
    Log::Info("GameLogin.onLoadTableFail, Error:{}. do LoadTable again.", error);
    if (MayRepeat("103"))
        LoadTables();
}

void GameLogin::onAllTableLoadOK() {
    Log::Debug("GameLogin.onAllTableLoadOK");
    Log::Debug("GameLogin.Login.Authentication()");
    Advance("Start Authentication.", "Login.Authentication_Login");
    Authenticate();
}

// Collects the outcome in a local and acts on it only after the try block. An exception from the
// handlers below is therefore not mistaken for a failed request. This relies on Request calling
// back before it returns, as the callbacks refer to locals. A repeat calls this method again from
// onAuthenticationFail, to a depth that MayRepeat limits.
void GameLogin::Authenticate() {
    Authentication command(UserServerUrl());
    command.DeviceID = UserCredential::DeviceID();
    command.FBUserID = UserCredential::FBUserID();
    command.LumoraOpenID = UserCredential::LumoraOpenID();
    command.Language = TermStore::CurrentLanguage();

    LoginResult result;
    try {
        command.Request([&](const LoginResult& login) { result = login; },
                        [&](ECode code, const std::string& msg) {
                            result = {{code, msg}};
                        });
    } catch (const TransportError& error) {
        // Gives a lost connection the form of a refusal, so that both take the same path through
        // onAuthenticationFail.
        result = {{ECode::Error, error.what()}};
    }
    result.Code == ECode::Ok ? onAuthenticationResult(result) : onAuthenticationFail(result.Code, result.Msg);
}

void GameLogin::onAuthenticationFail(ECode code, const std::string& msg) {
    // A ban is final: it neither uses up a repeat nor asks for another login.
    if (code == ECode::Ban)
        return Events().fireBan();
    Log::Info("GameLogin.onAuthenticationFail, Code:{0}, Msg:{1}. do Authentication again.", EnumName(code), msg);
    // When the repeats are used up, MayRepeat has already raised the login failure, so listeners
    // get that event first and the request for a login second.
    MayRepeat("104") ? Authenticate() : Events().fireRequireLogin();
}

void GameLogin::onAuthenticationResult(const LoginResult& result) {
    UserCredential::AccessToken = SystemConfig::AccessToken;
    Log::Debug("GameLogin.Login.ok");
    Log::Debug("GameLogin.onLoginOK. Result:{0}", EnumName(result.Code));
    // Set before the events below, because InAppPurchaseMgr reads it to decide whether it still
    // has to wait for OnLogin.
    IsLogin = true;
    // Published only now, so GameSystem::OnQuit has no statistics to send for a run that never
    // logged in.
    World::Record = mRecord;
    // Looks the account up at each call instead of capturing it, so the count follows later
    // changes.
    HeldItemCount = [](const std::string& itemId) { return Account::Current().Items.IDNums.ValueOr(itemId); };
    // An empty ID means that the account has no such binding; the stored credential is then left
    // alone. The same holds for Facebook below.
    if (const std::string& id = result.Account.Lumora.OpenID; !id.empty())
        UserCredential::BindingLumora(id);
    if (const std::string& id = result.Account.FaceBook.UserId; !id.empty())
        UserCredential::BindingFacebook(id);

    Advance("Logined!");
    // The internal event goes first so that GameSystem has hooked itself up before the listeners
    // of the public one run.
    Events().fireLoginInternal(result);
    Events().fireLogin(result);
    if (auto* preDownloader = Scenes::FindOfType<AssetBundleThemePreDownloader>())
        preDownloader->DownloadBundle();
    // The login is complete by now, so a failure here is only logged and is not repeated.
    RunCommand(QueryInteractionEvent(), {}, [](ECode code, const std::string& msg) {
        Log::Warning("QueryInteractionEvent.Request Fail. ECode = {0} ，Msg = {1}", EnumName(code), msg);
    });
}

} // namespace Vyperon
