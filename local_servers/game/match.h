// One match, from the arena hand-shake to the settlement.
//
// Each entry and each paid revive puts a fifth of the price into the pot, and the snake carries the rest. At the end
// every player is paid what their snake carries, and the leader also the pot.
#pragma once

#include "local_servers/game/combat.h"
#include "local_servers/game/computer_player.h"
#include "local_servers/game/waiting_room.h"

namespace Vyperon::LocalServers {

class Match : public Tracked {
public:
    enum class Departure {
        // The stake is lost.
        Left,
        // Before the start the fee is refunded. Later a player who has been knocked out is settled at once; a living
        // one's fee stays at stake and is settled with the match, and a match that never settles lets it go, for the
        // client to ask the user server for it back.
        LinkLost,
    };

    // Charges the room's clients and sends them into the arena.
    Match(const WaitingRoom& room, const GameOptions& options, const TableSet& tables, Ledger& ledger);
    Match(const Match&) = delete;
    ~Match() override;

    // These throw PayloadError or std::invalid_argument for a malformed message.
    void OnArenaMessage(const Session& session, const Payload& payload);
    void OnCommand(const Session& session, const Payload& payload);

    void Remove(Session& session, Departure departure);
    void Step(float seconds);

    bool IsOver() const { return players_.empty(); }
    int ClientCount() const { return static_cast<int>(players_.size()); }
    // Clients and computer players.
    int PlayerCount() const { return ClientCount() + static_cast<int>(computers_.size()); }
    Arena& World() { return arena_; }

private:
    enum class Phase { Loading, Readying, Running };

    struct Player {
        Handle<Session> session;
        Slot slot;
        Fee fee;
        // It has given the answer that the phase waits for.
        bool hasAnswered = false;
        bool wasKnockedOut = false;
        std::optional<ClientGameCode::ERebirth> wantedRebirth;
    };

    Player& PlayerOf(const Session& session);
    void Admit(const Seat& seat, const Vec3& position);
    void Stake(Snake& snake);
    void StepHandshake(float seconds);
    void EnterPhase(Phase phase);
    void StepPlay(float seconds);
    void UseMovementSkill(Snake& snake, VyperPacket::Skill::Category skill);
    void Revive(Player& player);
    void SendState();
    VyperGame::Gaming::SimpleGame::SimpleGODebugPacket ServerObjects() const;
    void Settle();
    VyperPacket::GamerList Gamers() const;
    void Broadcast(EOperationCode code, Payload payload) const;

    const RoomKind kind_;
    const float lengthSeconds_;
    const bool sendsServerObjects_;
    Ledger& ledger_;
    Arena arena_;
    std::vector<Player> players_;
    // The players whose links were lost while the match ran, with what they had done by then.
    std::vector<std::pair<Fee, Outcome>> absentees_;
    std::vector<Slot> playerSlots_;
    std::vector<ComputerPlayer> computers_;
    std::optional<Combat> combat_;

    Phase phase_ = Phase::Loading;
    float phaseSeconds_ = 0;
    float secondsSinceFirstAnswer_ = 0;
    float secondsSinceFoodNews_ = 0;
    int pot_ = 0;
    int packetNumber_ = 0;
    // Slots that have gone and that the clients have not yet heard of.
    Bytes removedSlots_;
    // Sorted exactly as the clients sort their leaderboards, since they match the result to them by position.
    std::vector<Slot> ranking_;
};

} // namespace Vyperon::LocalServers
