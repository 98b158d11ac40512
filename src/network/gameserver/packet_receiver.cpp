/*
 * Routes match packets from the connection to scene components. _Start builds and installs a
 * handler for each of its operation codes, and SetHandler later fills those handlers with the
 * receivers found in the scene. A packet then goes to the whole-payload receivers, to the
 * receivers of single keys, and last to the decoder if there is one. The receiver lists are
 * emptied whenever a scene unloads, so SetHandler has to run again before components get packets.
 */
#include "network/gameserver/packet_receiver.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "network/gameserver/game_server_events.h"
#include "network/gameserver/network.h"
#include "userserver/session/world.h"

namespace Vyperon {
namespace {

template <class Receiver>
std::vector<Handle<Receiver>> FindReceivers(std::uint8_t operationCode) {
    std::vector<Handle<Receiver>> receivers;
    for (Receiver* receiver : Scenes::FindAllOfType<Receiver>())
        if (receiver->OperationCode() == operationCode)
            receivers.emplace_back(receiver);
    return receivers;
}

} // namespace

PacketHandler::PacketHandler(ByteCode operationCode, std::shared_ptr<Orvel::IServerCallback> decoder)
    : OperationCode(operationCode), GamePacketHandler(std::move(decoder)) {
    Scenes::Unloaded().Add(this, [this](const std::string&) {
        packetReceivers.clear();
        dataReceivers.clear();
    });
}

void PacketHandler::AttachReceivers() {
    packetReceivers = FindReceivers<IPacketReceiver>(OperationCode);
    dataReceivers = FindReceivers<IDataReceiver>(OperationCode);
}

void PacketHandler::ServerCallback(const Payload& payload) {
    if (OperationCode == ByteCode(EOperationCode::GameRoom)) {
        std::string text;
        for (const auto& [key, value] : payload)
            text += fmt::format("Key:{0} Value:{1} ,", key, value.ToString());
        Log::Info("30: {}", text);
    }

    // The loop walks a copy, because a receiver may unload a scene or call SetHandler, and both
    // change the member list. A handle in the copy can still become empty, hence the test before
    // the call.
    for (const auto receivers = packetReceivers; IPacketReceiver * receiver : receivers) {
        try {
            if (receiver)
                receiver->GamePacketReceive(payload);
        } catch (const std::exception& error) {
            Log::Error("In {} : {}", Orvel::SimpleTypeName(typeid(*receiver)), error.what());
        }
    }
    const auto receivers = dataReceivers;
    // With keys 6 and 20 in the payload, a receiver whose SwitchCode is 6 gets only the value of
    // key 6.
    for (const Payload::Entry& entry : payload)
        for (IDataReceiver* receiver : receivers)
            if (receiver && receiver->SwitchCode() == entry.key)
                Log::Guarded("Custom Data Handler ", [&] { receiver->GameDataReceive(entry.value); });

    if (GamePacketHandler)
        GamePacketHandler->ServerCallback(payload);
}

void PacketReceiver::_Start(Server::Network& network) {
    // New handlers hold no receivers, so SetHandler must follow this call. The result of
    // GameServerEvents is dereferenced here and must already exist.
    handlers = {std::make_shared<PacketHandler>(EOperationCode::GameLogic,
                                                std::make_shared<GamingPacketHandler>(*World::GameServerEvents())),
                std::make_shared<PacketHandler>(EOperationCode::GameRoom, nullptr)};
    for (const auto& handler : handlers) {
        // Clearing first keeps an earlier match's handler from staying beside the new one on the
        // same connection.
        network.ClearCallBackHandler(handler->OperationCode);
        network.AddCallbackHandler(handler->OperationCode, handler);
    }
}

void PacketReceiver::SetHandler() {
    for (const auto& handler : handlers)
        handler->AttachReceivers();
}

} // namespace Vyperon
