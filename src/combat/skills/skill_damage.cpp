/*
 * Once owned, the object moves in a frame, adds to its clock and, when a check is due, sends the
 * colliders its shape touches through Damage_TargetCheck. The slots that pass go out in one
 * Up_Data call. Targets and Overlap_N count for one life and are cleared on enabling, since pooled
 * objects are reused.
 */
#include "combat/skills/skill_damage.h"

#include "combat/skills/survival_time.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"

namespace Vyperon {

int skill_Damage::Damage_TargetCheck(const SceneObject& target) {
    if (!TargetCheck(target))
        return -1;
    const int id = Get_ID(target);
    // Several segments of one snake share its slot, so recording the slot at once makes the next
    // segment fail here. With Player_Overlap_One off, repeats are stored and count towards
    // Attack_Quantity.
    if (id < 0 || (Player_Overlap_One && Is_On_Targets(id)))
        return -1;
    Targets.push_back(id);
    return id;
}

SkillAim_Data skill_Damage::ToAimData() const {
    using Mod = SkillAim_Data::Mod_enum;
    SkillAim_Data aim;
    if (skillColliderMod == SkillColliderMod::Box) {
        aim.Mod = Mod::Box;
        aim.Power = Vec2(ColliderBoxSize.x, ColliderBoxSize.z) / 2.0f;
        aim.AngleOffset = ColliderBoxRot.y;
    } else {
        aim.Mod = Mod::Circle;
        if (skillColliderMod == SkillColliderMod::Sphere)
            aim.Power = Vec2(ColliderSphereSize);
    }
    return Move_Skill_Aim_Data(std::move(aim));
}

void skill_Damage::OnEnabled() {
    SkillBase::OnEnabled();
    Fire_End = false;
    Time_N = 0;
    Next_Fire_Time = -1;
    Targets.clear();
    Overlap_N = 0;
}

void skill_Damage::OnFrame() {
    if (!IsInitialization_SkillBase)
        return;
    Move(SkillMoveMod);
    if (Fire_End) {
        if (Is_Fire_End_Die)
            if (SurvivalTime* lifetime = Object().Get<SurvivalTime>())
                lifetime->ReturnImmediately();
        return;
    }
    Time_N += Time::Delta();
    // With a delay of 1 and a rate of 0.5, checks come just after 1 second and then about every
    // 0.5.
    if (Time_N <= Delay_Time || Time_N <= Next_Fire_Time)
        return;
    if (Next_Fire_Time <= 0)
        Play_Sound(Sound_Name);
    Check();
    Next_Fire_Time = Time_N + Spawnrate;
}

void skill_Damage::Check() {
    std::vector<int> hits;
    for (const Collider* collider : GetOverlap(skillColliderMod)) {
        const int id = Damage_TargetCheck(collider->Object());
        if (id < 0)
            continue;
        hits.push_back(id);
        if (Attack_Quantity > 0 && std::ssize(Targets) >= Attack_Quantity) {
            Fire_End = true;
            break;
        }
    }
    if (hits.empty())
        return;
    if (Overlap_N <= 0 && Skill_Obj)
        Sp_Obj(Skill_Obj);
    Up_Data(hits);
    // Counted even without a limit, because a count of 0 is what lets the first find spawn
    // Skill_Obj.
    if (++Overlap_N >= Overlap_Quantity && Overlap_Quantity > 0)
        Fire_End = true;
}

} // namespace Vyperon
