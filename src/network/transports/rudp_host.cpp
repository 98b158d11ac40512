/*
 * Runs an ENet host on its own thread and passes what happens there to the owner as queued events.
 * The thread services ENet in Update, which tracks new peers, checks their first message and
 * queues events for Poll; Send, Close and Drop act on the same peers under the same mutex. A
 * client sends the key once connected, the server answers with kKeyAccepted, and each side queues
 * Connected when it has accepted the other's message. Until then no message is passed on in either
 * direction.
 */
#include "network/transports/rudp_host.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <enet/enet.h>
#include <fmt/format.h>

namespace Vyperon::Orvel {
namespace {

constexpr enet_uint32 kUpdatePeriodMs = 15;
constexpr enet_uint32 kDisconnectTimeoutMs = 20000;
// A client waits this long for the server's answer; the server gives a peer less, since an honest client sends the
// key as soon as it is connected.
constexpr enet_uint32 kHandshakeTimeoutMs = 5000;
constexpr enet_uint32 kKeyDeadlineMs = 1000;
// Peers that have not presented the key yet, all addresses together. They have slots of their own, so that they never
// take a keyed client's.
constexpr std::size_t kMostUnkeyedPeers = 64;
// ENet keeps order within a channel only, so a single one keeps all of a peer's messages in order.
constexpr std::size_t kChannels = 1;
constexpr std::uint8_t kKeyAccepted[] = {'O', 'K'};

ByteView BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Takes the same time wherever the two differ.
bool IsSameSecret(ByteView a, ByteView b) {
    // Unequal lengths alone make this nonzero, such as 1 ^ 2 = 3, so a matching prefix does not
    // count as equal.
    std::size_t difference = a.size() ^ b.size();
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        difference |= a[i] ^ b[i];
    return difference == 0;
}

// Takes numeric addresses only and looks up no host names. The port is range-checked because the
// cast would wrap it: 65537 would become 1.
ENetAddress ToAddress(const std::string& address, int port) {
    ENetAddress parsed{.host = 0, .port = static_cast<enet_uint16>(port)};
    if (port < 0 || port > 0xFFFF || enet_address_set_host_ip(&parsed, address.c_str()) != 0)
        throw std::runtime_error(fmt::format("{}:{} is no IPv4 address and port.", address, port));
    return parsed;
}

} // namespace

class RUdpHost::Link {
public:
    Link(const ENetAddress& address, bool isServer, std::string key) : isServer_(isServer), key_(std::move(key)) {
        static const bool isInitialised = enet_initialize() == 0;
        if (isInitialised)
            host_.reset(enet_host_create(isServer ? &address : nullptr,
                                         isServer ? kMostKeyedPeers + kMostUnkeyedPeers : 1, kChannels, 0, 0));
        if (!host_)
            throw std::runtime_error(fmt::format("Cannot open a UDP socket for port {}.", address.port));
        host_->maximumPacketSize = isServer ? Serialize::kMaxClientFrameBytes : Serialize::kMaxGraphBytes;
        if (isServer)
            host_->intercept = Intercept;
        if (!isServer)
            Track(enet_host_connect(host_.get(), &address, kChannels, 0));
        // Started last, once the host and the client's peer are in place; until here nothing else
        // touches them, so Track needs no lock.
        thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    ~Link() {
        // Assigning an empty jthread requests a stop and joins, so the peers can be walked below
        // without the mutex.
        thread_ = {};
        for (auto& [id, peer] : peers_)
            enet_peer_disconnect_now(peer.socket, 0);
    }

    int Port() const { return host_->address.port; }

    std::optional<Event> Poll() {
        const std::scoped_lock lock(mutex_);
        if (events_.empty())
            return std::nullopt;
        Event event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

    // A message to a peer that is unknown, still in the handshake or closing is dropped silently.
    void Send(PeerId id, ByteView message) {
        const std::scoped_lock lock(mutex_);
        if (const auto peer = peers_.find(id); peer != peers_.end() && peer->second.state == State::Open)
            Transmit(peer->second, message);
    }

    // Lets packets already queued go out first. The peer stays in peers_ until ENet reports the
    // disconnect, and Forget then queues the event; meanwhile its incoming messages are ignored.
    void Close(PeerId id) {
        const std::scoped_lock lock(mutex_);
        if (const auto peer = peers_.find(id); peer != peers_.end() && peer->second.state == State::Open) {
            peer->second.state = State::Closing;
            enet_peer_disconnect_later(peer->second.socket, 0);
        }
    }

    // Cuts the peer off at once in whatever state it is, without waiting for queued packets as
    // Close does.
    void Drop(PeerId id) {
        const std::scoped_lock lock(mutex_);
        if (const auto peer = peers_.find(id); peer != peers_.end())
            Refuse(peer->second);
    }

private:
    enum class State { Handshake, Open, Closing };

    struct Peer {
        PeerId id;
        ENetPeer* socket;
        enet_uint32 sinceMs;
        State state = State::Handshake;
    };

    void Run(std::stop_token stop) {
        while (!stop.stop_requested()) {
            Update();
            // Wakes early for a datagram, so the period adds nothing to the latency.
            enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
            // Waits without the mutex, so that Poll and Send can take it meanwhile. The call
            // overwrites condition, which is why it is set anew in each round.
            enet_socket_wait(host_->socket, &condition, kUpdatePeriodMs);
        }
    }

    void Update() {
        const std::scoped_lock lock(mutex_);
        // ENet hands its callback the host but not the Link, so Intercept finds the link here.
        servicing_ = this;
        for (ENetEvent event; enet_host_service(host_.get(), &event, 0) > 0;) {
            auto* peer = static_cast<Peer*>(event.peer->data);
            if (event.type == ENET_EVENT_TYPE_CONNECT && isServer_)
                Track(event.peer);
            else if (event.type == ENET_EVENT_TYPE_CONNECT)
                Transmit(*peer, BytesOf(key_));
            else if (event.type == ENET_EVENT_TYPE_RECEIVE && peer)
                Receive(*peer, {event.packet->data, event.packet->dataLength});
            else if (peer)
                Forget(*peer);
            // Receive has copied the bytes by now. Other events carry a null packet, which ENet
            // accepts here.
            enet_packet_destroy(event.packet);
        }
        const enet_uint32 deadlineMs = isServer_ ? kKeyDeadlineMs : kHandshakeTimeoutMs;
        for (auto entry = peers_.begin(); entry != peers_.end();) {
            // Steps on before Refuse can erase the entry, which would invalidate the iterator. The
            // unsigned difference below survives a clock wrap: from 0xFFFFFF00 to 0x100 is 512 ms.
            Peer& peer = (entry++)->second;
            if (peer.state == State::Handshake && enet_time_get() - peer.sinceMs > deadlineMs)
                Refuse(peer);
        }
    }

    // Drops a request to connect from an address that has too many peers without the key already. When all the slots
    // for such peers are taken, the address that has the most makes room for one that has fewer, so that peers from
    // many addresses keep nobody out. Only such a request comes from no peer.
    static int Intercept(ENetHost* host, ENetEvent*) {
        enet_uint16 header = 0;
        if (host->receivedDataLength < sizeof header)
            return 0;
        std::memcpy(&header, host->receivedData, sizeof header);
        const int peerId =
            ENET_NET_TO_HOST_16(header) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        // Returning 1 makes ENet skip the datagram, and 0 lets it carry on. A sender without a
        // peer number uses the maximum id, and only for it may MakesRoomFor evict somebody.
        return peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID && !servicing_->MakesRoomFor(host->receivedAddress.host);
    }

    bool MakesRoomFor(enet_uint32 address) {
        std::map<enet_uint32, std::vector<ENetPeer*>> unkeyed;
        std::size_t total = 0;
        // Walks ENet's slots rather than peers_, because a connection that ENet is still setting
        // up takes a slot before Track has seen it.
        for (ENetPeer* peer = host_->peers; peer != host_->peers + host_->peerCount; ++peer) {
            const auto* tracked = static_cast<const Peer*>(peer->data);
            if (peer->state >= ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && peer->state <= ENET_PEER_STATE_CONNECTED &&
                (!tracked || tracked->state == State::Handshake)) {
                unkeyed[peer->address.host].push_back(peer);
                ++total;
            }
        }
        const std::size_t mine = unkeyed[address].size();
        if (mine >= kMostUnkeyedPeersPerAddress)
            return false;
        if (total < kMostUnkeyedPeers)
            return true;
        const auto most = std::ranges::max_element(unkeyed, {}, [](const auto& entry) { return entry.second.size(); });
        // Evicts only if the other address still has no fewer peers than this one afterwards. With
        // 2 against 0 both end at 1; with 2 against 1 the places would merely swap, so the request
        // is refused.
        if (most->second.size() <= mine + 1)
            return false;
        // The oldest of that address's, or one that has only just come.
        const auto age = [](const ENetPeer* peer) {
            const auto* tracked = static_cast<const Peer*>(peer->data);
            return tracked ? tracked->sinceMs : enet_time_get();
        };
        ENetPeer* victim = *std::ranges::min_element(most->second, {}, age);
        // A tracked peer also has an entry in peers_ to remove; an untracked one exists only in
        // ENet.
        if (auto* tracked = static_cast<Peer*>(victim->data))
            Refuse(*tracked);
        else
            enet_peer_reset(victim);
        return true;
    }

    void Track(ENetPeer* socket) {
        if (!socket)
            throw std::bad_alloc();
        const PeerId id = nextId_++;
        // Map nodes do not move, so ENet can keep this pointer until Forget erases the entry.
        socket->data = &peers_.emplace(id, Peer{id, socket, enet_time_get()}).first->second;
        // Equal minimum and maximum give a fixed limit: a peer that leaves a reliable packet
        // unacknowledged for 20000 ms is disconnected.
        enet_peer_timeout(socket, 0, kDisconnectTimeoutMs, kDisconnectTimeoutMs);
    }

    // The first message of a handshake is the key or the answer to it and is never queued as
    // Received.
    void Receive(Peer& peer, ByteView message) {
        if (peer.state == State::Open)
            events_.push_back({Event::Kind::Received, peer.id, Bytes(message.begin(), message.end())});
        if (peer.state != State::Handshake)
            return;
        if (!IsSameSecret(message, isServer_ ? BytesOf(key_) : ByteView(kKeyAccepted)))
            return Refuse(peer);
        // Sent while the mutex is held and before Connected can be polled, so the client gets this
        // answer ahead of any message from the owner.
        if (isServer_)
            Transmit(peer, kKeyAccepted);
        peer.state = State::Open;
        events_.push_back({Event::Kind::Connected, peer.id, {}});
    }

    void Transmit(Peer& peer, ByteView message) {
        ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
        if (!packet)
            throw std::bad_alloc();
        // ENet owns the packet once it is queued; after a failure it is still ours to free. The
        // flush sends it now instead of at the next Update.
        if (enet_peer_send(peer.socket, 0, packet) != 0)
            enet_packet_destroy(packet);
        enet_host_flush(host_.get());
    }

    // enet_peer_disconnect_now produces no event of its own, so Forget must do the bookkeeping.
    // The reference is dead afterwards.
    void Refuse(Peer& peer) {
        enet_peer_disconnect_now(peer.socket, 0);
        Forget(peer);
    }

    void Forget(Peer& peer) {
        const PeerId id = peer.id;
        // A server's owner never heard of a peer that failed the handshake, so nothing is
        // reported. A client always reports it, which is how a failed Dial shows.
        if (!isServer_ || peer.state != State::Handshake)
            events_.push_back({Event::Kind::Disconnected, id, {}});
        // ENet reuses its slots, so a stale pointer must not remain. The id was copied because
        // erase destroys the peer.
        peer.socket->data = nullptr;
        peers_.erase(id);
    }

    // The link whose host is being serviced on this thread, for the host's callback.
    static thread_local Link* servicing_;

    const bool isServer_;
    const std::string key_;
    // Guards the host, the peers and the events, which the thread shares with callers.
    std::mutex mutex_;
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host_{nullptr, enet_host_destroy};
    std::map<PeerId, Peer> peers_;
    PeerId nextId_ = 1;
    std::deque<Event> events_;
    std::jthread thread_;
};

thread_local RUdpHost::Link* RUdpHost::Link::servicing_ = nullptr;

RUdpHost::RUdpHost(std::unique_ptr<Link> link) : link_(std::move(link)) {}

// Defined here, where Link is complete, as unique_ptr needs that to delete it.
RUdpHost::~RUdpHost() = default;

std::unique_ptr<RUdpHost> RUdpHost::Listen(const std::string& address, int port, std::string key) {
    auto link = std::make_unique<Link>(ToAddress(address, port), true, std::move(key));
    return std::unique_ptr<RUdpHost>(new RUdpHost(std::move(link)));
}

// Returns before the handshake is done; Poll later yields Connected or Disconnected.
std::unique_ptr<RUdpHost> RUdpHost::Dial(const std::string& address, int port, std::string key) {
    auto link = std::make_unique<Link>(ToAddress(address, port), false, std::move(key));
    return std::unique_ptr<RUdpHost>(new RUdpHost(std::move(link)));
}

int RUdpHost::Port() const {
    return link_->Port();
}

std::optional<RUdpHost::Event> RUdpHost::Poll() {
    return link_->Poll();
}

void RUdpHost::Send(PeerId peer, ByteView message) {
    link_->Send(peer, message);
}

void RUdpHost::Close(PeerId peer) {
    link_->Close(peer);
}

void RUdpHost::Drop(PeerId peer) {
    link_->Drop(peer);
}

} // namespace Vyperon::Orvel
