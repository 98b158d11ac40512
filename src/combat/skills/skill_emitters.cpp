#include "combat/skills/skill_emitters.h"

#include "combat/skills/skill_adaptive.h"
#include "combat/skills/survival_time.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace Vyperon {
namespace {

constexpr double kHomingSeconds = 0.1;
constexpr float kLockedFlightSeconds = 1;

} // namespace

const skill_PointTransmitter_n::ArrowRainData* skill_PointTransmitter_n::NowArrowRainData() const {
    return ArrowRainDatas.empty() ? nullptr : &ArrowRainDatas[ArrowRainN % ArrowRainDatas.size()];
}

void skill_PointTransmitter_n::OnEnabled() {
    SkillBase::OnEnabled();
    TimeN = NextFireTime = 0;
    FiresN = 0;
    FireEnd = false;
}

void skill_PointTransmitter_n::OnDisabled() {
    ++life_;
    SkillBase::OnDisabled();
}

void skill_PointTransmitter_n::OnFrame() {
    if (!IsInitialization_SkillBase)
        return;
    Move(SkillMoveMod);
    if (FireEnd)
        return;
    TimeN += Time::Delta();
    if (TimeN <= DelayTime || TimeN <= NextFireTime)
        return;
    Play_Sound(SoundName);
    if (IsArrowRain) {
        // A rain without its list has nowhere to fall, and stops.
        const ArrowRainData* rain = NowArrowRainData();
        if (!rain) {
            Log::Warning("{} has no rain to fire", Object().Name());
            FireEnd = true;
            return;
        }
        Volley(rain->Pot, rain->Rot);
        NextFireTime = TimeN + rain->NextTime;
        ++ArrowRainN;
    } else {
        Volley(Vec3(0), Vec3(0));
        NextFireTime = TimeN + Spawnrate;
    }
    if (FiresNumber > 0 && ++FiresN >= FiresNumber)
        FireEnd = true;
}

void skill_PointTransmitter_n::Volley(const Vec3& position, const Vec3& rotation) {
    for (const Skill& skill : Skills)
        if (skill.Obj)
            StartRoutine(emission_One(skill, position + skill.Pot, rotation + skill.Rot, life_));
}

Routine skill_PointTransmitter_n::emission_One(Skill skill, Vec3 position, Vec3 rotation, int life) {
    if (skill.DelayTime > 0)
        co_await WaitSeconds(skill.DelayTime);
    if (life == life_ && Object().IsActive())
        Sp_Obj(skill.Obj, position, rotation);
}

SkillAim_Data skill_PointTransmitter_n::ToAimData() const {
    using Mod = SkillAim_Data::Mod_enum;
    SkillAim_Data aim;
    if (Skills.empty())
        return aim;
    if (IsArrowRain) {
        aim.Mod = Mod::Circle;
        aim.Power = Vec2(ArrowRain_Range_Max);
        aim.ToPot = Vec2(ArrowRain_Position.x, ArrowRain_Position.z);
    } else {
        for (const Skill& skill : Skills) {
            const SkillBase* child = skill.Obj ? skill.Obj->Get<SkillBase>() : nullptr;
            SkillAim_Data& part = aim.OtherData.emplace_back();
            if (!child)
                continue;
            part.LoadData(AimData(child));
            part.AngleOffset += skill.Rot.y;
            part.ToPot += Vec2(skill.Pot.x, skill.Pot.z);
            if (child->SkillMoveMod == ::Vyperon::SkillMoveMod::Tween && !part.OtherData.empty()) {
                const Vec2 way(child->MoveToPosition.x, child->MoveToPosition.z);
                const float turn = -glm::radians(skill.Rot.y) + (glm::half_pi<float>() - std::atan2(way.x, way.y));
                part.OtherData.back().ToPot = Vec2(std::cos(turn), std::sin(turn)) * glm::length(way);
            }
        }
    }
    return Move_Skill_Aim_Data(std::move(aim));
}

void skill_MoverMissile::OnEnabled() {
    SkillBase::OnEnabled();
    isLaunched_ = onebool = false;
    target = nullptr;
    lockTime_ = Time::Now() + DurationLock;
    updateTime_ = Time::Now() + kHomingSeconds;
    explosionTimeN_ = detectionTimeN_ = 0;
}

