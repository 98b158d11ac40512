// The match's event hub: the game server's traffic as typed events, for code that is in no receiver list.
#pragma once

#include "engine/scene/component.h"
#include "network/framework/callback_handler.h"
#include "network/packets/player_io.h"

namespace Vyperon {

// What one game-logic packet carried; the rest stays empty.
struct SimWorld {
    VyperPacket::EnvironmentPacket Environment;
    std::optional<GameEvents> GameEvent;
    std::optional<VyperPacket::DropItemPacket> DropItem;
    int Bonuspot = 0;
    std::optional<VyperPacket::GameResultPacket> GameResult;
    std::optional<VyperPacket::GamersPacket> GamerInfo;
    Value Broadcast;
    std::optional<std::string> PureData;
    Value GameStart;
    std::map<std::string, std::uint8_t> GamerSlots;
    std::optional<Bytes> RMGamer;
    int CountDown = 0;
    float GameTime = 0;
};

// The twelve game-logic events are those of IPlayerInput.
class GameServerEvents final : public Component, public IPlayerInput {
public:
    Event<const VyperPacket::EnterArenaPacket&> OnEnterArena;
    Event<const Bytes&> onDeleteArenaPlayers;
    Event<> onToArenaStartGame;
    Event<> onKickOff;

    void fireReceiveEnvironment(const VyperPacket::EnvironmentPacket& value) { onReceiveEnvironment.Raise(value); }
    void fireReceiveGameEvent(const GameEvents& events) { onReceiveGameEvent.Raise(events); }
    void fireReceiveDropItem(const VyperPacket::DropItemPacket& items) { onReceiveDropItem.Raise(items); }
    void fireReceiveBonuspot(int pot) { onReceiveBonuspot.Raise(pot); }
    void fireGameResult(const VyperPacket::GameResultPacket& result) { OnGameResult.Raise(result); }
    void fireReceiveGamerInfo(const VyperPacket::GamersPacket& gamers) { onReceiveGamerInfo.Raise(gamers); }
    void fireReceiveBroadcast(const Value& value) { onReceiveBroadcast.Raise(value); }
    void fireReceivePureData(const std::string& text) { onReceivePureData.Raise(text); }
    void fireReceiveGameStart(const Value& value) { onReceiveGameStart.Raise(value); }
    void fireReceiveGMGamer(const Bytes& slots) { onReceiveRMGamer.Raise(slots); }
    void fireReceiveCountDown(int seconds) { onReceiveCountDown.Raise(seconds); }
    void fireReceiveGameTime(float seconds) { onReceiveGameTime.Raise(seconds); }
    void fireEnterArena(const VyperPacket::EnterArenaPacket& arena) { OnEnterArena.Raise(arena); }
    void fireDeleteArenaPlayers(const Bytes& slots) { onDeleteArenaPlayers.Raise(slots); }
    void fireStartGame() { onToArenaStartGame.Raise(); }
    void fireKickOff() { onKickOff.Raise(); }

    void fireReceiveWorld(SimWorld world) { World = std::move(world); }
    // Empty before the first packet.
    const std::optional<SimWorld>& GetWorld() const { return World; }

private:
    std::optional<SimWorld> World;
};

// Decodes a game-logic payload into the hub's events: the result first, the others in a fixed order.
// A value of the wrong type throws PayloadError and leaves the snapshot as it was.
class GamingPacketHandler final : public Orvel::CallbackHandler {
public:
    explicit GamingPacketHandler(GameServerEvents& hub) : hub_(&hub) {}
    void ServerCallback(const Payload& payload) override;

private:
    Handle<GameServerEvents> hub_;
};

} // namespace Vyperon
