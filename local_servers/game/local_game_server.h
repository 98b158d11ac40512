// The stand-in for the game server: lobby, waiting rooms and matches over reliable UDP on loopback.
// Its time passes only in Advance, which Start calls from a thread of its own and a test may call instead.
#pragma once

#include "local_servers/game/example_services.h"
#include "local_servers/game/match.h"

#include <thread>

namespace Vyperon::LocalServers {

class LocalGameServer {
public:
    static constexpr float kTickSeconds = 0.04f;

    // Listens from here on. Throws std::runtime_error when the port is taken.
    LocalGameServer(GameOptions options, const TableSet& tables, AccountStore& accounts);

    int Port() const { return host_->Port(); }

    // Runs in real time until destroyed. Nothing else may be called after this.
    void Start();
    // Handles what has arrived, then runs the ticks that fit into the time. A client that asks for more than its
    // Allowance is disconnected.
    void Advance(double seconds);

    std::list<Match>& Matches() { return matches_; }

private:
    using Sessions = std::map<Orvel::RUdpHost::PeerId, Session>;

    bool Receive(Session& session, Orvel::ByteView message);
    void OnLobbyMessage(Session& session, EClientLobbyCode code, const std::string& json);
    void OnCommand(Session& session, const Payload& payload);
    // A numbered question: service 0 lists the open rooms.
    void OnRequest(const Session& session, const Payload& payload);
    void JoinRoom(Session& session, const VyperPacket::JoinRoomInput& input);
    void QuickJoin(Session& session, const VyperPacket::QuickJoinInput& input);
    void Admit(Session& session, const std::string& token, RoomKind kind);
    void Leave(Session& session, Match::Departure departure);
    // Closes the link once what was sent has arrived, or at once so that its slot is free.
    Sessions::iterator Disconnect(Sessions::iterator entry, bool isAtOnce = false);
    void OnConnected(Orvel::RUdpHost::PeerId peer);
    // Drops the links that join nothing or stay idle in the lobby.
    void DropIdleLinks();
    WaitingRoom& OpenRoom(RoomKind kind, const std::string& forName = {});
    void Tick();
    void SendRooms(const Session& session);
    // Opens a room of each kind that has none open.
    std::vector<VyperPacket::RoomPacket> OpenRooms();

    const GameOptions options_;
    const TableSet& tables_;
    Ledger ledger_;
    std::vector<RoomKind> kinds_;
    std::unique_ptr<Orvel::RUdpHost> host_;
    Sessions sessions_;
    std::list<WaitingRoom> rooms_;
    std::list<Match> matches_;
    ExampleServices examples_;
    int nextRoomId_ = 1;
    double unspentSeconds_ = 0;
    double clock_ = 0;
    long ticks_ = 0;
    std::jthread thread_;
};

} // namespace Vyperon::LocalServers
