// One connection to one server, and its registry of packet handlers by operation code.
#pragma once

#include "network/framework/callback_handler.h"
#include "network/framework/network_base.h"

#include <map>

namespace Vyperon::Orvel {

class GameNetworkService : public NetworkBase {
public:
    using NetworkBase::NetworkBase;
    ~GameNetworkService() override { Closing.Raise(); }

    // Throws std::logic_error when the code already has this handler.
    void AddCallbackHandler(ByteCode operatorCode, std::shared_ptr<CallbackHandler> handler);
    void ClearCallbackHandler(ByteCode code) { _CallbackHandlers.erase(code); }

    Event<> ConnectFromServer;
    Event<> DisconnectFromServer;
    // The connection is about to be destroyed: the last moment at which another thread may use it.
    Event<> Closing;

protected:
    void OnStatusChanged(StatusCode statusCode) override;
    void OnEvent(const IPacket& eventData) override;

private:
    std::map<std::uint8_t, std::vector<std::shared_ptr<CallbackHandler>>> _CallbackHandlers;
};

class Connect {
public:
    // Throws std::invalid_argument when `ip` is no numeric address.
    Connect(const std::string& ip, int port, Orvel::NetworkProtocol protocol, TransportSettings settings = {});
    Connect(const std::string& ip, int port, std::unique_ptr<INetwork> transport);

    void AddCallBackHandler(ByteCode operatorCode, std::shared_ptr<CallbackHandler> base);
    void ClearCallBackHandler(ByteCode code) { gameService.ClearCallbackHandler(code); }

    // Once per frame. The connection must not be destroyed from inside this call.
    void Service() { gameService.Service(); }
    void Dispose() { gameService.DisConnect(); }

    const Orvel::NetworkProtocol NetworkProtocol;
    GameNetworkService gameService;
};

} // namespace Vyperon::Orvel
