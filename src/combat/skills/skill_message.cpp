/*
 * Looks up skill and status rows by index and has the effect pool prepare one object for each row
 * that has a template.
 */
#include "combat/skills/skill_message.h"

#include "engine/scene/effect_pool.h"

namespace Vyperon {
namespace {

template <class Row>
const Row* RowOf(const std::vector<Row>& rows, int row) {
    // The range is tested before the row is read: with 3 rows, both -1 and 3 give null.
    if (row < 0 || row >= std::ssize(rows) || !rows[row].OBJ)
        return nullptr;
    return &rows[row];
}

} // namespace

void SkillMessage::OnStart() {
    for (const SkillData& skill : Skills)
        if (skill.OBJ)
            EffectPool::Prepare(skill.OBJ, 1);
    for (const SkillEffectData& effect : SkillEffect)
        if (effect.OBJ)
            EffectPool::Prepare(effect.OBJ, 1);
}

const SkillMessage::SkillData* SkillMessage::FindSkill(int row) {
    return Instance ? RowOf(Instance->Skills, row) : nullptr;
}

const SkillMessage::SkillEffectData* SkillMessage::FindEffect(int row) {
    return Instance ? RowOf(Instance->SkillEffect, row) : nullptr;
}

} // namespace Vyperon
