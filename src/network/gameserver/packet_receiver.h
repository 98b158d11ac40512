// The match feed: hands every game-logic packet to the scene's receivers, then to the event hub.
#pragma once

#include "engine/scene/component.h"
#include "network/framework/callback_handler.h"
#include "network/gameserver/receivers.h"

namespace Vyperon {

namespace Server {
class Network;
}

class PacketHandler final : public Orvel::CallbackHandler {
public:
    // `decoder`, which may be null, gets each payload last.
    PacketHandler(ByteCode operationCode, std::shared_ptr<Orvel::IServerCallback> decoder);

    // Takes the loaded receivers of this operation code in place of the earlier ones.
    void AttachReceivers();
    // A receiver that fails is logged and does not stop the others.
    void ServerCallback(const Payload& payload) override;

    const std::uint8_t OperationCode;

private:
    std::vector<Handle<IPacketReceiver>> packetReceivers;
    std::vector<Handle<IDataReceiver>> dataReceivers;
    std::shared_ptr<Orvel::IServerCallback> GamePacketHandler;
};

class PacketReceiver final : public Component {
public:
    // Installs fresh handlers on the current connection, at every match start.
    void _Start(Server::Network& network);
    // Attaches the match scene's receivers. Until then packets reach only the event hub.
    void SetHandler();

private:
    std::vector<std::shared_ptr<PacketHandler>> handlers;
};

} // namespace Vyperon
