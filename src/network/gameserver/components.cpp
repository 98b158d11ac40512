/*
 * Enters the game-server link's component types in a registry, each under a string name.
 */
#include "network/gameserver/components.h"

#include "engine/scene/component_registry.h"
#include "network/gameserver/error_receiver.h"
#include "network/gameserver/game_server.h"
#include "network/gameserver/key_receivers.h"

namespace Vyperon {

void RegisterGameServerComponents(ComponentRegistry& registry) {
    // Each string is the class name without its namespace, so Server::Network becomes plain
    // "Network". A lookup must use the exact spelling, including that of
    // "NetworkExceptionHanlder".
    registry.Add<GameServer>("GameServer");
    registry.Add<Server::Network>("Network");
    registry.Add<Server::Lobby>("Lobby");
    registry.Add<GameProcess>("GameProcess");
    registry.Add<PacketReceiver>("PacketReceiver");
    registry.Add<UICallbackTrigger>("UICallbackTrigger");
    registry.Add<GameServerEvents>("GameServerEvents");
    registry.Add<NetworkExceptionHanlder>("NetworkExceptionHanlder");
    registry.Add<ErrorReceiver>("ErrorReceiver");
    registry.Add<PacketLoseDetector>("PacketLoseDetector");
    registry.Add<TerrainTriggerHandler>("TerrainTriggerHandler");
    registry.Add<GameLogicOperationHandler>("GameLogicOperationHandler");
}

} // namespace Vyperon
