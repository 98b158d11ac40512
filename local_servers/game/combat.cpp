/*
 * Combat texts from clients are parsed, judged against the arena and the tables, and turned into
 * changes of the arena or texts for `announce_`. Receive splits a text at its colons and picks a
 * handler by its head; the handler reads the fields it needs before it changes anything, so a
 * malformed text leaves nothing half done. A skill is merely announced: its harm comes back as
 * separate damage and status reports, and MayReport decides whose report counts. Step is the other
 * way in, where computer players choose a skill and go through the same Cast.
 */
#include "local_servers/game/combat.h"

#include "engine/core/text.h"
#include "engine/math/random.h"
#include "network/packets/direction.h"

namespace Vyperon::LocalServers {
namespace {

// Both ends are included, so a raid has ten monsters in all; nextMonster_ only moves forward and a
// slot is never handed out twice.
constexpr int kFirstMonster = 101;
constexpr int kLastMonster = 110;
constexpr int kMaxBonusPercent = 100;
// Also the least wait between later casts, however short a skill's own cooldown is.
constexpr float kFirstCastSeconds = 12;
constexpr float kCastRange = 6;
constexpr float kBreatherSeconds = 8;
constexpr std::string_view kRemovalAttack = "TurtleLightning";

// The handlers ask for their highest index first: once that has passed, the lower ones exist too
// and are read with plain brackets.
const std::string& Field(const std::vector<std::string>& fields, std::size_t index) {
    if (index >= fields.size())
        throw std::invalid_argument("a field is missing");
    return fields[index];
}

template <class T = int>
T Number(const std::string& field) {
    if (const auto number = ParseNumber<T>(field))
        return *number;
    throw std::invalid_argument("a field is no number");
}

// The three fields after the first.
Vec3 Position(const std::vector<std::string>& fields) {
    return {Number<float>(Field(fields, 1)), Number<float>(Field(fields, 2)), Number<float>(Field(fields, 3))};
}

} // namespace

int SkinNumber(std::string_view skinID) {
    return skinID.empty() ? 1 : ParseNumber<int>(skinID.substr(1)).value_or(1);
}

// In a raid `players` must not be empty, since its first entry is the leader. The monsters get
// skin 1 only as a filler until NewMonster gives them their own.
Combat::Combat(Arena& arena, const TableSet& tables, const std::vector<Slot>& players, bool isRaid,
               std::function<void(const std::string&)> announce)
    : arena_(arena), tables_(tables), players_(players), isRaid_(isRaid), announce_(std::move(announce)),
      nextMonster_(kFirstMonster) {
    // Clients build their snakes from the arena packet only, so every monster that may ever come is listed in it.
    for (int slot = kFirstMonster; isRaid && slot <= kLastMonster; ++slot)
        arena.Add(static_cast<Slot>(slot), 1).isMonster = true;
}

void Combat::Receive(Slot sender, std::string_view text) {
    const Fields pieces = Split(text, ':');
    const std::string& head = pieces.front();
    if (head == "CN_UseSkill")
        UseSkill(sender, Split(Field(pieces, 1), ','));
    else if (head == "CN_ApplayDamage")
        ApplyDamage(sender, Split(Field(pieces, 1), '/'));
    else if (head == "CN_CS_StatusEffects")
        ApplyStatus(sender, Split(Field(pieces, 1), '/'));
    else if (head == "CN_NewMonster")
        NewMonster(sender, Split(Field(pieces, 1), ','));
    else if (head.starts_with("CN_Player_"))
        Direct(sender, head, Split(Field(pieces, 1), ','));
}

// The caster's slot is part of the text, so it is compared with the sender: a client can cast for
// its own living snake only.
void Combat::UseSkill(Slot sender, const Fields& fields) {
    const int row = tables_.Skill.GetByID(Number(Field(fields, 1))).ID;
    const Snake* caster = arena_.Find(Number(fields[0]));
    if (caster && caster->slot == sender && caster->isAlive)
        Cast(*caster, row);
}

void Combat::ApplyDamage(Slot sender, const Fields& fields) {
    const std::vector<Snake*> victims = FindAll(Field(fields, 3));
    Snake* attacker = arena_.Find(Number(fields[0]));
    // The clamp keeps the factor below between 0 and 2, so a report can at most double the table's
    // damage and can never turn it into growth. With a table value of 4, a bonus of 50 takes 6
    // segments and one of -100 takes none.
    const int bonusPercent = std::clamp(Number(fields[1]), -100, kMaxBonusPercent);
    // This attack name with no bonus is not a hit but the raid script's way to take a monster
    // away. It is caught before the damage table is asked, its victims are ignored, and the kill
    // is credited to nobody.
    if (attacker && attacker->isMonster && fields[2] == kRemovalAttack && bonusPercent == 0) {
        if (IsRaidLeader(sender))
            arena_.Kill(*attacker, nullptr);
        return;
    }

    const float segments = tables_.Damage.GetByID(fields[2]).Value * (1 + bonusPercent / 100.0f);
    // Each victim is judged by itself, so one report may count for some of its victims and not for
    // others. A snake may also hurt itself, which AreFoes alone need not allow.
    for (Snake* victim : victims)
        if (attacker && MayReport(sender, *attacker, *victim) &&
            (victim == attacker || arena_.AreFoes(*attacker, *victim)))
            arena_.Hurt(*victim, segments, attacker);
}

void Combat::ApplyStatus(Slot sender, const Fields& fields) {
    const std::vector<Snake*> targets = FindAll(Field(fields, 2));
    const Snake* caster = arena_.Find(Number(fields[0]));
    const SkillEffectRow effect = tables_.SkillEffect.GetByID(Number(fields[1]));
    // Only harmful effects need a tangible foe as their target. Others may go to any living snake,
    // and a caster may put either kind on itself.
    const bool isHarmful = effect.Damage > 0 || effect.Defense < 0;
    for (Snake* target : targets) {
        if (!caster || !target->isAlive || !MayReport(sender, *caster, *target))
            continue;
        if (isHarmful && target != caster && !(target->IsTangible() && arena_.AreFoes(*caster, *target)))
            continue;
        // A status that is given again starts anew.
        std::erase_if(target->statuses, [&](const Snake::Status& status) { return status.row == effect.ID; });
        // Duration, drain and defence come from the table row, so the client chooses which effect
        // it reports but not how strong it is.
        target->statuses.push_back(
            {effect.ID, caster->slot, effect.DurationTime, static_cast<float>(effect.Damage), effect.Defense});
        announce_(fmt::format("DP_CS_StatusEffects:{},{},{}", caster->slot, effect.ID, target->slot));
    }
}

// The position is read first, which proves that there are four fields. Nothing uses up a monster
// slot until the skin is known, the sender leads the raid and a slot is left.
void Combat::NewMonster(Slot sender, const Fields& fields) {
    const Vec3 position = Position(fields);
    const int skin = KnownSkin(fields[0]);
    if (!IsRaidLeader(sender) || nextMonster_ > kLastMonster)
        return;
    Snake& monster = *arena_.Find(nextMonster_++);
    monster.skin = skin;
    arena_.Birth(monster, position);
    announce_(fmt::format("DP_NewMonster:{}", monster.slot));
}

// Every client runs the raid's script, so the first player's word counts; the others only steer and revive themselves.
void Combat::Direct(Slot sender, std::string_view head, const Fields& fields) {
    Snake* snake = arena_.Find(Number(fields[0]));
    if (!isRaid_ || !snake)
        return;
    const bool isOwn = snake->slot == sender;
    // Monsters from nextMonster_ on have not been brought in yet, so they cannot be revived,
    // steered or given a skin before NewMonster has introduced them.
    const bool isLedMonster = IsRaidLeader(sender) && snake->isMonster && snake->slot < nextMonster_;

    // The leader may place any living snake, players included, as the script moves them too.
    if (head == "CN_Player_SetPos" && IsRaidLeader(sender) && snake->isAlive) {
        arena_.Place(*snake, Position(fields));
    } else if (head == "CN_Player_SetSkin" && isLedMonster) {
        snake->skin = KnownSkin(Field(fields, 1));
    } else if (head == "CN_Player_SetResurrection" && (isOwn || isLedMonster) && !snake->isAlive) {
        arena_.Birth(*snake, Position(fields));
    } else if (head == "CN_Player_SetDirection" && (isOwn || isLedMonster)) {
        using Controller::Direction;
        const auto sector = Number<std::uint8_t>(Field(fields, 1));
        if (sector >= Direction::kCount)
            throw std::invalid_argument("there is no such direction");
        // Only the wanted heading is set here; the snake's actual heading is left alone.
        snake->wantedHeading = Direction::GetAngle(static_cast<Direction::D32>(sector));
    }
}

// Computer players cast only near a player, as only a victim's client can report their hits. After a cast the players
// in its range get a breather, so that a crowd cannot take turns on one of them.
void Combat::Step(float seconds) {
    // These run below zero without harm, as anything at or under zero means that the player is
    // open again.
    for (auto& [slot, breather] : breathers_)
        breather -= seconds;
    for (const Snake& caster : arena_.Snakes()) {
        if (caster.isMonster || IsPlayer(caster))
            continue;
        // The first sight of a caster starts its wait at the full twelve seconds, so nobody casts
        // as soon as the match begins.
        float& wait = secondsToCast_.try_emplace(caster.slot, kFirstCastSeconds).first->second;
        const auto isInRange = [&](const Snake& other) {
            return IsPlayer(other) && other.IsFairGame() && glm::distance(other.head, caster.head) < kCastRange;
        };
        const auto isOpen = [&](const Snake& other) { return isInRange(other) && breathers_[other.slot] <= 0; };
        // The wait is counted down first, in every step, even while the caster cannot cast. One
        // whose wait has run out therefore casts in the first step that finds a player open.
        if ((wait -= seconds) > 0 || !caster.IsTangible() || std::ranges::none_of(arena_.Snakes(), isOpen))
            continue;

        // Set before the skills are looked at, so a snake without a usable skill tries again after
        // twelve seconds instead of in every step.
        wait = kFirstCastSeconds;
        // The reverse of SkinNumber: skin 12 becomes "S012".
        std::vector<int> skills = tables_.Snake.GetByID(fmt::format("S{:03}", caster.skin)).Skills();
        std::erase_if(skills, [&](int row) { return !tables_.Skill.HasByID(row); });
        if (skills.empty())
            continue;
        const SkillRow skill = tables_.Skill.GetByID(Random::Pick(skills));
        // The random factor keeps casters from falling into step. A cooldown of 20 gives a wait of
        // 20 to 40 seconds, and one of 5 gives 12 to 24.
        wait = std::max<float>(skill.CD, kFirstCastSeconds) * Random::Range(1.0f, 2.0f);
        // Players who were still in a breather get a full new one as well, because the cast can
        // reach them too.
        for (const Snake& target : arena_.Snakes())
            if (isInRange(target))
                breathers_[target.slot] = kBreatherSeconds;
        Cast(caster, skill.ID);
    }
}

bool Combat::IsPlayer(const Snake& snake) const {
    return std::ranges::count(players_, snake.slot) != 0;
}

// Every client sees every hit, and exactly one of them is believed.
bool Combat::MayReport(Slot sender, const Snake& attacker, const Snake& victim) const {
    // A player's client speaks for its own hits, and the victim's client for those of monsters and
    // computer players. If neither side is a player, no client's word counts.
    return sender == (IsPlayer(attacker) ? attacker.slot : victim.slot);
}

// Each snake once, however often it is named.
std::vector<Snake*> Combat::FindAll(const std::string& slots) const {
    std::vector<Snake*> snakes;
    // A slot that the arena does not have is passed over, but a piece that is no number rejects
    // the whole list.
    for (const std::string& slot : Split(slots, ','))
        if (Snake* snake = arena_.Find(Number(slot)); snake && std::ranges::count(snakes, snake) == 0)
            snakes.push_back(snake);
    return snakes;
}

// The check comes first because SkinNumber would quietly turn an unreadable name into 1.
int Combat::KnownSkin(const std::string& name) const {
    if (!tables_.Snake.HasByID(name))
        throw std::invalid_argument("there is no such skin");
    return SkinNumber(name);
}

void Combat::Cast(const Snake& caster, int row) const {
    announce_(fmt::format("DP_UseSkill:{},{}", caster.slot, row));
}

} // namespace Vyperon::LocalServers
