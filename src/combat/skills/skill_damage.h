// The general area damage: after a delay it checks its shape at a steady rate, keeps the snakes that its target rule
// allows and reports them, and stops after a number of checks that found someone or of hits.
#pragma once

#include "combat/skills/skill_base.h"

namespace Vyperon {

class skill_Damage final : public SkillBase {
public:
    std::string Skill_ID;
    float Delay_Time = 0;
    float Spawnrate = 0.5f;
    // A snake is reported at most once a life.
    bool Player_Overlap_One = true;
    // 0 or less is no limit.
    int Overlap_Quantity = 0, Attack_Quantity = 0;
    // Ends itself once stopped, rather than waiting for its lifetime.
    bool Is_Fire_End_Die = false;
    std::string Sound_Name;
    // Spawned at the first check that finds someone.
    Template Skill_Obj;
    VY_FIELDS_WITH_BASE(SkillBase, Skill_ID, Delay_Time, Spawnrate, Player_Overlap_One, Overlap_Quantity,
                        Attack_Quantity, Is_Fire_End_Die, Sound_Name, Skill_Obj)

    float Time_N = 0;
    float Next_Fire_Time = -1;
    bool Fire_End = false;
    std::vector<int> Targets;
    int Overlap_N = 0;

    // The slot of a snake that may be hit, recorded; -1 for anything else.
    int Damage_TargetCheck(const SceneObject& target);
    bool Is_On_Targets(int id) const { return std::ranges::count(Targets, id) > 0; }
    SkillAim_Data ToAimData() const;

    void OnEnabled() override;
    void OnFrame() override;

private:
    void Check();
};

} // namespace Vyperon
