// The base of the transports, which carry whole messages between a connection and its server.
#pragma once

#include "engine/core/event.h"
#include "network/framework/serialize.h"

#include <chrono>

namespace Vyperon::Orvel {

enum class NetworkProtocol : int { TCP, UDP, WebSocket, RUDP };

// The framework's timers run on real time, whatever the game's time scale. Tests pass a clock of their own.
using Clock = std::function<std::chrono::steady_clock::time_point()>;

// Four IPv6 groups each, such as "2001:2:0:aab1". Without a test-network prefix addresses are used as they are.
struct Nat64Prefixes {
    std::string testNetwork;
    std::string synthesis;
};

struct TransportSettings {
    std::string connectionKey;
    Nat64Prefixes nat64;
    Clock clock = std::chrono::steady_clock::now;
};

// A transport raises its events only inside its own operations, on the thread that calls them.
class INetwork {
public:
    explicit INetwork(Orvel::NetworkProtocol protocol) : NetworkProtocol(protocol) {}
    virtual ~INetwork() = default;

    // Raises CompleteSend, also for a message that is dropped because the link is down.
    virtual void BeginSend(ByteView datagram) = 0;
    virtual void DisConnect() = 0;
    virtual void Connect(const std::string& /*address*/, int /*port*/) {}
    virtual void Connect(const std::string& /*uri*/) {}
    // Reports what has happened since the last call.
    virtual void Service() {}

    const Orvel::NetworkProtocol NetworkProtocol;
    Event<> CompleteConnect;
    Event<> CompleteDisConnect;
    Event<> CompleteSend;
    Event<ByteView> CompleteReadFromServerStream;
};

} // namespace Vyperon::Orvel
