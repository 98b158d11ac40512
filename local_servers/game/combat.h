// The server's side of the combat texts: it judges what clients report, lets computer players cast, and runs the
// raid's monsters. All values come from the damage, skill and status tables.
#pragma once

#include "foundation/tables/tables.h"
#include "local_servers/game/arena.h"

namespace Vyperon::LocalServers {

class Combat {
public:
    // `players` are the slots that clients play, in arena order; it must outlive this. A raid's monsters are added to
    // the arena here, dead, so the players must be in it already.
    Combat(Arena& arena, const TableSet& tables, const std::vector<Slot>& players, bool isRaid,
           std::function<void(const std::string&)> announce);

    // A malformed text throws std::invalid_argument, and one that the sender may not give is ignored.
    // Neither changes anything.
    void Receive(Slot sender, std::string_view text);
    void Step(float seconds);

private:
    using Fields = std::vector<std::string>;

    void UseSkill(Slot sender, const Fields& fields);
    void ApplyDamage(Slot sender, const Fields& fields);
    void ApplyStatus(Slot sender, const Fields& fields);
    void NewMonster(Slot sender, const Fields& fields);
    void Direct(Slot sender, std::string_view head, const Fields& fields);

    bool IsPlayer(const Snake& snake) const;
    bool MayReport(Slot sender, const Snake& attacker, const Snake& victim) const;
    bool IsRaidLeader(Slot sender) const { return isRaid_ && sender == players_.front(); }
    std::vector<Snake*> FindAll(const std::string& slots) const;
    int KnownSkin(const std::string& name) const;
    void Cast(const Snake& caster, int row) const;

    Arena& arena_;
    const TableSet& tables_;
    const std::vector<Slot>& players_;
    const bool isRaid_;
    std::function<void(const std::string&)> announce_;
    int nextMonster_;
    std::map<Slot, float> secondsToCast_;
    // Of the players: until a computer player may cast near them again.
    std::map<Slot, float> breathers_;
};

// "S012" travels in gamer records as 12.
int SkinNumber(std::string_view skinID);

} // namespace Vyperon::LocalServers
