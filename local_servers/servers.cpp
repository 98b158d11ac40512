/*
 * Brings up the local servers from one folder of settings and accounts. Settings are loaded or
 * invented first, then the tables and accounts are made ready, then comes the game server and last
 * the web servers, which have to name its port. Options that are given take precedence over the
 * settings. At the end, local addresses in the settings are brought in line with the ports in use.
 */
#include "local_servers/servers.h"

#include "engine/math/random.h"

namespace Vyperon::LocalServers {
namespace {

constexpr WebPorts kStandardPorts{.agent = 30001, .user = 30003, .assets = 30005, .config = 30015};
constexpr int kStandardGamePort = 32001;
constexpr int kEventDays = 30;

// The dashes overwrite characters instead of being inserted, so the length stays the same and the
// first four groups have 8, 4, 4 and 4 characters.
std::string RandomKey() {
    std::string key = Random::SecureHex(36);
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::toupper(c); });
    key[8] = key[13] = key[18] = key[23] = '-';
    return key;
}

// Settings that exist are taken as they are, so the keys and event dates last from run to run.
// Invented ones are not written here; saving is left to the constructor.
Settings LoadOrInvent(const std::filesystem::path& dataDirectory) {
    if (std::filesystem::exists(Settings::PathIn(dataDirectory)))
        return Settings::Load(dataDirectory);
    Settings settings{.UserKey = RandomKey(), .GMKey = RandomKey(), .ConnectionKey = RandomKey()};
    settings.EventStart = DateTime::UtcNow().Date();
    // An event that starts on 1 March ends on 31 March, both at midnight UTC.
    settings.EventEnd = settings.EventStart.AddDays(kEventDays);
    return settings;
}

} // namespace

Servers::Servers(const Options& options)
    : settings_(LoadOrInvent(options.dataDirectory)), accounts_(options.dataDirectory / "accounts.sqlite") {
    tables_.LoadShipped();
    // The tables must be loaded by now, since the seeding works from them.
    accounts_.Transact([this](Transaction& transaction) { SeedPlayers(transaction, tables_); });
    const GameOptions game{.port = options.gamePort.value_or(options.useFreePorts ? 0 : kStandardGamePort),
                           .connectionKey = settings_.ConnectionKey,
                           .matchSeconds = options.matchSeconds.value_or(settings_.MatchSeconds),
                           .countDownSeconds = options.countDownSeconds.value_or(settings_.CountDownSeconds),
                           .roomCapacity = options.roomCapacity,
                           .monsterSpeedPercent = options.monsterSpeedPercent,
                           .sendsServerObjects = options.sendServerObjects.value_or(settings_.SendServerObjects),
                           .joinSeconds = static_cast<double>(settings_.JoinSeconds),
                           .lobbyIdleSeconds =
                               static_cast<double>(options.lobbyIdleSeconds.value_or(settings_.LobbyIdleSeconds))};
    game_ = std::make_unique<LocalGameServer>(game, tables_, accounts_);
    if (!options.stepsGameServer)
        game_->Start();
    // All zeros with free ports, then overridden by the ports given: --free-ports with
    // --agent-port 30001 fixes the agent's port alone.
    WebPorts ports = options.useFreePorts ? WebPorts() : kStandardPorts;
    ports.agent = options.agentPort.value_or(ports.agent);
    ports.user = options.userPort.value_or(ports.user);
    const Permissions permissions{.unverifiedSignIn =
                                      options.allowUnverifiedSignIn.value_or(settings_.AllowUnverifiedSignIn),
                                  .testCommands = options.allowTestCommands.value_or(settings_.AllowTestCommands)};
    // Built after the game server, whose port is known only then if a free one was taken.
    web_ = std::make_unique<WebServers>(ports, options.advertisedGamePort.value_or(game_->Port()), settings_, accounts_,
                                        tables_, FeedbackFile(options.dataDirectory), permissions);

    // Settings that lead to other servers are the user's own, and stay.
    bool changed = false;
    const std::string& agent = settings_.AgentServerUrl;
    // An empty address or one on this machine follows the agent's port: if the settings name port
    // 41000 and the agent now has 30001, they are rewritten.
    if (agent != web_->AgentUrl() && (agent.empty() || agent.starts_with("http://127.0.0.1:"))) {
        settings_.AgentServerUrl = settings_.FeedbackUrl = settings_.ErrorReportUrl = web_->AgentUrl();
        settings_.DeviceReportUrl = web_->AgentUrl() + "reports/";
        settings_.ConfigServerPort = web_->ConfigPort();
        changed = true;
    }
    // The game server also serves the developer example.
    if (settings_.DeveloperServerAddress == "127.0.0.1" && settings_.DeveloperServerPort != game_->Port()) {
        settings_.DeveloperServerPort = game_->Port();
        changed = true;
    }
    if (changed)
        settings_.Save(options.dataDirectory);
}

} // namespace Vyperon::LocalServers
