/*
 * Runs a dash from spawn to end. Enabling resets the state, and the first frame after
 * initialization and delay fixes the axes and starts the tweens that move the target. From then on
 * frames keep this object on the mover and sweep for contacts, while physics steps cast rays ahead
 * and above. Obstacles found by the sweep, the trigger or the forward ray go through
 * TriggerPicking; these, a hit overhead and the end of the time all finish in OnEndBool. Its flags
 * let the end be carried out once, however many of these report in.
 */
#include "combat/skills/skill_punching.h"

#include "combat/skills/survival_time.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "match/snake/dudav_izave.h"
#include "match/snake/segment_components.h"

namespace Vyperon {
namespace {

// Half the size of a shape's bounds along each world axis.
Vec3 HalfBounds(const Volume& volume) {
    // The columns of the matrix are the shape's own axes in world space. A box with half sizes 1,
    // 1, 2 turned a quarter about Y gives 2, 1, 1.
    const glm::mat3 turn = glm::mat3_cast(volume.rotation);
    switch (volume.kind) {
    case Volume::Kind::Box:
        return glm::abs(turn[0]) * volume.halfExtents.x + glm::abs(turn[1]) * volume.halfExtents.y +
               glm::abs(turn[2]) * volume.halfExtents.z;
    case Volume::Kind::Capsule:
        // Here halfExtents.y is the half length without the round caps, so the radius is added on
        // each axis: upright, 0.5 with a radius of 0.3 gives 0.3, 0.8, 0.3.
        return glm::abs(turn[1]) * volume.halfExtents.y + Vec3(volume.radius);
    default:
        return Vec3(volume.radius);
    }
}

} // namespace

// The object is reused, so whatever a former dash left behind has to be reset here. The frame and
// trigger handlers then hold off until IsInitialization_SkillBase is true again.
void skillPunching::OnEnabled() {
    SkillBase::OnEnabled();
    lifeTime_ = Time::Now() + LifeTime;
    delayTime_ = Time::Now() + DelayTime;
    nextSweep_ = 0;
    // A Speed of 10 with a ratio of 0.8 draws from 8 to 10.
    Speed_S = Random::Range(Speed * Speed_RandomValueN, Speed);
    Jump_S = Random::Range(Jump_NN * Jump_RandomValueN, Jump_NN);
    EndBool = IsColliderPoint = isSetUp_ = isSkipped_ = isStartSpawned_ = hasReturned_ = false;
    IsInitialization_SkillBase = false;
    roll_ = Roll::None;
    ColliderPoint = radius_ = Vec3(0);
    // SetUp adds to this value, so it must start from 1 each time.
    reach_ = 1;
    body_ = nullptr;
    moves_.clear();
    curve_ = nullptr;
}

Character_Camp skillPunching::CampOf(const SceneObject& object) const {
    const GSidentification* identification = object.Get<GSidentification>();
    // A segment leads to its snake through its identification; other objects are asked for a snake
    // directly. Without a snake the answer is Character_Camp_0, which SetUp treats as no side.
    const DudavIzave* snake = identification ? identification->gSnake.Get() : object.Get<DudavIzave>();
    return snake ? snake->Have_Camp : Character_Camp::Character_Camp_0;
}

void skillPunching::OnFrame() {
    if (!IsInitialization_SkillBase || !target || Time::Now() < delayTime_)
        return;
    if (!isSetUp_)
        SetUp();
    // Comes after SetUp, which decides whether the dash is skipped; a skipped one spawns nothing.
    if (IsStart && !isSkipped_ && !isStartSpawned_) {
        isStartSpawned_ = true;
        SpawnEndObject();
    }
    if (!isSkipped_ && IsLookPoint)
        LookAtPoint();
    if (Time::Now() >= lifeTime_ && !EndBool)
        OnEndBool();
    // Done before the sweep, which is centred on this object. After the end the object stays where
    // it was last put.
    if (!EndBool)
        Object().SetPosition(target->Position());
    if (IsCollCollisionRadius && Time::Now() >= nextSweep_ && !hasReturned_)
        Sweep();
}

void skillPunching::LookAtPoint() {
    // The point is taken at the mover's own height, so the mover turns sideways without tilting.
    if (const SceneObject* point = LookPointOBJ.Get())
        target->LookAt({point->Position().x, target->Position().y, point->Position().z});
}

// The mover's own colliders are in the sphere too; the stop rule decides whether they count.
void skillPunching::Sweep() {
    nextSweep_ = Time::Now() + CollCollisionRadiusTime;
    const SceneObject& self = Object();
    for (const Collider* collider : Physics::OverlapSphere(self.Position(), CollCollisionRadius)) {
        const Vec3 way = collider->Object().Position() - self.Position();
        const float length = glm::length(way);
        // A collider exactly at the centre has no direction and passes, which also avoids a
        // division by zero. A limit of 0 keeps the front half, -1 every direction.
        if (length > 0 && glm::dot(self.Forward(), way / length) < MeleeDirectionN)
            continue;
        TriggerPicking(collider->Object(), std::nullopt);
        // A contact may have ended the dash and given this object back, so the remaining colliders
        // are dropped.
        if (hasReturned_)
            return;
    }
}

void skillPunching::OnTriggerEnter(Collider& other) {
    if (IsInitialization_SkillBase && target && !hasReturned_)
        TriggerPicking(other.Object(), std::nullopt);
}

// The way of the dash, along the mover's axes as they were at the start.
Vec3 skillPunching::Way() const {
    switch (roll_) {
    case Roll::Forward:
        return forward_;
    case Roll::Backward:
        return -forward_;
    case Roll::Right:
        return right_;
    case Roll::Left:
        return -right_;
    default:
        return Vec3(0);
    }
}

std::optional<Vec3> skillPunching::BodyCentre() const {
    // Without an enabled body there is no centre, and the physics step casts no rays.
    if (const Collider* body = body_.Get(); body && body->IsEnabled())
        return body->WorldVolume().centre;
    return std::nullopt;
}

void skillPunching::SetUp() {
    isSetUp_ = true;
    SceneObject& mover = *target;
    // A skipped dash starts no tweens and casts no rays, but it still gives its object back when
    // its time is up or a contact stops it.
    if (IsIgnoreSceneOBJ && CampOf(mover) == Character_Camp::Character_Camp_0) {
        isSkipped_ = true;
        return;
    }
    if (Collider* capsule = mover.Get<CapsuleCollider>())
        body_ = capsule;
    else if (Collider* box = mover.Get<BoxCollider>())
        body_ = box;
    else
        body_ = mover.Get<SphereCollider>();
    // The added part is held between 1 and 2, so the reach ends between 2 and 3: a distance of 4.5
    // gives 1 + 1.5 = 2.5.
    reach_ += std::min(std::max(std::abs(Speed_S) / 3, 1.0f), 2.0f);
    if (const auto* box = dynamic_cast<const BoxCollider*>(body_.Get()))
        radius_ = box->size * 0.5f * glm::abs(mover.LocalScale());
    else if (body_)
        radius_ = HalfBounds(body_->WorldVolume());

    // Kept so that the turn toward the look point can be undone once the axes have been read.
    const Quat facing = mover.LocalRotation();
    if (LookPointOBJ)
        LookAtPoint();
    forward_ = mover.Forward(), right_ = mover.Right(), up_ = mover.Up();
    if (Speed_S != 0 && !IsCustomCurve) {
        roll_ =
            IsRLDirection ? (Speed_S > 0 ? Roll::Right : Roll::Left) : (Speed_S >= 0 ? Roll::Forward : Roll::Backward);
        // Way already carries the sign, hence the absolute distance: at z 10, facing +Z, a Speed_S
        // of -6 ends at z 4. Only X and Z are tweened, which leaves Y free for the rise.
        const Vec3 end = mover.Position() + Way() * std::abs(Speed_S);
        moves_.emplace_back(&Tweens::MoveAlong(mover, Tweens::Axis::X, end.x, LifeTime).SetEase(EaseType::Linear));
        moves_.emplace_back(&Tweens::MoveAlong(mover, Tweens::Axis::Z, end.z, LifeTime).SetEase(EaseType::Linear));
    }
    // Toward the point, but keeping its own facing.
    if (LookPointOBJ && !IsLookPoint)
        mover.SetLocalRotation(facing);
    // Counted anew from here, so that the delay takes nothing from the dash and the time matches
    // the tweens.
    lifeTime_ = Time::Now() + LifeTime;
    if (HightUP && Jump_NN != 0 && !IsCustomCurve)
        moves_.emplace_back(&Tweens::MoveAlong(mover, Tweens::Axis::Y, mover.Position().y + up_.y * Jump_S, LifeTime)
                                 .SetEase(EaseType::Linear));
    if (IsCustomCurve && !CustomCurve.empty()) {
        std::vector<Vec3> points;
        // Turned into world points once, before the mover moves; later turns of the mover do not
        // bend the curve.
        for (const Vec3& point : CustomCurve)
            points.push_back(mover.TransformPoint(point));
        curve_ = Tweens::Path(mover, std::move(points), LifeTime, {.smooth = true});
    }
}

// The ray of the way starts in the middle of the mover's body and reaches a little beyond it; the ray up starts at
// its top.
void skillPunching::OnPhysicsStep() {
    if (!isSetUp_ || isSkipped_ || EndBool || !target)
        return;
    const std::optional<Vec3> centre = BodyCentre();
    if (!centre)
        return;
    if (roll_ != Roll::None && !IsCustomCurve) {
        const float half = roll_ == Roll::Forward || roll_ == Roll::Backward ? radius_.z : radius_.x;
        // The ray is as long as the half size plus the reach: 0.5 and 2.5 look 3 metres ahead of
        // the centre. A hit on the mover itself is ignored.
        if (const auto hit = Physics::Raycast(*centre, Way(), half + reach_);
            hit && &hit->collider->Object() != target.Get()) {
            Log::Debug("進行碰撞塞選:{}碰到東西了:{}", static_cast<int>(roll_) + 1, hit->collider->Object().Name());
            TriggerPicking(hit->collider->Object(), hit->point);
        }
    }
    // The forward ray may just have ended the dash, hence the second look at EndBool. Anything
    // found overhead ends it without TargetCheck, and the mover stays where it is.
    if (HightUP && Jump_NN != 0 && !EndBool)
        if (Physics::Raycast(*centre + up_ * radius_.y, up_, reach_)) {
            Log::Debug("位移技能-高度碰撞");
            OnEndBool();
        }
}

void skillPunching::TriggerPicking(const SceneObject& other, std::optional<Vec3> hitPoint) {
    if (!target)
        return;
    const bool allowed = TargetCheck(other);
    const GSidentification* identification = other.Get<GSidentification>();
    const bool isSnake = identification && identification->gSnake;
    const bool isOwnSide = isSnake && CampOf(other) == CampOf(*target);
    // With IgnoreIdenticalCamp a snake must pass TargetCheck and be of another side. Without it, a
    // snake of the same side stops the dash even if TargetCheck refuses it. Other objects depend
    // on TargetCheck alone.
    const bool stops = isSnake ? (IgnoreIdenticalCamp ? allowed && !isOwnSide : allowed || isOwnSide) : allowed;
    if (!stops)
        return;
    ColliderPoint = target->Position();
    if (hitPoint && roll_ != Roll::None) {
        const float half = roll_ == Roll::Forward || roll_ == Roll::Backward ? radius_.z : radius_.x;
        // A hit 3 metres from the mover with a half size of 0.5 puts the mover 2.5 metres along
        // the way, its surface touching the obstacle.
        ColliderPoint += Way() * (glm::distance(target->Position(), *hitPoint) - half);
    }
    IsColliderPoint = true;
    Log::Debug("1技能衝鋒-中途觸碰");
    OnEndBool();
}

// A curve ends at its last point; a line stops where the mover is.
void skillPunching::OnEndBool() {
    // The mover is placed before the end object is spawned, which may take its position from the
    // mover.
    if (IsColliderPoint && target)
        target->SetPosition(ColliderPoint);
    if (!isSkipped_ && !EndBool) {
        EndBool = true;
        Tweens::Kill(curve_.Get(), true);
        curve_ = nullptr;
        for (const Handle<Tween>& move : moves_)
            Tweens::Kill(move.Get());
        moves_.clear();
        if (!IsStart)
            SpawnEndObject();
    }
    // Guarded apart from EndBool, which a skipped dash never sets. The flag is set before the
    // return, so a call that comes back here meanwhile does nothing.
    if (!std::exchange(hasReturned_, true))
        if (SurvivalTime* lifetime = Object().Get<SurvivalTime>())
            lifetime->ReturnImmediately();
}

void skillPunching::SpawnEndObject() {
    if (!EndObject)
        return;
    // Falls back to this object when the mover is gone.
    const SceneObject& from = IsSkillPos || !target ? Object() : *target;
    DataContinue(EffectPool::Take(EndObject, from.Position(), from.Rotation()));
}

} // namespace Vyperon
