// What the game server does to accounts. Each operation is one transaction, and throws a Refusal when it is denied.
#pragma once

#include "foundation/tables/tables.h"
#include "local_servers/accounts/account_store.h"
#include "local_servers/game/arena.h"
#include "network/packets/codes.h"

namespace Vyperon::LocalServers {

struct RoomKind {
    VyperPacket::ERoomType type;
    // In rubies for a partner room, else in diamonds.
    int price;

    bool IsRaid() const { return type == VyperPacket::ERoomType::Game1; }
    bool IsPartner() const { return type == VyperPacket::ERoomType::Lumora; }
    // Empty for a raid, which has none.
    std::string ReviveTicketID() const { return IsRaid() ? "" : IsPartner() ? "E0031" : "E0032"; }
    bool operator==(const RoomKind&) const = default;
};

struct Entrant {
    AccountId account;
    std::string name;
    std::string skinID;
};

struct Fee {
    AccountId account;
    std::string id;
};

struct Outcome {
    RoomKind kind;
    std::string skinID;
    Tally tally;
    // From 1; 0 for a player who left early.
    int rank = 0;
    int payout = 0;
    int reviveTickets = 0;
};

class Ledger {
public:
    Ledger(AccountStore& accounts, const TableSet& tables) : accounts_(accounts), tables_(tables) {}

    // Checks the token, and that the fee could be paid. Charges nothing.
    Entrant Admit(const std::string& token, RoomKind kind);
    Fee ChargeEntry(AccountId account, RoomKind kind);
    void ChargeRevive(AccountId account, RoomKind kind, ClientGameCode::ERebirth how);

    // A fee ends once. These do nothing when it has, for instance through a refund by the user server.
    void Refund(const Fee& fee);
    void Settle(const Fee& fee, const Outcome& outcome);
    // Leaves the fee open, for its player to ask back.
    void Release(const Fee& fee);
    // Tells the user server that the matches that hold fees are still running.
    void KeepStakes();

private:
    AccountStore& accounts_;
    const TableSet& tables_;
};

} // namespace Vyperon::LocalServers
