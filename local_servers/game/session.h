// One connected client of the game server, and where it is.
#pragma once

#include "engine/core/handle.h"
#include "local_servers/game/ledger.h"
#include "network/transports/rudp_host.h"

namespace Vyperon::LocalServers {

class Match;
class WaitingRoom;

// How much work a client may still ask of the server: messages, and bytes that its frames inflate to. It grows by a
// share each tick up to a burst, which leaves room for what a client sends after a stall.
struct Allowance {
    static constexpr int kMessagesPerTick = 8;
    static constexpr int kMostMessages = 128;
    static constexpr std::size_t kBytesPerTick = 64 << 10;
    static constexpr std::size_t kMostBytes = 512 << 10;

    void Grow();
    // False, and nothing spent, when there is not enough left.
    bool Spend(int messageCount, std::size_t byteCount);

    int messages = kMostMessages;
    std::size_t bytes = kMostBytes;
};

struct Session : Tracked {
    Session(Orvel::RUdpHost& host, Orvel::RUdpHost::PeerId peer) : host(host), peer(peer) {}

    void SendFrame(Orvel::ByteView frame) const { host.Send(peer, frame); }
    void Send(EOperationCode code, Payload payload) const;
    void SendLobby(EServerLobbyCode code, Payload values = {}) const;
    void SendError(ECode code, const std::string& message) const;

    Orvel::RUdpHost& host;
    const Orvel::RUdpHost::PeerId peer;
    Allowance allowance;
    // On the server's clock: when it connected, and when it last asked for something other than a heartbeat.
    double connectedAt = 0, askedAt = 0;
    // It has registered, asked to join a room, or used an example service.
    bool hasJoined = false;
    bool isRegistered = false;
    // It has been in a match, or been told that it is in none.
    bool knowsItsMatchIsOver = false;
    // Known from its first join on, since only joins carry the token.
    std::optional<Entrant> entrant;
    // At most one of these is set; with neither it is in the lobby.
    Handle<WaitingRoom> room;
    Handle<Match> match;
};

} // namespace Vyperon::LocalServers
