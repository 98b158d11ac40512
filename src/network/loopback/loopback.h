// A server and clients inside one process, found by a port number. All of it runs on the thread that polls.
#pragma once

#include "network/framework/req_res_controller.h"
#include "network/loopback/local_peer.h"

namespace Vyperon::Orvel {

// What a server and a client have alike: handlers for what arrives, and a request controller of their own.
class GameEndPoint : public Tracked {
public:
    virtual void PollEvents() = 0;
    virtual void Dispose();

    void RegisterOperationHandler(IOperationHandler& handler) { _operationManager.Register(handler); }
    void UnregisterOperationHandler(IOperationHandler& handler) { _operationManager.Unregister(handler); }
    void RegisterResReqHandler(std::uint16_t serviceCode, ReqResController::RequestHandler handler);
    void UnregisterResReqHandler(std::uint16_t serviceCode) { _reqResController.UnregisterService(serviceCode); }

    Event<IGamePeer&, const IPacket&> OnReceiveEvent;

protected:
    GameEndPoint();
    virtual void OnReceivePacket(IGamePeer& peer, const IPacket& packet);

    DefaultOperationManager _operationManager;
    ReqResController _reqResController;
};

class IGameServer : public GameEndPoint {
public:
    using PeerTable = std::map<int, std::shared_ptr<IGamePeer>>;
    using PeerList = std::vector<IGamePeer*>;

    virtual void Start(int port) = 0;
    virtual const PeerTable& Peers() const = 0;

    void Send(IGamePeer& peer, ByteCode operationCode, ByteCode switchCode, Value data);
    void Send(IGamePeer& peer, ByteCode operationCode, const Payload& payload) { peer.Send(operationCode, payload); }
    // To every connected peer, or to the given ones.
    void Broadcast(ByteCode operationCode, const Payload& payload, const std::optional<PeerList>& peers = {});
    void Broadcast(ByteCode operationCode, ByteCode switchCode, Value data, const std::optional<PeerList>& peers = {});

    ReqResController::Task RequestAsync(IGamePeer& peer, std::uint16_t serviceCode, Json body, double timeoutMs);
    ReqResPattern::Response Request(IGamePeer& peer, std::uint16_t serviceCode, Json body, double timeoutMs);
};

class IGameClient : public GameEndPoint {
public:
    virtual void Connect(const std::string& url) = 0;
    virtual void Connect(const std::string& address, int port) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnecting() const = 0;
    // Throws std::logic_error before the first connection.
    virtual IGamePeer& Peer() const = 0;

    void Send(ByteCode operationCode, ByteCode switchCode, Value data);
    void Send(ByteCode operationCode, const Payload& payload) { Peer().Send(operationCode, payload); }

    ReqResController::Task RequestAsync(std::uint16_t serviceCode, Json body, double timeoutMs);
    ReqResPattern::Response Request(std::uint16_t serviceCode, Json body, double timeoutMs);

    Event<> OnDisconnectEvent;
};

class LocalServer final : public IGameServer {
public:
    // Offered at every poll until it is accepted.
    class ConnectRequest {
    public:
        ConnectRequest(LocalServer& server, std::shared_ptr<LocalPeer> peer) : Peer(std::move(peer)), server_(server) {}
        void Accept() const { server_.Accept(*this); }

        const std::shared_ptr<LocalPeer> Peer;

    private:
        LocalServer& server_;
    };

    ~LocalServer() override { Dispose(); }

    void Start(int port) override;
    void PollEvents() override;
    void Dispose() override;
    const PeerTable& Peers() const override { return _peers; }
    int Port() const { return port_; }

    void RequireConnect(std::shared_ptr<LocalPeer> peer);

    Event<const ConnectRequest&> OnPeerRequireConnectEvent;
    Event<IGamePeer&> OnPeerConnectEvent;
    Event<IGamePeer&> OnPeerDisconnectEvent;

private:
    void Accept(const ConnectRequest& request);
    void OnReceivePacket(IGamePeer& peer, const IPacket& packet) override;

    int port_ = 0;
    std::vector<std::shared_ptr<LocalPeer>> _connectRequest;
    std::vector<std::shared_ptr<LocalPeer>> _firstConnectPeer;
    PeerTable _peers;
    // Peers that have disconnected are kept until the next poll, as callers up the stack may still be using them.
    std::vector<std::shared_ptr<IGamePeer>> departed_;
};

class LocalClient final : public IGameClient {
public:
    ~LocalClient() override { Dispose(); }

    void Connect(const std::string& url) override;
    // The address is ignored.
    void Connect(const std::string& address, int port) override;
    void Disconnect() override;
    void PollEvents() override;
    void Dispose() override;
    bool IsConnecting() const override { return isConnecting_; }
    IGamePeer& Peer() const override;

private:
    std::shared_ptr<LocalPeer> peer_;
    bool isConnecting_ = false;
};

// The process's loopback servers by port.
class LocalConnection {
public:
    static void RegisterServer(LocalServer& server);
    static void UnregisterServer(const LocalServer& server);
    // Returns the client's end of a new pair; the other end waits at the server to be accepted.
    static std::shared_ptr<LocalPeer> CreateConnection(int serverId);
    static void DisconnectRemote(IGamePeer& peer) { peer.Disconnect(); }

private:
    static inline std::map<int, LocalServer*> _servers;
};

} // namespace Vyperon::Orvel
