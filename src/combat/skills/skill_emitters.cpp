/*
 * Three kinds of skill object that spawn others from pools and pass their owner on to them.
 * Nothing happens in a frame until the owner is set; then the two emitters count their delay and
 * fire at intervals, while the missile launches in its first owned frame and afterwards steers,
 * tests for hits and runs its burst timer. Enabling resets the state of a life, and disabling cuts
 * off what could reach into the next one: waiting volley entries or a running tween. Values that
 * grow with the caster are computed from stored originals, so reuse does not compound them.
 */
#include "combat/skills/skill_emitters.h"

#include "combat/skills/skill_adaptive.h"
#include "combat/skills/survival_time.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace Vyperon {
namespace {

constexpr double kHomingSeconds = 0.1;
// The flight time after the missile has found a target by itself; an inherited target is
// approached with Speed instead.
constexpr float kLockedFlightSeconds = 1;

} // namespace

const skill_PointTransmitter_n::ArrowRainData* skill_PointTransmitter_n::NowArrowRainData() const {
    // The shared counter is wrapped by this rain's own list length, so lists of different sizes
    // can share it: at 7, a list of 3 gives entry 1.
    return ArrowRainDatas.empty() ? nullptr : &ArrowRainDatas[ArrowRainN % ArrowRainDatas.size()];
}

void skill_PointTransmitter_n::OnEnabled() {
    SkillBase::OnEnabled();
    TimeN = NextFireTime = 0;
    FiresN = 0;
    FireEnd = false;
}

void skill_PointTransmitter_n::OnDisabled() {
    // emission_One compares the number it was started with, so a wait begun in this life fails the
    // test even if the object is already active again.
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
    // The next time is set from the clock at the moment of firing, so a late frame shifts the
    // following volleys rather than causing a burst to catch up.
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
    // FiresN moves on only when there is a limit. A limit of 2 ends the firing right after the
    // second volley, but the object keeps moving.
    if (FiresNumber > 0 && ++FiresN >= FiresNumber)
        FireEnd = true;
}

void skill_PointTransmitter_n::Volley(const Vec3& position, const Vec3& rotation) {
    for (const Skill& skill : Skills)
        if (skill.Obj)
            StartRoutine(emission_One(skill, position + skill.Pot, rotation + skill.Rot, life_));
}

// The entry and offsets are taken by value because the routine can wait long after the loop in
// Volley has moved on.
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
            // Added before the child is looked at, so an entry without a skill object still holds
            // an empty part.
            SkillAim_Data& part = aim.OtherData.emplace_back();
            if (!child)
                continue;
            part.LoadData(AimData(child));
            part.AngleOffset += skill.Rot.y;
            part.ToPot += Vec2(skill.Pot.x, skill.Pot.z);
            // The child's movement is the last of its parts and knows nothing of the entry's turn,
            // so its end point is turned here. A move of (0, 5) in x and z with a turn of 0 gives
            // an angle of 90 degrees and stays (0, 5); with a turn of 90 the angle is 0 and it
            // becomes (5, 0).
            if (child->SkillMoveMod == ::Vyperon::SkillMoveMod::Tween && !part.OtherData.empty()) {
                const Vec2 way(child->MoveToPosition.x, child->MoveToPosition.z);
                const float turn = -glm::radians(skill.Rot.y) + (glm::half_pi<float>() - std::atan2(way.x, way.y));
                part.OtherData.back().ToPot = Vec2(std::cos(turn), std::sin(turn)) * glm::length(way);
            }
        }
    }
    return Move_Skill_Aim_Data(std::move(aim));
}

void skill_PointTransmitter::OnStart() {
    if (Object().Parent()) {
        IsChild = true;
        ReTraT = Object().LocalPosition();
        ReTraR = Object().LocalEulerAngles();
    }
}

// A move left over from the last use is dropped, not completed, so that a pooled emitter never jumps at its next use.
void skill_PointTransmitter::OnEnabled() {
    Tweens::Kill(move_.Get());
    move_ = nullptr;
    IsAdaptiveComplete = EffectObjNow_onebool = Onebool = IsOnePlay_Onebool = IsTweenPlay = false;
    FiresNumberN = 0;
    DelayTimeN = 0;
    if (IsChild) {
        Object().SetLocalPosition(ReTraT);
        Object().SetLocalEulerAngles(ReTraR);
    }
    // Enabling leaves the emitter idle until an owner is handed over again, so a reused one does
    // not fire for its last owner.
    IsInitialization_SkillBase = false;
}

void skill_PointTransmitter::OnDisabled() {
    Tweens::Kill(move_.Get());
    move_ = nullptr;
    SkillBase::OnDisabled();
}

