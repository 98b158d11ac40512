// A room that fills up for a match. Its count-down runs while a client is in it, and computer players drop in.
#pragma once

#include "local_servers/game/game_options.h"
#include "local_servers/game/session.h"

namespace Vyperon::LocalServers {

struct Seat {
    Slot slot = 0;
    std::string name;
    std::string skinID;
    bool isReady = false;
    // Empty for a computer player.
    Handle<Session> session;
};

class WaitingRoom : public Tracked {
public:
    WaitingRoom(int id, RoomKind kind, const GameOptions& options, const TableSet& tables);

    // It is about to start, and takes nobody more.
    bool IsLocked() const { return secondsLeft_ <= 0; }
    bool IsFull() const { return ClientCount() >= Capacity(); }
    // Clients tell their own seat by its name.
    bool HasClientNamed(const std::string& name) const;
    // It is time for the match.
    bool IsDue() const;
    int ClientCount() const;
    // Clients and computer players.
    int PlayerCount() const { return static_cast<int>(seats_.size()); }
    // Whole seconds until the match, as the room's count-down shows them.
    int SecondsLeft() const;
    const std::vector<Seat>& Seats() const { return seats_; }
    VyperPacket::RoomPacket ToPacket() const;

    void Join(Session& session);
    void Leave(Session& session);
    void SetReady(const Session& session, bool isReady);
    void ShowEmoticon(const Session& session, const std::string& emoticon);
    void Step(float seconds);

    const int id;
    const RoomKind kind;

private:
    int Capacity() const;
    int SeatsToFill() const;
    Seat& SeatOf(const Session& session);
    void AddSeat(Seat seat);
    void AddComputer();
    Payload PeerValues() const;
    // Not once the room is locked.
    void SendPeers() const;
    void SendToAll(EServerLobbyCode code, const Payload& values = {}) const;

    const GameOptions& options_;
    const TableSet& tables_;
    std::vector<Seat> seats_;
    float secondsLeft_;
};

} // namespace Vyperon::LocalServers
