// The match's list of skills and of the statuses that they cause. The rows that the combat texts carry index them.
#pragma once

#include "engine/scene/template.h"

namespace Vyperon {

class SkillMessage final : public Component {
public:
    struct SkillData {
        // A template that carries a SkillBase.
        Template OBJ;
        std::string Icon;
        float CD = 0;
        int UseQuantity = 0;
        std::string NameTerm;
        // Ready at once after a revive that allows it.
        bool ReviveResetCD = false;
        VY_FIELDS(OBJ, Icon, CD, UseQuantity, NameTerm, ReviveResetCD)
    };
    struct SkillEffectData {
        // A template that carries a skill_StateControl and a SurvivalTime.
        Template OBJ;
        std::string Icon, NameTerm;
        int Damage = 0;
        float DurationTime = 0;
        // The server applies these.
        int Effect_HP = 0, Effect_Defend = 0, Effect_Per_HP = 0, Effect_Per_Defend = 0;
        VY_FIELDS(OBJ, Icon, NameTerm, Damage, DurationTime, Effect_HP, Effect_Defend, Effect_Per_HP, Effect_Per_Defend)
    };

    static inline Handle<SkillMessage> Instance;

    std::vector<SkillData> Skills;
    std::vector<SkillEffectData> SkillEffect;
    SkillData TestSkill;
    VY_FIELDS(Skills, SkillEffect, TestSkill)

    // Null for a row outside the list, or one without a template.
    static const SkillData* FindSkill(int row);
    static const SkillEffectData* FindEffect(int row);

    void OnCreated() override { Instance = this; }
    // Makes an object of each row ahead of the match, so that a first use makes none.
    void OnStart() override;
};

} // namespace Vyperon