void skill_PointTransmitter::OnFrame() {
    if (!IsInitialization_SkillBase)
        return;
    if (IsUseAdaptive && !std::exchange(IsAdaptiveComplete, true))
        Adapt();
    DelayTimeN += Time::Delta();
    if (DelayTime <= DelayTimeN) {
        if (IsArrowRain)
            ArrowRainMode();
        else
            GeneralMode();
        // The end point is converted once, when the move starts, so it stays fixed in the world
        // while the emitter travels towards it.
        if (IsMove && !std::exchange(IsTweenPlay, true))
            move_ =
                Tweens::Move(Object(), Object().TransformPoint(MovePosition), MoveLifeTime).SetEase(EaseType::Linear);
    }
    // Outside the delay test, so this effect appears in the first owned frame even when the shots
    // are still waiting.
    if (EffectObjNow && !std::exchange(EffectObjNow_onebool, true))
        SpawnEffect();
}

void skill_PointTransmitter::Adapt() {
    // Saved at the first adaptation only. A rate made as 0.5 is adapted from 0.5 in a later life
    // too, not from the previous result.
    if (!ReSpawnrate)
        ReSpawnrate = Spawnrate, ReMovePosition = MovePosition, ReMoveLifeTime = MoveLifeTime;
    Skill_Adaptive* adapter = Object().Get<Skill_Adaptive>();
    if (!adapter)
        return Log::Error("需要自適應組件:{}", Object().Name());
    adapter->Play(Owner());
    if (IsSpawnrate)
        Spawnrate = adapter->Adaptive_Float(*ReSpawnrate);
    if (IsMovePosition)
        MovePosition = adapter->Adaptive_Vector3(*ReMovePosition);
    if (IsMoveLifeTime)
        MoveLifeTime = adapter->Adaptive_Float(*ReMoveLifeTime);
}

// The opening shot is not counted: with IsOnePlay and a FiresNumber of 3, four shots leave. The
// interval clock restarts from 0 after a counted shot and stops once the number is reached.
void skill_PointTransmitter::GeneralMode() {
    if (IsOnePlay && !std::exchange(IsOnePlay_Onebool, true))
        emission();
    if (FiresNumberN >= FiresNumber || (SpawnrateN += Time::Delta()) < Spawnrate)
        return;
    emission();
    SpawnrateN = 0;
    ++FiresNumberN;
}

// Shot n takes entry n of the list; shots that the list has no entry for are not fired.
void skill_PointTransmitter::ArrowRainMode() {
    const auto entry = [this]() -> const ArrowRainData* {
        return FiresNumberN < std::ssize(ArrowRainDatas) ? &ArrowRainDatas[static_cast<std::size_t>(FiresNumberN)]
                                                         : nullptr;
    };
    // The opening shot uses entry 0 without using it up, so the first counted shot falls at the
    // same place once that entry's NextTime has run.
    if (IsOnePlay && !std::exchange(IsOnePlay_Onebool, true))
        if (const ArrowRainData* first = entry())
            emission(first->Pos);
    const ArrowRainData* next = entry();
    // The test for a missing entry must stand before the read of its NextTime. A FiresNumber of 5
    // with a list of 3 stops after the third counted shot.
    if (FiresNumberN >= FiresNumber || !next || (SpawnrateN += Time::Delta()) < next->NextTime)
        return;
    emission(next->Pos);
    SpawnrateN = 0;
    ++FiresNumberN;
}

void skill_PointTransmitter::emission(const Vec3& position) {
    if (!Skill)
        return;
    SceneObject& self = Object();
    SceneObject& shot = EffectPool::Take(Skill, self.Position(), self.Rotation());
    shot.SetPosition(self.TransformPoint(StartingPosition + position));
    shot.SetRotation(self.Rotation());
    // The list offset moves the start but not the point faced, so shots from different offsets
    // converge on TargetPosition. A start of (2, 0, 0) with the default target looks towards (0,
    // 0, 1), not straight ahead.
    shot.LookAt(self.TransformPoint(TargetPosition));
    // Comes after placing and turning, since the shot may act from here on.
    DataContinue(shot);
    if (EffectObj && !EffectObjNow && !std::exchange(Onebool, true))
        SpawnEffect();
}

void skill_PointTransmitter::SpawnEffect() {
    if (!EffectObj)
        return;
    SceneObject& effect = EffectPool::Take(EffectObj, Object().Position());
    effect.SetLocalRotation(Object().LocalRotation());
}

