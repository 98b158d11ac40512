// The game's transport: every frame is one reliable, ordered message over UDP.
#pragma once

#include "network/framework/inetwork.h"
#include "network/transports/rudp_host.h"

namespace Vyperon::Orvel {

class RUdp final : public INetwork {
public:
    explicit RUdp(std::string connectionKey) : INetwork(NetworkProtocol::RUDP), key_(std::move(connectionKey)) {}

    using INetwork::Connect;
    void Connect(const std::string& addr, int port) override;
    void BeginSend(ByteView datagram) override;
    // Does not raise CompleteDisConnect.
    void DisConnect() override;
    void Service() override;

private:
    std::string key_;
    std::string endPoint_;
    std::unique_ptr<RUdpHost> client;
    std::optional<RUdpHost::PeerId> peer;
};

} // namespace Vyperon::Orvel
