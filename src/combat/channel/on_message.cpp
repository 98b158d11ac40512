/*
 * Turns each text from the combat channel into a call on the match. On_Message splits the text at
 * ':' into a head and a field part, and the head picks the handler. The handlers read their fields
 * through Fields, which throws BadText for a missing or unreadable one, and On_Message catches
 * that and logs a warning. A head without a handler does nothing beyond the first debug line. The
 * two start calls set flags that the text handling does not check.
 */
#include "combat/channel/on_message.h"

#include "combat/skills/skill_message.h"
#include "combat/stages/monster_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "match/snake/dudav_izave.h"
#include "match/world/match_notices.h"
#include "match/world/snake_manager.h"

namespace Vyperon {
namespace {

// A type of its own lets On_Message catch the faults of a text alone, while any other exception
// passes through.
struct BadText : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

class Fields {
public:
    Fields(std::string_view part, char separator) : fields_(Split(part, separator)) {}

    const std::string& Text(std::size_t index) const {
        if (index >= fields_.size())
            throw BadText("a field is missing");
        return fields_[index];
    }
    int Number(std::size_t index) const {
        if (const auto number = ParseNumber<int>(Text(index)))
            return *number;
        throw BadText(fmt::format("'{}' is no number", Text(index)));
    }

private:
    std::vector<std::string> fields_;
};

// Slots are one byte, so a larger number names nobody.
DudavIzave* SnakeOf(int id) {
    // The check must come before the cast, which would wrap: 256 would become 0 and name another
    // snake.
    if (id < 0 || id > 255)
        return nullptr;
    return DudavIzaveSnakeManager::GetDudavIzaveByID(static_cast<std::uint8_t>(id));
}

void UseSkill(const Fields& fields) {
    const int id = fields.Number(0), row = fields.Number(1);
    // An unknown row drops the text before any snake is looked up. An id that names nobody is no
    // fault and just skips the use.
    if (!SkillMessage::FindSkill(row))
        throw BadText(fmt::format("there is no skill {}", row));
    if (DudavIzave* caster = SnakeOf(id))
        caster->UseSkill(row);
    Log::Debug("<color=#ff814a>CombatGameManager 使用技能:</color>{},{}", id, row);
}

// Entries are parted by ',' and their fields by '/': "3/7/20,4/7/15" logs 20 for snake 3, then 15
// for snake 4. A bad entry ends the whole text, but the entries before it are already logged.
void ApplyDamage(std::string_view part) {
    for (const std::string& entry : Split(part, ',')) {
        const Fields fields(entry, '/');
        const int id = fields.Number(0);
        // The value is not used, but reading it rejects an entry whose second field is missing or
        // no number.
        fields.Number(1);
        const int damage = fields.Number(2);
        if (SnakeOf(id))
            Log::Debug("<color=#ff814a>CombatGameManager 玩家受傷:{}</color>", damage);
    }
}

void AddStatus(const Fields& fields) {
    const int casterId = fields.Number(0), row = fields.Number(1), targetId = fields.Number(2);
    if (!SkillMessage::FindEffect(row))
        throw BadText(fmt::format("there is no status {}", row));
    Log::Debug("<color=#ff814a>CombatGameManager 使用技能</color>");
    DudavIzave* target = SnakeOf(targetId);
    // A status needs both snakes, because it is handed the caster's head along with the row.
    const DudavIzave* caster = target ? SnakeOf(casterId) : nullptr;
    if (caster)
        target->AddSkillStatus(row, caster->Head());
}

void AddMonster(const Fields& fields) {
    const int id = fields.Number(0);
    if (MonsterManager* monsters = MonsterManager::Instance.Get())
        monsters->AddMonsterList(id);
    else
        Log::Warning("No monster manager for the monster {}", id);
}

} // namespace

void RUDP_GamePlay_OnMessage::On_GameStart() {
    MatchNotices::ArenaShown.Raise();
    Log::Debug("遊戲開始");
    IsPlayGame = true;
}

void RUDP_GamePlay_OnMessage::On_GameStart_LoadAll() {
    Log::Debug("遊戲正式開始了並且載入完成了");
    IsPlayGame_LoadAll = true;
}

void RUDP_GamePlay_OnMessage::On_Message(std::string_view text) {
    Log::Debug("接收到訊息{}", text);
    const std::vector<std::string> pieces = Split(text, ':');
    const std::string& head = pieces.front();
    // This views a string inside `pieces`, so `pieces` must stay unchanged while the handlers run.
    // Whatever follows a second ':' is ignored.
    const std::string_view part = pieces.size() > 1 ? std::string_view(pieces[1]) : std::string_view();
    try {
        if (pieces.size() < 2 && (head == "DP_UseSkill" || head == "DP_ApplayDamage" || head == "DP_NewMonster" ||
                                  head == "DP_CS_StatusEffects"))
            throw BadText("the text has no fields");
        if (head == "DP_UseSkill")
            UseSkill(Fields(part, ','));
        else if (head == "DP_ApplayDamage")
            ApplyDamage(part);
        else if (head == "DP_NewMonster")
            AddMonster(Fields(part, ','));
        else if (head == "DP_CS_StatusEffects")
            AddStatus(Fields(part, ','));
    } catch (const BadText& fault) {
        Log::Warning("丟棄訊息 '{}': {}", text, fault.what());
    }
}

} // namespace Vyperon
