// Takes the client from nothing to a logged-in player: agent query, status query, tables, authentication. It reports
// through GameLoginEvents.
#pragma once

#include "userserver/commands/agent_records.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {

namespace Const {

// The user server's Version must equal this.
inline constexpr int ClientVersion = 19;

// Loopback until the agent has answered.
inline std::string UserServerUrl = "http://127.0.0.1:30003/";
inline std::string ConfigServerUrl = "http://127.0.0.1:30015/";
inline std::string GameServerUrl = "http://127.0.0.1:32005/";
inline std::string MetricUrl = "http://127.0.0.1:30007/";

const std::string& LocalAgentServerUrl();
// That of the local agent's address; all agents share it.
int AgentServerPort();

} // namespace Const

class GameLogin final : public SystemService<GameLogin> {
public:
    using ELogin = Vyperon::ELogin;
    enum class ESpeed { Black, Red, Yellow, Green };

    struct ServerInfo {
        std::string Name;
        // Milliseconds.
        std::string Ping;
        // The agent's address.
        std::string IP;
        ESpeed Speed = ESpeed::Black;
    };

    // The agent's answer replaces the login type and the server group.
    ELogin AgentServer = ELogin::LocalHost;
    std::optional<std::string> ServerGroup = "Local Server,127.0.0.1";
    std::string DebugDeviceID;
    bool AutoLogin = true;
    bool UseConfigServer = false;
    int ProgressMax = 6;
    // Repeats that the whole process is allowed, over all steps and runs.
    int MaxErrorCount = 3;
    VY_FIELDS(AgentServer, ServerGroup, DebugDeviceID, AutoLogin, UseConfigServer, ProgressMax, MaxErrorCount)

    bool IsLogin = false;
    // The listed servers that answered a ping, fastest first.
    std::vector<ServerInfo> ServerList;
    // As the agent named it.
    static inline std::string ServerArea;

    // Starts the sequence anew. An empty address is that of the login type's agent.
    void Execute(const std::string& url = {});

    std::string AgentServerUrl() const;
    static const std::string& UserServerUrl() { return Const::UserServerUrl; }
    static const std::string& ConfigServerUrl() { return Const::ConfigServerUrl; }
    static const std::string& GamingServerUrl() { return Const::GameServerUrl; }
    static const std::string& MetricUrl() { return Const::MetricUrl; }

    void OnCreated() override;
    void OnStart() override;

private:
    void AskAgent();
    void onQueryIPOK(const AgentAnswer& answer);
    void onQueryIPFail(const std::string& error);
    void AdoptServers(const AgentAnswer& answer);
    void PingServers();
    Routine PingServer(ServerInfo server, std::string host);
    std::string formatBundleUrl(const std::string& address) const;
    void AskStatus();
    void onQueryStatusResult(int version, bool isMaintenance);
    void onQueryStatusFail(ECode code, const std::string& msg);
    void LoadTables();
    void onLoadTableFail(const std::string& error);
    void onAllTableLoadOK();
    void Authenticate();
    void onAuthenticationFail(ECode code, const std::string& msg);
    void onAuthenticationResult(const LoginResult& result);

    void Advance(const std::string& step, const std::string& flowEntry = {});
    // Counts a failure. Beyond the allowance it reports the failure and answers false.
    bool MayRepeat(const std::string& failureMessage);

    static inline int mProgressCurrent = 0;
    static inline int mErrorCount = 0;
    std::string agentUrl_;
    std::shared_ptr<RecordStatisticsAccount> mRecord;
    int pingsUnderWay_ = 0;
};

} // namespace Vyperon
