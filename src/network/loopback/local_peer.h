// One end of an in-process connection. What it sends waits in its partner's queue until that side polls.
#pragma once

#include "network/framework/operations.h"

namespace Vyperon::Orvel {

class LocalPeer final : public Tracked, public IGamePeer {
public:
    LocalPeer();

    using IGamePeer::Send;
    int Id() const override { return id_; }
    // Throws std::logic_error when the peer is not paired.
    void Send(ByteCode operationCode, const Payload& payload) override;
    // The far end's disconnect callbacks run first.
    void Disconnect() override;

    void SetRemote(IGamePeer* remote) { _remote = remote; }
    bool IsConnecting() const { return _remote; }
    std::vector<IPacket> PopPackets() { return std::exchange(_packetQueue, {}); }
    std::string ToString() const;

private:
    void Receive(const IPacket& packet);

    static inline int idCounter = 0;
    const int id_ = idCounter++;
    Handle<IGamePeer> _remote;
    std::vector<IPacket> _packetQueue;
};

} // namespace Vyperon::Orvel
