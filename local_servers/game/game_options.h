// What can be set about the local game server.
#pragma once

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
};

} // namespace Vyperon::LocalServers
