/*
 * Passes packets between two paired peers by raising the partner's receive event, whose handler
 * puts them in the partner's own queue.
 */
#include "network/loopback/local_peer.h"

#include <fmt/format.h>

namespace Vyperon::Orvel {

LocalPeer::LocalPeer() {
    OnReceiveEvent.Add(this, &LocalPeer::Receive);
}

void LocalPeer::Send(ByteCode operationCode, const Payload& payload) {
    if (!_remote)
        throw std::logic_error("Remote peer is null.");
    _remote->OnReceiveEvent.Raise({operationCode, payload});
}

void LocalPeer::Disconnect() {
    // The link is cleared before the partner is told, because the partner calls Disconnect back on
    // this peer. That nested call finds no remote and returns, which ends the recursion.
    if (IGamePeer* remote = std::exchange(_remote, nullptr)) {
        remote->Disconnect();
        OnDisconnectEvent.Raise();
    }
}

std::string LocalPeer::ToString() const {
    return fmt::format("Id:{0}, IsConnecting:{1}", id_, IsConnecting() ? "True" : "False");
}

void LocalPeer::Receive(const IPacket& packet) {
    if (!_remote)
        throw std::logic_error("Remote peer did no response.");
    _packetQueue.push_back(packet);
}

} // namespace Vyperon::Orvel
