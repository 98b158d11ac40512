/*
 * Adapts the single connection of an RUdpHost to the INetwork events. Connect only starts
 * dialling; Service must then be called repeatedly, since it polls the host and raises what
 * happened. The peer is known only from the Connected event on.
 */
#include "network/transports/rudp.h"

#include "engine/core/log.h"

namespace Vyperon::Orvel {

void RUdp::Connect(const std::string& addr, int port) {
    DisConnect();
    endPoint_ = fmt::format("{}:{}", addr, port);
    client = RUdpHost::Dial(addr, port, key_);
}

// CompleteSend is raised with or without a peer.
void RUdp::BeginSend(ByteView datagram) {
    if (peer)
        client->Send(*peer, datagram);
    CompleteSend.Raise();
}

void RUdp::DisConnect() {
    peer.reset();
    client.reset();
}

void RUdp::Service() {
    // A subscriber may disconnect, so the client is tested before every event.
    for (std::optional<RUdpHost::Event> event; client && (event = client->Poll());) {
        switch (event->kind) {
        case RUdpHost::Event::Kind::Connected:
            Log::Info("Connect Success : {}", endPoint_);
            peer = event->peer;
            CompleteConnect.Raise();
            break;
        case RUdpHost::Event::Kind::Received:
            CompleteReadFromServerStream.Raise(event->message);
            break;
        case RUdpHost::Event::Kind::Disconnected:
            // Clears the old connection before raising, so that a subscriber may call Connect at
            // once without its new client being reset here.
            DisConnect();
            CompleteDisConnect.Raise();
            break;
        }
    }
}

} // namespace Vyperon::Orvel
