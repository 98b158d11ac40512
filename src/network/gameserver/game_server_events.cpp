/*
 * Turns one game-logic payload into typed events in two passes. The first pass decodes the known
 * keys into a local SimWorld; the second raises an event for what arrived, in an order that does
 * not depend on the payload's. Only the game result is raised during the first pass. Listeners of
 * the other events therefore run only once the whole payload has decoded.
 */
#include "network/gameserver/game_server_events.h"

#include "network/packets/codes.h"

namespace Vyperon {
namespace {

// A key that was sent with a null value leaves its entry empty and so raises no event.
template <class T>
void Keep(const Value& value, std::optional<T>& entry) {
    if (!value.IsNull())
        entry = value.Get<T>();
}

} // namespace

void GamingPacketHandler::ServerCallback(const Payload& payload) {
    using enum VyperPacket::EServerGameCode;
    GameServerEvents& hub = *hub_;
    SimWorld world;
    for (const auto& [key, value] : payload) {
        switch (static_cast<VyperPacket::EServerGameCode>(key)) {
        case Bonuspot:
            world.Bonuspot = value.Get<int>();
            break;
        case Environment:
            world.Environment = VyperPacket::ReadEnvironment(value);
            break;
        case GameEvent:
            Keep(value, world.GameEvent);
            break;
        case GamerInfo:
            Keep(value, world.GamerInfo);
            break;
        case DropItem:
            Keep(value, world.DropItem);
            break;
        case CountDown:
            world.CountDown = value.Get<int>();
            break;
        case GameTime:
            world.GameTime = value.Get<float>();
            break;
        case RMGamer:
            Keep(value, world.RMGamer);
            break;
        case Broadcast:
            world.Broadcast = value;
            break;
        case PureData:
            Keep(value, world.PureData);
            break;
        case GameStart:
            world.GameStart = value;
            break;
        case GameResult:
            Keep(value, world.GameResult);
            if (world.GameResult)
                hub.fireGameResult(*world.GameResult);
            break;
        default:
            break;
        }
    }

    // Environment, Bonuspot, CountDown and GameTime have no empty state in SimWorld, so the
    // payload itself is asked whether the key came. A pot of 0 that was sent still raises its
    // event.
    if (payload.Contains(Environment))
        hub.fireReceiveEnvironment(world.Environment);
    if (world.GameEvent)
        hub.fireReceiveGameEvent(*world.GameEvent);
    if (world.DropItem)
        hub.fireReceiveDropItem(*world.DropItem);
    if (payload.Contains(Bonuspot))
        hub.fireReceiveBonuspot(world.Bonuspot);
    if (world.GamerInfo)
        hub.fireReceiveGamerInfo(*world.GamerInfo);
    if (!world.Broadcast.IsNull())
        hub.fireReceiveBroadcast(world.Broadcast);
    if (world.PureData)
        hub.fireReceivePureData(*world.PureData);
    if (!world.GameStart.IsNull())
        hub.fireReceiveGameStart(world.GameStart);
    if (world.RMGamer)
        hub.fireReceiveGMGamer(*world.RMGamer);
    if (payload.Contains(CountDown))
        hub.fireReceiveCountDown(world.CountDown);
    if (payload.Contains(GameTime))
        hub.fireReceiveGameTime(world.GameTime);
    // Stored last, so a listener that calls GetWorld during the events above still sees the
    // previous packet. The snapshot is replaced, not merged: what this packet did not carry is
    // empty or zero in it.
    hub.fireReceiveWorld(std::move(world));
}

} // namespace Vyperon