// The flight stops where it is: a missile back in its pool never finishes an old flight at its next launch.
void skill_MoverMissile::OnDisabled() {
    Tweens::Kill(tween.Get());
    tween = nullptr;
    SkillBase::OnDisabled();
}

void skill_MoverMissile::OnFrame() {
    if (!IsInitialization_SkillBase)
        return;
    if (!isLaunched_)
        Launch();
    if (Seeker)
        Home();
    if ((detectionTimeN_ += Time::Delta()) >= DetectionTime) {
        detectionTimeN_ = 0;
        DetectEnemy();
    }
    if (IsExplosionTime && !onebool && (explosionTimeN_ += Time::Delta()) >= ExplosionTime) {
        onebool = true;
        Explode(Object().Position());
        End();
    }
}

void skill_MoverMissile::Launch() {
    isLaunched_ = true;
    if (IsUseAdaptive) {
        if (!ReAdaptive_Radius)
            ReAdaptive_Radius = Radius;
        if (Skill_Adaptive* adapter = Object().Get<Skill_Adaptive>()) {
            adapter->Play(Owner());
            if (IsAdaptive_Radius)
                Radius = adapter->Adaptive_Float(*ReAdaptive_Radius);
        } else {
            Log::Error("需要自適應組件:{}", Object().Name());
        }
    }
    if (IsInheritTarget)
        target = DesignationTarget;
    SceneObject& self = Object();
    Tween* flight = nullptr;
    if (MoveMode == EMoveMode::Arc) {
        flight = &Tweens::Path(self,
                               {self.TransformPoint({0, HeightUP, Movedistance * 0.5f}),
                                self.TransformPoint({0, 0, Movedistance}),
                                self.TransformPoint({0, -HeightUP, Movedistance * 1.2f})},
                               Speed, {.smooth = true, .faceForward = true});
    } else {
        flight = &Tweens::Move(self, self.Position() + self.Forward() * Movedistance, Speed);
        if (MoveMode == EMoveMode::Linear)
            flight->SetEase(EaseType::Linear);
    }
    if (Seeker)
        flight->SetAutoKill(false);
    tween = flight;
    flightSeconds_ = Speed;
}

// Locks on to the first allowed target ahead, then turns the flight towards it a few times a second.
void skill_MoverMissile::Home() {
    const double now = Time::Now();
    if (now <= lockTime_ || now < updateTime_)
        return;
    updateTime_ = now + kHomingSeconds;
    if (!target) {
        TagDamage = TagDamage_A;
        for (const Collider* collider : Physics::OverlapSphere(Object().Position(), distanceLock)) {
            if (IsAhead(collider->Object()) && TargetCheck(collider->Object())) {
                target = &collider->Object();
                break;
            }
        }
        if (target)
            SteerTo(kLockedFlightSeconds);
        return;
    }
    if (!target->IsActive())
        return;
    Object().LookAt(target->Position());
    SteerTo(flightSeconds_);
}

// From where the missile is, to where the target is now.
void skill_MoverMissile::SteerTo(float seconds) {
    flightSeconds_ = seconds;
    Tweens::Kill(tween.Get());
    tween = Tweens::Move(Object(), target->Position(), seconds).SetEase(EaseType::Linear).SetAutoKill(false);
}

bool skill_MoverMissile::IsAhead(const SceneObject& other) const {
    const Vec3 way = other.Position() - Object().Position();
    const float length = glm::length(way);
    return length <= 0 || glm::dot(Object().Forward(), way / length) >= MeleeDirectionN;
}

void skill_MoverMissile::DetectEnemy() {
    if (onebool)
        return;
    TagDamage = TagDamage_B;
    bool hasHit = false;
    for (const Collider* collider : Physics::OverlapSphere(Object().Position(), Radius)) {
        if (!TargetCheck(collider->Object()))
            continue;
        hasHit = true;
        Explode(IsEndPos ? Object().Position() : collider->Object().Position());
    }
    if (hasHit && !RunThrough) {
        onebool = true;
        End();
    }
}

void skill_MoverMissile::Explode(const Vec3& where) {
    if (explosiveObject)
        Sp_Obj(explosiveObject).SetPosition(where);
}

void skill_MoverMissile::End() {
    if (RunThrough)
        return;
    if (SurvivalTime* lifetime = Object().Get<SurvivalTime>())
        lifetime->ReturnImmediately();
}

} // namespace Vyperon
