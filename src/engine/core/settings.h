// What differs from one deployment to the next, read from the data directory's settings.json.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

#include <filesystem>
#include <stdexcept>

namespace Vyperon {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Settings {
    // The pass phrases of the user server and of its game-master commands, and the game server's connection key.
    std::string UserKey;
    std::string GMKey;
    std::string ConnectionKey;
    std::string AgentServerUrl;
    // A RuntimePlatform code.
    int Platform = 13;
    // Stands in for the device's id when not empty.
    std::string DebugDeviceID;
    // The agent servers of the other login types. An empty one is the local agent.
    std::string DevAgentServerUrl, BetaAgentServerUrl, TaiwanAgentServerUrl;
    int ConfigServerPort = 30015;
    // Base addresses, ending with "/".
    std::string FeedbackUrl, ErrorReportUrl, DeviceReportUrl;
    // A page that shows its caller's address.
    std::string AddressEchoUrl;
    std::string BillingPublicKey;
    // The period of the event that the lobby announces.
    DateTime EventStart, EventEnd;
    // The game's own pages.
    std::string GooglePlayUrl, AppStoreUrl, OfficialWebsiteUrl;
    // The partner app, its download pages, and the page for when it cannot be launched.
    std::string LumoraPackage, LumoraWebsiteUrl, LumoraGooglePlayUrl, LumoraAppStoreUrl, LumoraFallbackUrl;
    // The link that signs a player in at the partner app, and the game's id there.
    std::string LumoraLoginUrl, LumoraAppId;
    // For the local game server: how long a match lasts, and a waiting room's count-down.
    int MatchSeconds = 180, CountDownSeconds = 8;
    // For the local user server, which can prove neither: sign-in and binding with a Facebook or partner id, and the
    // test commands that grant every skin or delete the account.
    bool AllowUnverifiedSignIn = false, AllowTestCommands = false;
    // For the local game server: send its collision objects and rays in the match, for the developers' view of them.
    bool SendServerObjects = false;
    // For the local user server: the gift code that it accepts, once an account.
    std::string PromotionCode = "VYPERON";
    // For the local servers, so that no client can stall or fill them: how many players one account may follow; how
    // many feedback reports one sender, and how many bytes all of them, may keep; how long an HTTP request may take to
    // arrive; how long a game-server link may join nothing, and stay idle in the lobby.
    int MostFollows = 200, FeedbackPerSender = 20, FeedbackBoxBytes = 8 << 20, RequestSeconds = 3, JoinSeconds = 10,
        LobbyIdleSeconds = 600;
    // For the developer demos: the server of the example services, and the push gateway of the metrics demo.
    std::string DeveloperServerAddress = "127.0.0.1";
    int DeveloperServerPort = 30100;
    std::string PushGatewayAddress = "127.0.0.1";
    int PushGatewayPort = 9091;
    // The labels under which the metrics demos push their counters.
    std::string MetricsDemoJob = "deviced1";
    std::string MetricsDemoDeviceId = "android1";
    std::string MonitorDemoInstance = "user_mydevicedId_or_OpenId";
    VY_FIELDS(UserKey, GMKey, ConnectionKey, AgentServerUrl, Platform, DebugDeviceID, DevAgentServerUrl,
              BetaAgentServerUrl, TaiwanAgentServerUrl, ConfigServerPort, FeedbackUrl, ErrorReportUrl, DeviceReportUrl,
              AddressEchoUrl, BillingPublicKey, EventStart, EventEnd, GooglePlayUrl, AppStoreUrl, OfficialWebsiteUrl,
              LumoraPackage, LumoraWebsiteUrl, LumoraGooglePlayUrl, LumoraAppStoreUrl, LumoraLoginUrl, LumoraAppId,
              LumoraFallbackUrl, MatchSeconds, CountDownSeconds, AllowUnverifiedSignIn, AllowTestCommands,
              SendServerObjects, PromotionCode, DeveloperServerAddress, DeveloperServerPort, PushGatewayAddress,
              PushGatewayPort, MetricsDemoJob, MetricsDemoDeviceId, MonitorDemoInstance, MostFollows, FeedbackPerSender,
              FeedbackBoxBytes, RequestSeconds, JoinSeconds, LobbyIdleSeconds)

    // The settings of this process. Main and tests assign them before anything else runs.
    static Settings& Current();
    // Throws SettingsError, with one line that names the file and what is wrong.
    static Settings Load(const std::filesystem::path& dataDirectory);
    void Save(const std::filesystem::path& dataDirectory) const;
    static std::filesystem::path PathIn(const std::filesystem::path& dataDirectory);
};

// $XDG_DATA_HOME/vyperon
std::filesystem::path DefaultDataDirectory();

} // namespace Vyperon
