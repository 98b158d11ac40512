// What can be set about the local game server.
#pragma once

#include "network/transports/rudp_host.h"

#include <string>

namespace Vyperon::LocalServers {

struct GameOptions {
    // 0 takes any free one.
    int port = 0;
    std::string connectionKey;
    int matchSeconds = 180;
    // From 1 to 60.
    int countDownSeconds = 8;
    int roomCapacity = 20;
    // Computer players fill a room up to this many snakes.
    int fillTo = 8;
    // How fast a raid's monsters go, in percent of their usual speed.
    int monsterSpeedPercent = 100;
    // Every state packet also carries the server's collision objects and the computer players' looks.
    bool sendsServerObjects = false;
    // A link that has joined nothing this long after connecting, or has asked for nothing this long in the lobby,
    // gives its slot back. When the links fill the slots, the one idle longest in the lobby makes room for a new one.
    double joinSeconds = 10, lobbyIdleSeconds = 600;
    std::size_t mostLinks = Orvel::RUdpHost::kMostKeyedPeers;
};

} // namespace Vyperon::LocalServers
