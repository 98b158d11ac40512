// The root of the client's link to the game server. It lives on one object, kept across scenes, beside its parts.
#pragma once

#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server_events.h"
#include "network/gameserver/lobby.h"
#include "network/gameserver/network.h"
#include "network/gameserver/packet_receiver.h"
#include "userserver/session/world.h"

namespace Vyperon {

// A scene provides one of these to let a bot play for the user.
class SceneBotProxy : public Component {
public:
    virtual std::shared_ptr<IBotProxy> GetBotProxy() = 0;
    void OnCreated() override;
};

class GameServer final : public SystemService<GameServer>, public IDataReceiver {
public:
    Handle<Server::Network> _Network;
    Handle<Server::Lobby> _Lobby;
    Handle<GameProcess> _GameProcess;
    Handle<PacketReceiver> _PacketReceiver;
    Handle<UICallbackTrigger> _UICallbackTrigger;
    Handle<SceneBotProxy> botProxy;
    // Whether the bot plays for the user.
    bool PinchPlayer = false;
    VY_FIELDS(_Network, _Lobby, _GameProcess, _PacketReceiver, _UICallbackTrigger, botProxy, PinchPlayer)

    // The arena of the current match. An offline room assigns its own.
    VyperPacket::EnterArenaPacket Gamers;
    int SelfSlot() const { return Gamers.Slot; }

    // Null while there is no root.
    static UICallbackTrigger* GetUICallbackTrigger();

    // Switches from the lobby to a match.
    void EnterGaming(const VyperPacket::EnterArenaPacket& packet);
    void Reconnect();

    ByteCode SwitchCode() const override { return VyperPacket::EServerGameCode::GameResult; }
    void GameDataReceive(const Value&) override { isGaming = false; }

    void OnFrame() override;
    void OnFocus(bool hasFocus) override;

private:
    std::shared_ptr<IBotProxy> _BotProxy;
    // A bot is playing a match.
    bool isGaming = false;
};

} // namespace Vyperon
