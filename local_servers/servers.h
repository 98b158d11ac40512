// All the stand-in servers together, over one data directory.
#pragma once

#include "local_servers/game/local_game_server.h"
#include "local_servers/http/web_servers.h"

namespace Vyperon::LocalServers {

struct Options {
    std::filesystem::path dataDirectory;
    // Takes any free ports instead of the standard ones, and writes them into the settings.
    bool useFreePorts = true;
    // Fix the ports that a running client knows, whatever the others are: the agent's, and those that it names.
    std::optional<int> agentPort, userPort, gamePort;
    // In place of the settings of these names.
    std::optional<int> matchSeconds, countDownSeconds, lobbyIdleSeconds;
    std::optional<bool> allowUnverifiedSignIn, allowTestCommands, sendServerObjects;
    int roomCapacity = GameOptions().roomCapacity;
    int monsterSpeedPercent = GameOptions().monsterSpeedPercent;
    // Leaves the game server's clock to the caller, who calls Game().Advance.
    bool stepsGameServer = false;
    // The game server's port as the agent names it, when clients are to reach it another way, such as through a relay.
    std::optional<int> advertisedGamePort;
};

// Where the players' feedback reports are kept.
inline std::filesystem::path FeedbackFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "feedback.jsonl";
}

// They serve from construction to destruction. settings.json is made with random keys when it is absent.
class Servers {
public:
    // Throws std::runtime_error, with a line fit for the user.
    explicit Servers(const Options& options);

    // What a client needs to reach these servers.
    const Settings& ClientSettings() const { return settings_; }
    AccountStore& Accounts() { return accounts_; }
    LocalGameServer& Game() { return *game_; }
    WebServers& Web() { return *web_; }

private:
    Settings settings_;
    TableSet tables_;
    AccountStore accounts_;
    std::unique_ptr<LocalGameServer> game_;
    std::unique_ptr<WebServers> web_;
};

} // namespace Vyperon::LocalServers
