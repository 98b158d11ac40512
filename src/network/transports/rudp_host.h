// One end of reliable UDP, as a client of one server or as a server of many clients. A thread of its own keeps the
// link serviced and checks the connection key; the owner takes what happened from a queue whenever it polls.
#pragma once

#include "network/framework/serialize.h"

#include <memory>

namespace Vyperon::Orvel {

class RUdpHost {
public:
    // Never reused, so a late call cannot reach a newer peer.
    using PeerId = std::uint32_t;

    // A listener gives a peer a second to present the key, and lets one address have at most this many peers that
    // have not yet; it ignores their further requests to connect. Such peers have slots of their own, and when those
    // are taken, the address that has the most gives one up to an address that has fewer.
    static constexpr int kMostUnkeyedPeersPerAddress = 16;
    // A listener's slots for peers that have presented the key.
    static constexpr int kMostKeyedPeers = 256;

    struct Event {
        enum class Kind { Connected, Received, Disconnected };

        Kind kind;
        PeerId peer;
        Bytes message;
    };

    // Addresses are numeric IPv4. Both throw std::runtime_error when the socket cannot be opened.
    // A listener (port 0: any free one) reports only the peers that presented the key.
    static std::unique_ptr<RUdpHost> Listen(const std::string& address, int port, std::string key);
    // Reports Connected once the server has accepted the key; a failed attempt reports Disconnected.
    static std::unique_ptr<RUdpHost> Dial(const std::string& address, int port, std::string key);

    // Tells every peer that the link is closed.
    ~RUdpHost();

    int Port() const;
    std::optional<Event> Poll();

    // Reliable and ordered. A peer that has gone is ignored.
    void Send(PeerId peer, ByteView message);

    // Closes the link once everything sent so far has arrived. Nothing more is received from that peer.
    void Close(PeerId peer);
    // Closes the link at once, and frees its slot.
    void Drop(PeerId peer);

private:
    class Link;
    explicit RUdpHost(std::unique_ptr<Link> link);

    std::unique_ptr<Link> link_;
};

} // namespace Vyperon::Orvel