// Each shot as its object shows itself, turned the way that the shot leaves.
SkillAim_Data skill_PointTransmitter::ToAimData() const {
    const SkillBase* shot = Skill ? Skill->Get<SkillBase>() : nullptr;
    if (!IsMove)
        return AimData(shot);
    const auto turned = [&](const Vec3& from) {
        SkillAim_Data part = AimData(shot);
        // Turns a direction in x and z into a yaw: (0, 1) gives 90 - 90 = 0, and (1, 0) gives 0 -
        // 90, which adds 90 degrees.
        part.AngleOffset -= glm::degrees(std::atan2(from.z, from.x)) - 90;
        return part;
    };
    SkillAim_Data aim;
    if (IsOnePlay)
        aim.OtherData.push_back(turned(StartingPosition));
    // The distance the emitter covers between two shots. A move of 4 in 2 seconds at a rate of 0.5
    // gives steps of 1, so shot 3 is drawn 3 along. Without a move time the shots share
    // StartingPosition, which also avoids a division by zero.
    const Vec3 step = MoveLifeTime != 0 ? MovePosition * Spawnrate / MoveLifeTime : Vec3(0);
    for (int i = 1; i <= FiresNumber; ++i)
        aim.OtherData.push_back(turned(step * static_cast<float>(i) + StartingPosition));
    return aim;
}

void skill_MoverMissile::OnEnabled() {
    SkillBase::OnEnabled();
    isLaunched_ = onebool = IsOpenObjectReplace = false;
    target = nullptr;
    lockTime_ = Time::Now() + DurationLock;
    updateTime_ = Time::Now() + kHomingSeconds;
    explosionTimeN_ = detectionTimeN_ = 0;
    Twaypoints.clear();
    // Converted before Launch adds RotateZeroOffset, so that extra turn does not swing the path.
    if (IsPath)
        for (const Vec3& point : waypoints)
            Twaypoints.push_back(Object().TransformPoint(point));
    // A missile that flies through never ends itself, in this life or any later one.
    if (RunThrough)
        IsNewGamePool = false;
    if (IsUseTriggerObj) {
        if (!trigger_)
            if (Collider* volume = Object().Get<Collider>(); volume && volume->isTrigger)
                trigger_ = volume;
        // Off until Launch, so that contacts start with the flight.
        SwitchTrigger(false);
    }
}

// The flight stops where it is: a missile back in its pool never finishes an old flight at its next launch.
void skill_MoverMissile::OnDisabled() {
    Tweens::Kill(tween.Get());
    tween = nullptr;
    SkillBase::OnDisabled();
}

void skill_MoverMissile::SwitchTrigger(bool on) {
    if (trigger_)
        trigger_->SetEnabled(on);
}

