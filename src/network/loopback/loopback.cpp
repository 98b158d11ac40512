/*
 * Connects clients and servers through pairs of LocalPeer objects. A client's Connect looks up the
 * server by port, keeps one end and leaves the other in the server's request list, where a
 * subscriber has to accept it during a poll. Packets wait in the peers' queues until the owning
 * side calls PollEvents, which raises OnReceiveEvent and so reaches the registered operation
 * handlers. Traffic in both directions therefore needs both sides to be polled.
 */
#include "network/loopback/loopback.h"

#include "engine/core/log.h"

namespace Vyperon::Orvel {

GameEndPoint::GameEndPoint() {
    _operationManager.Register(_reqResController);
    // The call through the member pointer is virtual, so a LocalServer's own OnReceivePacket runs
    // for its packets.
    OnReceiveEvent.Add(this, &GameEndPoint::OnReceivePacket);
}

void GameEndPoint::Dispose() {
    _reqResController.Dispose();
    _operationManager.Dispose();
}

void GameEndPoint::RegisterResReqHandler(std::uint16_t serviceCode, ReqResController::RequestHandler handler) {
    _reqResController.RegisterService(serviceCode, std::move(handler));
}

void GameEndPoint::OnReceivePacket(IGamePeer& peer, const IPacket& packet) {
    _operationManager.HandlePacket(peer, packet.OperationCode, packet.Parameters);
}

void IGameServer::Send(IGamePeer& peer, ByteCode operationCode, ByteCode switchCode, Value data) {
    peer.Send(operationCode, switchCode, std::move(data));
}

void IGameServer::Broadcast(ByteCode operationCode, const Payload& payload, const std::optional<PeerList>& peers) {
    // An empty list sends to nobody, while a missing one sends to the whole table.
    if (peers) {
        for (IGamePeer* peer : *peers)
            peer->Send(operationCode, payload);
    } else {
        // The copied table keeps its peers alive and the walk valid if a send leads to a
        // disconnect, which removes the peer from the original.
        for (const auto& [id, peer] : PeerTable(Peers()))
            peer->Send(operationCode, payload);
    }
}

void IGameServer::Broadcast(ByteCode operationCode, ByteCode switchCode, Value data,
                            const std::optional<PeerList>& peers) {
    Broadcast(operationCode, Payload{{switchCode, std::move(data)}}, peers);
}

ReqResController::Task IGameServer::RequestAsync(IGamePeer& peer, std::uint16_t serviceCode, Json body,
                                                 double timeoutMs) {
    return _reqResController.RequestAsync(peer, serviceCode, std::move(body), timeoutMs);
}

ReqResPattern::Response IGameServer::Request(IGamePeer& peer, std::uint16_t serviceCode, Json body, double timeoutMs) {
    return RequestAsync(peer, serviceCode, std::move(body), timeoutMs).get();
}

void IGameClient::Send(ByteCode operationCode, ByteCode switchCode, Value data) {
    Peer().Send(operationCode, switchCode, std::move(data));
}

ReqResController::Task IGameClient::RequestAsync(std::uint16_t serviceCode, Json body, double timeoutMs) {
    return _reqResController.RequestAsync(Peer(), serviceCode, std::move(body), timeoutMs);
}

ReqResPattern::Response IGameClient::Request(std::uint16_t serviceCode, Json body, double timeoutMs) {
    return RequestAsync(serviceCode, std::move(body), timeoutMs).get();
}

void LocalServer::Start(int port) {
    Log::Info("Server : Local Start!");
    // Dropping the old entry first lets a running server move to another port. If another server
    // holds the new port, RegisterServer throws and this one stays unregistered.
    LocalConnection::UnregisterServer(*this);
    port_ = port;
    LocalConnection::RegisterServer(*this);
}

void LocalServer::RequireConnect(std::shared_ptr<LocalPeer> peer) {
    Log::Info("Connecting peer : {}", peer->Id());
    _connectRequest.push_back(std::move(peer));
}

void LocalServer::Accept(const ConnectRequest& request) {
    // Nothing is erased when the request was already accepted or dropped, so a repeated Accept has
    // no effect.
    if (std::erase(_connectRequest, request.Peer) == 0)
        return;
    const int id = request.Peer->Id();
    _peers.emplace(id, request.Peer);
    _firstConnectPeer.push_back(request.Peer);
    // The callback captures the id and not the shared pointer, so the peer does not own itself
    // through its own event. The entry leaves the table before subscribers are told, so Peers no
    // longer lists the peer by then.
    request.Peer->OnDisconnectEvent.Add(this, [this, id] {
        if (const auto entry = _peers.extract(id)) {
            departed_.push_back(entry.mapped());
            OnPeerDisconnectEvent.Raise(*entry.mapped());
        }
    });
}

// Every list is walked as a copy, since subscribers accept and disconnect peers.
void LocalServer::PollEvents() {
    for (const auto& peer : std::exchange(departed_, {}))
        _reqResController.ForgetRequestsOf(*peer);
    std::erase_if(_connectRequest, [](const auto& peer) { return !peer->IsConnecting(); });

    for (const auto& peer : std::vector(_connectRequest))
        OnPeerRequireConnectEvent.Raise({*this, peer});
    // This step comes before the packets are read, so a peer accepted in this poll is announced
    // ahead of its first packet.
    for (const auto& peer : std::exchange(_firstConnectPeer, {}))
        OnPeerConnectEvent.Raise(*peer);
    // The cast holds because only Accept fills the table, with LocalPeer objects. PopPackets
    // empties the queue before the first handler runs, so what reaches the same peer meanwhile
    // waits for the next poll.
    for (const auto& [id, peer] : PeerTable(_peers))
        for (const IPacket& packet : static_cast<LocalPeer&>(*peer).PopPackets())
            OnReceiveEvent.Raise(*peer, packet);
    _reqResController.Update();
}

void LocalServer::Dispose() {
    LocalConnection::UnregisterServer(*this);
    GameEndPoint::Dispose();
    _connectRequest.clear();
    _firstConnectPeer.clear();
    for (const auto& [id, peer] : std::exchange(_peers, {}))
        departed_.push_back(peer);
}

void LocalServer::OnReceivePacket(IGamePeer& peer, const IPacket& packet) {
    Log::Debug("Server : OnReceivePacket [{0}]", packet.OperationCode);
    GameEndPoint::OnReceivePacket(peer, packet);
}

void LocalClient::Connect(const std::string&) {
    throw std::logic_error("Please use Connect(address, port) method to connect local server");
}

void LocalClient::Connect(const std::string&, int port) {
    isConnecting_ = false;
    // CreateConnection throws for a port without a server, so the old link is closed only once the
    // new pair exists.
    auto peer = LocalConnection::CreateConnection(port);
    Disconnect();
    if (peer_)
        _reqResController.ForgetRequestsOf(*peer_);
    peer_ = std::move(peer);
    peer_->OnDisconnectEvent.Add(this, [this] { OnDisconnectEvent.Raise(); });
    isConnecting_ = true;
}

void LocalClient::Disconnect() {
    // The local copy keeps the peer alive if a disconnect callback calls Connect, which replaces
    // peer_.
    if (const auto peer = peer_)
        peer->Disconnect();
}

void LocalClient::PollEvents() {
    const auto peer = peer_;
    if (!peer)
        return;
    for (const IPacket& packet : peer->PopPackets())
        OnReceiveEvent.Raise(*peer, packet);
    _reqResController.Update();
}

void LocalClient::Dispose() {
    Disconnect();
    GameEndPoint::Dispose();
}

IGamePeer& LocalClient::Peer() const {
    if (!peer_)
        throw std::logic_error("Remote peer is null.");
    return *peer_;
}

void LocalConnection::RegisterServer(LocalServer& server) {
    if (!_servers.emplace(server.Port(), &server).second)
        throw std::invalid_argument("Specific id of server existed.");
}

void LocalConnection::UnregisterServer(const LocalServer& server) {
    // Matching by object and not by port spares the entries of others. If server A holds port 7000
    // and B fails to start on it, disposing of B leaves A registered.
    std::erase_if(_servers, [&](const auto& entry) { return entry.second == &server; });
}

std::shared_ptr<LocalPeer> LocalConnection::CreateConnection(int serverId) {
    const auto server = _servers.find(serverId);
    if (server == _servers.end())
        throw std::out_of_range("No specific id of server existed.");
    auto clientEnd = std::make_shared<LocalPeer>();
    auto serverEnd = std::make_shared<LocalPeer>();
    // With both ends linked here, the client can send at once: its packets wait in the server
    // end's queue until that end is accepted and polled.
    serverEnd->SetRemote(clientEnd.get());
    clientEnd->SetRemote(serverEnd.get());
    server->second->RequireConnect(std::move(serverEnd));
    return clientEnd;
}

} // namespace Vyperon::Orvel
