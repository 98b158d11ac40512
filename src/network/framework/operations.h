// The operation-handler model: ends of a connection, handlers of one operation code, and registries of those.
#pragma once

#include "engine/core/event.h"
#include "network/framework/callback_handler.h"

#include <map>
#include <typeindex>

namespace Vyperon::Orvel {

class IGamePeer {
public:
    virtual ~IGamePeer() = default;

    virtual int Id() const = 0;
    virtual void Send(ByteCode operationCode, const Payload& payload) = 0;
    void Send(ByteCode operationCode, ByteCode switchCode, Value data) {
        Send(operationCode, Payload{{switchCode, std::move(data)}});
    }
    virtual void Disconnect() = 0;

    Value CustomData;
    Event<const IPacket&> OnReceiveEvent;
    Event<> OnDisconnectEvent;
};

class IOperationManager;

// Registries hold handlers without owning them: a handler that is gone is skipped. Implementers derive from Tracked.
class IOperationHandler {
public:
    virtual ~IOperationHandler() = default;

    virtual ByteCode OperationCode() const = 0;
    virtual void Handle(IGamePeer& peer, const Payload& payload) = 0;
    virtual void OnPeerDisconnectEvent(IGamePeer&) {}
    virtual void OnPeerConnectEvent(IGamePeer&) {}

    Vyperon::Handle<IOperationManager> Manager;
};

class IOperationManager {
public:
    virtual ~IOperationManager() = default;

    virtual void Register(IOperationHandler& handler) = 0;
    virtual void Unregister(IOperationHandler& handler) = 0;
    virtual void HandlePacket(IGamePeer& peer, ByteCode operationCode, const Payload& payload) = 0;

    // The handler of exactly that type. Throws std::logic_error when there is none.
    template <class T>
    T& GetHandler() const {
        IOperationHandler* handler = FindHandler(typeid(T));
        if (!handler)
            throw std::logic_error("Specific type of handler was not found.");
        return dynamic_cast<T&>(*handler);
    }

protected:
    IOperationHandler* FindHandler(std::type_index type) const;

    std::map<std::type_index, Handle<IOperationHandler>> _typeTable;
};

// Lets a list of operation handlers of one code stand behind one callback handler of a connection.
class ProxyCallbackHandler final : public CallbackHandler {
public:
    ProxyCallbackHandler(IGamePeer& peer, ByteCode operationCode) : Peer(peer), OperationCode(operationCode) {}
    // Throws std::invalid_argument unless there is at least one handler and all have the same code.
    ProxyCallbackHandler(IGamePeer& peer, const std::vector<IOperationHandler*>& handlers);

    void ServerCallback(const Payload& packet) override { ServerCallback(Peer, packet); }
    void ServerCallback(IGamePeer& peer, const Payload& packet);

    void AddHandler(IOperationHandler& handler);
    bool RemoveHandler(IOperationHandler& handler);
    void ClearHandlers() { handlers_.clear(); }
    void Dispose() { ClearHandlers(); }

    IGamePeer& Peer;
    const std::uint8_t OperationCode;

private:
    std::vector<Handle<IOperationHandler>> handlers_;
};

// A plain registry: any number of handlers for a code, one for each type.
class DefaultOperationManager final : public Tracked, public IOperationManager {
public:
    void Register(IOperationHandler& handler) override;
    void Unregister(IOperationHandler& handler) override;
    void HandlePacket(IGamePeer& peer, ByteCode operationCode, const Payload& payload) override;
    void Dispose() { _handlers.clear(); }

private:
    std::map<std::uint8_t, std::vector<Handle<IOperationHandler>>> _handlers;
};

// The name of an object's class without its namespaces, for log lines and errors.
std::string SimpleTypeName(const std::type_info& type);

} // namespace Vyperon::Orvel
