// The richer area damage: at its delay it looks once into a sphere in front of it and reports the snakes there, may
// tick a status for a while, spawns its follow-ups, may leap from target to target, and may stay with its owner.
#pragma once

#include "combat/skills/skill_base.h"

namespace Vyperon {

class DamageSkill final : public SkillBase {
public:
    bool IsShowLog = false;
    float DelayTime = 0;
    // At 2 or more the object ends itself at its delay instead of acting.
    int ISInterruptSkills = 0;
    std::string AttackID;
    // Stands at its owner's head, and ends when the owner dies; with IsFollowOwner_R it also turns with the head.
    bool IsFollowOwner = false, IsFollowOwner_R = false;
    int Attack_Quantity = 99;
    Template SkillOBJ, SkillOBJ2, SkillOBJ3, SkillOBJ4, SkillOBJ5;
    // Follow-ups ride on the owner's head; spawn at once rather than at the delay; start here rather than at the head.
    bool IsParent = true, IsNow = false, IsSkillPos = false;
    // -1 takes all around, 0 the front half.
    float MeleeDirectionN = -1;
    float Radius = 0;
    Vec3 OffsetPosition{0};
    std::string SoundName;
    // Status ticks: every StatusIntervalTime for StatusLifeTime, reporting damage and, with IsUseStatuEffect, a status.
    bool IsStatus = false, IsUseStatuEffect = false;
    int StatusEffectsIndex = 0;
    float StatusIntervalTime = 0, StatusLifeTime = 0;
    Vec3 StatusColliderOffset{0};
    bool IsTriggerHurt = true;
    int Effect_Per_Damage2 = 0;
    std::string AttackID2;
    // Leaps to up to Bounce_Quantity further targets within BounceRadius, farthest first, each leg taking Bounce_Speed
    // s.
    bool bounce = false;
    float BounceRadius = 0;
    int DamagePercentage = 0, Bounce_Quantity = 0;
    float Bounce_Speed = 1;
    // Ends by deactivating instead of going back to the pool.
    bool IsReGamePool = false;
    // Grows with its caster, through the object's Skill_Adaptive; with IsAdaptive_Radius its reach does too.
    bool IsUseAdaptive = false, IsAdaptive_Radius = false;
    VY_FIELDS_WITH_BASE(SkillBase, IsShowLog, DelayTime, ISInterruptSkills, AttackID, IsFollowOwner, IsFollowOwner_R,
                        Attack_Quantity, SkillOBJ, SkillOBJ2, SkillOBJ3, SkillOBJ4, SkillOBJ5, IsParent, IsNow,
                        IsSkillPos, MeleeDirectionN, Radius, OffsetPosition, SoundName, IsStatus, IsUseStatuEffect,
                        StatusEffectsIndex, StatusIntervalTime, StatusLifeTime, StatusColliderOffset, IsTriggerHurt,
                        Effect_Per_Damage2, AttackID2, bounce, BounceRadius, DamagePercentage, Bounce_Quantity,
                        Bounce_Speed, IsReGamePool, IsUseAdaptive, IsAdaptive_Radius)

    std::vector<Handle<SceneObject>> Explosion_Target, Bounce_Target;
    int FNumber = 0, FNumberN = 0, AttackQuantityN = 0, Bounce_QuantityN = 0, Bounce_Hurt = 0;
    bool StatusEnd = true, IsImmuneOnce = true, Bounce_FightBool = false;

    void DetectEnemy();
    void ReGamePool(bool IsTrueDie);
    void NewSkillOBJ(const Template& followUp);

    void OnEnabled() override {}
    void OnDisabled() override;
    void OnFrame() override;

private:
    std::vector<SceneObject*> Around(const Vec3& localCentre, float radius) const;
    void Tick();
    int TickDamage() const;
    void Adapt();
    void FindBounces();
    void Fly();

    double delayTimeN_ = 0, nextTick_ = 0;
    float statusLifeTimeN_ = 0;
    bool isInitialised_ = false, isDelayPending_ = true, areFollowUpsOut_ = false, hasSearched_ = false;
    Handle<Tween> bounceTween_;
    Vec3 lastTargetPlace_{0};
    // The reach as it was made, kept across lives.
    std::optional<float> ReAdaptive_Radius;
};

} // namespace Vyperon
