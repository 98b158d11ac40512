#include "combat/skills/skill_message.h"

namespace Vyperon {
namespace {

template <class Row>
const Row* RowOf(const std::vector<Row>& rows, int row) {
    if (row < 0 || row >= std::ssize(rows) || !rows[row].OBJ)
        return nullptr;
    return &rows[row];
}

} // namespace

const SkillMessage::SkillData* SkillMessage::FindSkill(int row) {
    return Instance ? RowOf(Instance->Skills, row) : nullptr;
}

const SkillMessage::SkillEffectData* SkillMessage::FindEffect(int row) {
    return Instance ? RowOf(Instance->SkillEffect, row) : nullptr;
}

} // namespace Vyperon
