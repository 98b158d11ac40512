#include "combat/skills/skill_punching.h"

#include "combat/skills/survival_time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "match/snake/dudav_izave.h"
#include "match/snake/segment_components.h"

namespace Vyperon {

void skillPunching::OnEnabled() {
    SkillBase::OnEnabled();
    lifeTime_ = Time::Now() + LifeTime;
    delayTime_ = Time::Now() + DelayTime;
    Speed_S = Random::Range(Speed * Speed_RandomValueN, Speed);
    Jump_S = Random::Range(Jump_NN * Jump_RandomValueN, Jump_NN);
    EndBool = isSetUp_ = isSkipped_ = isStartSpawned_ = hasReturned_ = false;
    roll_ = Roll::None;
    radius_ = Vec3(0);
    reach_ = 1;
    stopPoint_.reset();
    moves_.clear();
}

Character_Camp skillPunching::CampOf(const SceneObject& object) const {
    const GSidentification* identification = object.Get<GSidentification>();
    const DudavIzave* snake = identification ? identification->gSnake.Get() : object.Get<DudavIzave>();
    return snake ? snake->Have_Camp : Character_Camp::None;
}

void skillPunching::OnFrame() {
    if (!IsInitialization_SkillBase || !target || Time::Now() < delayTime_)
        return;
    if (!isSetUp_)
        SetUp();
    if (IsStart && !isSkipped_ && !isStartSpawned_) {
        isStartSpawned_ = true;
        SpawnEndObject();
    }
    if (Time::Now() >= lifeTime_ && !EndBool)
        OnEndBool();
    if (!EndBool)
        Object().SetPosition(target->Position());
}

// The way of the dash, along the mover's axes as they are at the start.
Vec3 skillPunching::Way() const {
    switch (roll_) {
    case Roll::Forward:
        return target->Forward();
    case Roll::Backward:
        return -target->Forward();
    case Roll::Right:
        return target->Right();
    case Roll::Left:
        return -target->Right();
    default:
        return Vec3(0);
    }
}

void skillPunching::SetUp() {
    isSetUp_ = true;
    if (IsIgnoreSceneOBJ && CampOf(*target) == Character_Camp::None) {
        isSkipped_ = true;
        return;
    }
    const Vec3 scale = target->LocalScale();
    if (const auto* box = target->Get<BoxCollider>())
        radius_ = box->size * 0.5f * scale;
    else if (const auto* sphere = target->Get<SphereCollider>())
        radius_ = Vec3(sphere->radius * scale.z);
    reach_ += std::min(std::max(std::abs(Speed_S) / 3, 1.0f), 2.0f);

    SceneObject& mover = *target;
    if (Speed_S != 0) {
        roll_ =
            IsRLDirection ? (Speed_S > 0 ? Roll::Right : Roll::Left) : (Speed_S >= 0 ? Roll::Forward : Roll::Backward);
        const Vec3 end = mover.Position() + Way() * std::abs(Speed_S);
        moves_.emplace_back(&Tweens::MoveAlong(mover, Tweens::Axis::X, end.x, LifeTime).SetEase(EaseType::Linear));
        moves_.emplace_back(&Tweens::MoveAlong(mover, Tweens::Axis::Z, end.z, LifeTime).SetEase(EaseType::Linear));
    }
    lifeTime_ = Time::Now() + LifeTime;
    if (HightUP && Jump_NN != 0)
        moves_.emplace_back(
            &Tweens::MoveAlong(mover, Tweens::Axis::Y, mover.Position().y + mover.Up().y * Jump_S, LifeTime)
                 .SetEase(EaseType::Linear));
}

// The rays start from the middle of the mover's body and reach a little beyond it.
void skillPunching::OnPhysicsStep() {
    if (!isSetUp_ || isSkipped_ || EndBool || !target)
        return;
    const Vec3 centre = target->Position();
    if (roll_ != Roll::None) {
        const float half = roll_ == Roll::Forward || roll_ == Roll::Backward ? radius_.z : radius_.x;
        if (const auto hit = Physics::Raycast(centre, Way(), half + reach_);
            hit && &hit->collider->Object() != target.Get())
            TriggerPicking(hit->collider->Object(), hit->point);
    }
    if (HightUP && Jump_NN != 0 && !EndBool)
        if (Physics::Raycast(centre + Vec3(0, radius_.y, 0), target->Up(), reach_))
            OnEndBool();
}

void skillPunching::TriggerPicking(const SceneObject& other, std::optional<Vec3> hitPoint) {
    const bool allowed = TargetCheck(other);
    const GSidentification* identification = other.Get<GSidentification>();
    const bool isSnake = identification && identification->gSnake;
    const bool isOwnSide = isSnake && CampOf(other) == CampOf(*target);
    const bool stops = isSnake ? (IgnoreIdenticalCamp ? allowed && !isOwnSide : allowed || isOwnSide) : allowed;
    if (!stops)
        return;
    if (hitPoint && roll_ != Roll::None) {
        const float half = roll_ == Roll::Forward || roll_ == Roll::Backward ? radius_.z : radius_.x;
        const float distance = glm::distance(target->Position(), *hitPoint);
        stopPoint_ = target->Position() + Way() * (distance - half);
    } else {
        stopPoint_ = target->Position();
    }
    OnEndBool();
}

void skillPunching::OnEndBool() {
    if (stopPoint_ && target)
        target->SetPosition(*stopPoint_);
    if (!isSkipped_ && !EndBool) {
        EndBool = true;
        for (const Handle<Tween>& move : moves_)
            Tweens::Kill(move.Get());
        moves_.clear();
        if (!IsStart)
            SpawnEndObject();
    }
    if (!std::exchange(hasReturned_, true))
        if (SurvivalTime* lifetime = Object().Get<SurvivalTime>())
            lifetime->ReturnImmediately();
}

void skillPunching::SpawnEndObject() {
    if (!EndObject)
        return;
    const SceneObject& from = IsSkillPos || !target ? Object() : *target;
    DataContinue(EffectPool::Take(EndObject, from.Position(), from.Rotation()));
}

} // namespace Vyperon
