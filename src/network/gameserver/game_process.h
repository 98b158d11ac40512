// Sends what the player does in a network match. A command without a connection is logged and dropped.
#pragma once

#include "engine/scene/component.h"
#include "network/packets/codes.h"
#include "network/packets/direction.h"
#include "network/packets/player_io.h"

namespace Vyperon {

namespace Server {
class Network;
}

class GameProcess final : public Component, public IPlayerOutput {
public:
    using ERebirth = ClientGameCode::ERebirth;

    // At every match start.
    void _Start(Server::Network& network);

    // Sends only when the 32-step heading changes.
    void SendInput(float angle) override;
    void SendInput(VyperPacket::Skill::Category skill) override;
    void Rebirth(int type) override;
    void Rebirth(ERebirth kind) { Rebirth(static_cast<int>(kind)); }
    void UseItem() override;
    void Leave();
    void Broadcast(const std::string& data) override;
    void Send(const std::string& data) override;

    // Asks the user server for the account's resources, then announces each currency that has changed. Blocks.
    static void RefreshCurrencies();

    void OnDisabled() override;
    void OnQuit() override { isQuitting_ = true; }

private:
    void SendCommand(std::uint8_t command, Value argument = {});

    Handle<Server::Network> Connect;
    std::optional<Controller::Direction::D32> lastD32;
    bool isQuitting_ = false;
};

} // namespace Vyperon
