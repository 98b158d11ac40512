/*
 * Routes packets between one connection and its handlers. The service files handlers by operation
 * code and calls those of an arriving code in the order they were added; a handler sends through
 * the same service. The service shares ownership of its handlers, while they refer back by a
 * handle that may become empty.
 */
#include "network/framework/connect.h"

#include "engine/core/log.h"
#include "network/framework/ip_tool.h"
#include "network/transports/transports.h"

#include <algorithm>

namespace Vyperon::Orvel {

void CallbackHandler::AddService(GameNetworkService* service) {
    gameService = service;
    if (service)
        AfterAddService();
}

void CallbackHandler::Deliver(ByteCode code, Payload payload) {
    if (gameService)
        gameService->Deliver(code, std::move(payload));
    else
        Log::Warning("A packet of code {} was dropped: there is no connection.", code.value);
}

void GameNetworkService::AddCallbackHandler(ByteCode operatorCode, std::shared_ptr<CallbackHandler> handler) {
    auto& handlers = _CallbackHandlers[operatorCode];
    // Compares pointers: another object of the same class is accepted, and so is the same handler
    // under another code.
    if (std::ranges::count(handlers, handler) != 0)
        throw std::logic_error("The specific handler has been existed.");
    handlers.push_back(std::move(handler));
}

// Every status other than Connect is reported as a disconnection.
void GameNetworkService::OnStatusChanged(StatusCode statusCode) {
    (statusCode == StatusCode::Connect ? ConnectFromServer : DisconnectFromServer).Raise();
}

void GameNetworkService::OnEvent(const IPacket& eventData) {
    // A handler removed during the dispatch still gets this packet, and the copied list keeps it
    // alive until then.
    const auto found = _CallbackHandlers.find(eventData.OperationCode);
    if (found == _CallbackHandlers.end())
        return Log::Warning("Received unregistered code({0}).", eventData.OperationCode);
    // A copy, because a handler may change the registry.
    for (const auto handlers = found->second; const auto& handler : handlers)
        handler->ServerCallback(eventData.Parameters);
}

Connect::Connect(const std::string& ip, int port, Orvel::NetworkProtocol protocol, TransportSettings settings)
    : Connect(ip, port, MakeTransport(protocol, std::move(settings))) {}

// The protocol is read before the transport is moved away. This depends on NetworkProtocol being
// declared before gameService in the class.
Connect::Connect(const std::string& ip, int port, std::unique_ptr<INetwork> transport)
    : NetworkProtocol(transport->NetworkProtocol), gameService(std::move(transport)) {
    const auto host = IPTool::Parse(ip);
    if (!host)
        throw std::invalid_argument("IP 格式錯誤，請輸入正確的 IPV4 IP ex : 127.0.0.1");
    gameService.Address = fmt::format("{}:{}", *host, port);
    if (NetworkProtocol == Orvel::NetworkProtocol::WebSocket)
        gameService.Address = fmt::format("ws://{0}/WebSocket", gameService.Address);
}

void Connect::AddCallBackHandler(ByteCode operatorCode, std::shared_ptr<CallbackHandler> base) {
    // The next line moves the pointer away, so the handler must get its service first.
    base->AddService(&gameService);
    gameService.AddCallbackHandler(operatorCode, std::move(base));
}

} // namespace Vyperon::Orvel
