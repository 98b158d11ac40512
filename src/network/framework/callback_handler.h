// The base of everything that takes the packets of one operation code from a connection.
#pragma once

#include "engine/core/handle.h"
#include "network/packets/payload.h"

namespace Vyperon::Orvel {

class GameNetworkService;

class IServerCallback {
public:
    virtual ~IServerCallback() = default;
    virtual void ServerCallback(const Payload& payload) = 0;
};

class CallbackHandler : public Tracked, public IServerCallback {
public:
    void AddService(GameNetworkService* service);

protected:
    virtual void AfterAddService() {}

    // Queues a packet on the connection; once that is gone, the packet is logged and dropped.
    void Deliver(ByteCode code, Payload payload);

    Handle<GameNetworkService> gameService;
};

} // namespace Vyperon::Orvel
