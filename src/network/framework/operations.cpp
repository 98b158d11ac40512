/*
 * Routes payloads to handlers by operation code. DefaultOperationManager keeps the handlers of a
 * code in a list and also indexes them by their runtime type, which FindHandler and GetHandler
 * read. ProxyCallbackHandler holds a list for one fixed code behind a connection's callback. Both
 * deliver through HandleWithEach, which works on a copy of the list and skips handles whose
 * handler is gone.
 */
#include "network/framework/operations.h"

#include "engine/core/log.h"

#include <algorithm>

#include <boost/core/demangle.hpp>

namespace Vyperon::Orvel {
namespace {

// Takes the list by value, because a handler may change it.
void HandleWithEach(std::vector<Handle<IOperationHandler>> handlers, IGamePeer& peer, const Payload& payload) {
    // A handle is tested just before its call, since an earlier handler may have destroyed a later
    // one.
    for (const auto& handler : handlers)
        if (handler)
            handler->Handle(peer, payload);
}

// Runs in the constructor's initializer list, so an empty list throws before front() is reached.
std::uint8_t CodeOfFirst(const std::vector<IOperationHandler*>& handlers) {
    if (handlers.empty())
        throw std::invalid_argument("Handlers must be at least one.");
    return handlers.front()->OperationCode();
}

} // namespace

IOperationHandler* IOperationManager::FindHandler(std::type_index type) const {
    const auto found = _typeTable.find(type);
    return found != _typeTable.end() ? found->second.Get() : nullptr;
}

ProxyCallbackHandler::ProxyCallbackHandler(IGamePeer& peer, const std::vector<IOperationHandler*>& handlers)
    : Peer(peer), OperationCode(CodeOfFirst(handlers)), handlers_(handlers.begin(), handlers.end()) {
    for (const IOperationHandler* handler : handlers)
        if (handler->OperationCode() != OperationCode)
            throw std::invalid_argument("All operation codes of handlers must be same.");
}

void ProxyCallbackHandler::ServerCallback(IGamePeer& peer, const Payload& packet) {
    HandleWithEach(handlers_, peer, packet);
}

void ProxyCallbackHandler::AddHandler(IOperationHandler& handler) {
    if (handler.OperationCode() != OperationCode)
        throw std::invalid_argument(
            "The operation code of handler must be same to specific operation of callback handler.");
    // A second add of the same handler changes nothing, so it still gets a packet once.
    if (std::count(handlers_.begin(), handlers_.end(), &handler) == 0)
        handlers_.emplace_back(&handler);
}

bool ProxyCallbackHandler::RemoveHandler(IOperationHandler& handler) {
    return std::erase(handlers_, &handler) != 0;
}

void DefaultOperationManager::Register(IOperationHandler& handler) {
    // Dispose clears only _handlers, so the test of the code lets a type register again
    // afterwards.
    if (_handlers.contains(handler.OperationCode()) && FindHandler(typeid(handler)))
        throw std::invalid_argument("Specific type (" + SimpleTypeName(typeid(handler)) + ") has been existed.");
    _handlers[handler.OperationCode()].emplace_back(&handler);
    _typeTable[typeid(handler)] = &handler;
    handler.Manager = this;
}

void DefaultOperationManager::Unregister(IOperationHandler& handler) {
    if (const auto list = _handlers.find(handler.OperationCode()); list != _handlers.end()) {
        std::erase(list->second, &handler);
        // Dropping the emptied list makes HandlePacket log the missing handler again.
        if (list->second.empty())
            _handlers.erase(list);
    }
    _typeTable.erase(typeid(handler));
    handler.Manager = nullptr;
}

void DefaultOperationManager::HandlePacket(IGamePeer& peer, ByteCode operationCode, const Payload& payload) {
    if (const auto list = _handlers.find(operationCode); list != _handlers.end())
        HandleWithEach(list->second, peer, payload);
    else
        Log::Warning("Handler[{0}] not found.", operationCode.value);
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Without a colon, rfind gives npos and npos + 1 is 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace Vyperon::Orvel
