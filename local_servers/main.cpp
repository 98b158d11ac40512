// The stand-in servers as a program. It prints one line when they are ready, and runs until it is told to stop.
#include "local_servers/servers.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

using namespace Vyperon;

// Reads the options, brings the servers up and sleeps until a signal comes. An exception from the
// servers ends the program with a failure code.
int main(int argumentCount, char** arguments) {
    std::string dataDirectory = DefaultDataDirectory();
    // The standard ports apply unless --free-ports is given. A port named by its own option wins
    // over both.
    LocalServers::Options options{.useFreePorts = false};

    CLI::App commandLine("Stand-ins for Vyperon's servers, on this machine only.");
    commandLine.add_option("--data-dir", dataDirectory, "The folder of settings.json and the accounts")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_flag("--free-ports", options.useFreePorts, "Take any free ports, and write them to the settings");
    commandLine.add_option("--agent-port", options.agentPort, "The port of the agent server")
        ->check(CLI::Range(1, 65535));
    commandLine.add_option("--user-port", options.userPort, "The port of the user server")->check(CLI::Range(1, 65535));
    commandLine.add_option("--game-port", options.gamePort, "The UDP port of the game server")
        ->check(CLI::Range(1, 65535));
    // This and the next two options hold for one run: they are used instead of the loaded settings
    // and are not written back.
    commandLine.add_option("--match-seconds", options.matchSeconds, "In place of the setting MatchSeconds")
        ->check(CLI::Range(1, 3600));
    commandLine
        .add_option("--count-down-seconds", options.countDownSeconds, "In place of the setting CountDownSeconds")
        ->check(CLI::Range(1, 60));
    commandLine
        .add_option("--lobby-idle-seconds", options.lobbyIdleSeconds, "In place of the setting LobbyIdleSeconds")
        ->check(CLI::Range(1, 86400));
    commandLine.add_option("--room-capacity", options.roomCapacity, "The players that a room takes")
        ->check(CLI::Range(1, 20))
        ->capture_default_str();
    commandLine
        .add_option("--monster-speed-percent", options.monsterSpeedPercent,
                    "How fast the raid's monsters go, in percent of their usual speed")
        ->check(CLI::Range(10, 100))
        ->capture_default_str();
    // The macro returns from main after a bad option or --help, so no server has been started by
    // then.
    CLI11_PARSE(commandLine, argumentCount, arguments);
    options.dataDirectory = dataDirectory;

    // Blocked before any thread starts, so that only the wait below gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // Threads inherit the mask of the thread that starts them. A signal that arrives during the
    // start stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        LocalServers::Servers servers(options);
        fmt::print("Ready at {}, user server port {}, game server UDP port {}\n", servers.Web().AgentUrl(),
                   servers.Web().UserPort(), servers.Game().Port());
        // Output to a pipe is held in a buffer, so a program waiting for the line would not see it
        // while this one sleeps in sigwait.
        std::fflush(stdout);
        int signal = 0;
        // Once this returns, the block ends and servers is destroyed before main reports success.
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vyperon-local-servers: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