void skill_MoverMissile::OnFrame() {
    if (!IsInitialization_SkillBase)
        return;
    if (!isLaunched_)
        Launch();
    if (Seeker && !IsPath)
        Home();
    // At most one test runs in a frame, and the surplus is dropped: with 0.01 seconds between
    // tests and frames of about 0.017, there is one test a frame.
    if ((detectionTimeN_ += Time::Delta()) >= DetectionTime) {
        detectionTimeN_ = 0;
        if (IsUseTriggerObj) {
            // So that what it touches enters anew.
            SwitchTrigger(false);
            SwitchTrigger(true);
        } else {
            DetectEnemy();
        }
    }
    // A hit in the same frame comes first and sets onebool, which rules out a second burst. With
    // RunThrough the timer still bursts once; the missile then flies on but no longer hits.
    if (IsExplosionTime && !onebool && (explosionTimeN_ += Time::Delta()) >= ExplosionTime) {
        onebool = true;
        Explode(Object().Position());
        Replace(Object().Position());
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
    // Spares Home its search, so steering starts with Speed as the flight time once DurationLock
    // is over.
    if (IsInheritTarget && !IsPath)
        target = DesignationTarget;
    SceneObject& self = Object();
    self.SetLocalEulerAngles(self.LocalEulerAngles() + RotateZeroOffset);
    if (IsUseTriggerObj)
        SwitchTrigger(true);

    // At launch this is what puts the replacement down, after the turn above so that it shares the
    // missile's rotation. Its flag then keeps the call in End from adding another.
    KillTween();
    Tween* flight = nullptr;
    if (IsPath) {
        flight =
            &Tweens::Path(self, Twaypoints, Speed, {.smooth = true, .faceForward = true}).SetEase(EaseType::Linear);
    } else if (MoveMode == EMoveMode::Arc) {
        // With a height of 2 and a distance of 10 the curve passes (0, 2, 5), is back at launch
        // height at (0, 0, 10), and dips to (0, -2, 12).
        flight = &Tweens::Path(self,
                               {self.TransformPoint({0, HeightUP, Movedistance * 0.5f}),
                                self.TransformPoint({0, 0, Movedistance}),
                                self.TransformPoint({0, -HeightUP, Movedistance * 1.2f})},
                               Speed, {.smooth = true, .faceForward = true});
    } else {
        flight = &Tweens::Move(self, self.Position() + self.Forward() * Movedistance, Speed);
        if (MoveMode == EMoveMode::Linear)
            flight->SetEase(EaseType::Linear);
        if (Seeker)
            flight->SetAutoKill(false);
    }
    tween = flight;
    flightSeconds_ = Speed;
}

void skill_MoverMissile::KillTween() {
    Tweens::Kill(tween.Get(), true);
    tween = nullptr;
    if (ObjectReplace && !std::exchange(IsOpenObjectReplace, true))
        EffectPool::Take(ObjectReplace, Object().Position()).SetLocalRotation(Object().LocalRotation());
}

// Locks on to the first allowed target ahead, then turns the flight towards it a few times a second.
void skill_MoverMissile::Home() {
    const double now = Time::Now();
    if (now <= lockTime_ || now < updateTime_)
        return;
    updateTime_ = now + kHomingSeconds;
    if (!target) {
        // TargetCheck is given no rule, so the one for locking on is put in place first; the hit
        // tests put theirs in before they check.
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
    // The target is kept while inactive, and the last flight runs on to where it was last seen. A
    // search starts again only when the handle is empty.
    if (!target->IsActive())
        return;
    Object().LookAt(target->Position());
    SteerTo(flightSeconds_);
}

// From where the missile is, to where the target is now.
void skill_MoverMissile::SteerTo(float seconds) {
    // The full time is given anew at each correction, so the missile slows as it closes in: from
    // 10 metres with 1 second it covers about 1 metre in the first 0.1 seconds, then about 0.9.
    flightSeconds_ = seconds;
    Tweens::Kill(tween.Get());
    tween = Tweens::Move(Object(), target->Position(), seconds).SetEase(EaseType::Linear).SetAutoKill(false);
}

bool skill_MoverMissile::IsAhead(const SceneObject& other) const {
    const Vec3 way = other.Position() - Object().Position();
    const float length = glm::length(way);
    // Compares the cosine of the angle off the nose: -1 accepts a full circle, 0 the front half,
    // 0.5 up to 60 degrees. A target at the same point has no direction to divide out and is
    // accepted.
    return length <= 0 || glm::dot(Object().Forward(), way / length) >= MeleeDirectionN;
}

// Every allowed target of one test gets its explosion, also after the first has ended the missile's hits.
void skill_MoverMissile::DetectEnemy() {
    // Tested once per call and not per collider. A missile that flies through leaves it unset, so
    // a target still in range is hit again at the next test.
    if (onebool)
        return;
    TagDamage = TagDamage_B;
    for (const Collider* collider : Physics::OverlapSphere(Object().Position(), Radius))
        if (TargetCheck(collider->Object()))
            Hit(collider->Object());
}

void skill_MoverMissile::OnTriggerEnter(Collider& other) {
    // Contacts arrive one by one, so here the first allowed one shuts out those after it, unless
    // the missile flies through.
    if (!IsInitialization_SkillBase || onebool)
        return;
    TagDamage = TagDamage_B;
    if (!TargetCheck(other.Object()))
        return;
    Log::Debug("取得攻擊對象{}", other.Object().Name());
    Hit(other.Object());
}

void skill_MoverMissile::Hit(const SceneObject& other) {
    if (!RunThrough)
        onebool = true;
    // Read before End, which may stop the missile and put it away.
    const Vec3 where = IsEndPos ? Object().Position() : other.Position();
    Explode(where);
    Replace(where);
    End();
}

void skill_MoverMissile::Explode(const Vec3& where) {
    // Sp_Obj takes points of the missile's own space, so the world position is set on the result.
    // The explosion has the missile's owner by then.
    if (explosiveObject)
        Sp_Obj(explosiveObject).SetPosition(where);
}

void skill_MoverMissile::Replace(const Vec3& where) {
    // Straight from the pool, so unlike the explosion it is given no owner.
    if (ObjectReplace)
        EffectPool::Take(ObjectReplace, where, IsRotateZero ? Quat(1, 0, 0, 0) : Object().Rotation());
}

void skill_MoverMissile::End() {
    if (RunThrough || !IsNewGamePool)
        return;
    if (IsReGamePool) {
        // The flight has to stop here because the object is only deactivated. On the other way
        // out, a missile without a SurvivalTime stays where it is, with onebool keeping it from
        // further hits.
        KillTween();
        Object().SetActive(false);
    } else if (SurvivalTime* lifetime = Object().Get<SurvivalTime>()) {
        lifetime->ReturnImmediately();
    }
}

} // namespace Vyperon
