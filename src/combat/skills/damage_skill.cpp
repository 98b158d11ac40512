/*
 * Runs one reusable skill object from its first frame to its return, driven by OnFrame. The first
 * frame fixes the times; after the delay the object hits once what is in range and sends out its
 * follow-up skills, and a status skill also hits in repeated ticks. A bouncing skill then flies
 * from target to target and hits again at each arrival. No damage is taken here: player ids are
 * collected and sent through RUDP_GamePlay_SendMessage. ReGamePool ends the life, and OnDisabled
 * resets the state for the next one.
 */
#include "combat/skills/damage_skill.h"

#include "combat/channel/send_message.h"
#include "combat/skills/skill_adaptive.h"
#include "combat/skills/survival_time.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "match/snake/dudav_izave.h"
#include "match/snake/segment_components.h"
#include "match/world/snake_manager.h"

namespace Vyperon {
namespace {

// An object without a GSidentification gives null, which callers take as belonging to no snake.
DudavIzave* SnakeOn(const SceneObject& object) {
    const GSidentification* identification = object.Get<GSidentification>();
    return identification ? identification->gSnake.Get() : nullptr;
}

} // namespace

// The object is used again, so whatever one life changes must be reset here or set in the first
// frame of the next. If areFollowUpsOut_ stayed true, for example, the next life would send out no
// follow-ups.
void DamageSkill::OnDisabled() {
    FNumberN = ISInterruptSkills = AttackQuantityN = Bounce_Hurt = 0;
    areFollowUpsOut_ = Bounce_FightBool = hasSearched_ = isInitialised_ = false;
    IsImmuneOnce = isDelayPending_ = true;
    statusLifeTimeN_ = 0;
    Tweens::Kill(bounceTween_.Get());
    bounceTween_ = nullptr;
    Explosion_Target.clear();
    SkillBase::OnDisabled();
}

// The colliders around a point of this object's own space that lie within the allowed angle of its forward direction.
std::vector<SceneObject*> DamageSkill::Around(const Vec3& localCentre, float radius) const {
    std::vector<SceneObject*> found;
    const Vec3 forward = Object().Forward();
    for (Collider* collider : Physics::OverlapSphere(Object().TransformPoint(localCentre), radius)) {
        const Vec3 way = collider->Object().Position() - Object().Position();
        const float length = glm::length(way);
        // The limit is compared with a cosine: 0.5 keeps what lies within 60 degrees of forward, 0
        // the front half. The angle is taken from the object's own position, not from the sphere's
        // centre. A collider exactly there has no direction and is kept, which also avoids a
        // division by zero.
        if (length <= 0 || glm::dot(forward, way / length) >= MeleeDirectionN)
            found.push_back(&collider->Object());
    }
    return found;
}

void DamageSkill::OnFrame() {
    if (!IsInitialization_SkillBase)
        return;
    const double now = Time::Now();
    if (!isInitialised_) {
        // This frame only sets up, so even without a delay the first hit comes one frame later.
        isInitialised_ = true;
        delayTimeN_ = now + DelayTime;
        nextTick_ = now;
        // A skill without ticks counts as finished with them, so ReGamePool need not wait. A
        // lifetime of 3 with a period of 0.5 allows floor(6) + 1 = 7 ticks, the extra one being
        // the tick at the start.
        StatusEnd = !IsStatus;
        // Without a period there are no ticks.
        FNumber = StatusIntervalTime > 0 ? static_cast<int>(std::floor(StatusLifeTime / StatusIntervalTime)) + 1 : 0;
        if (IsUseAdaptive)
            Adapt();
        return;
    }
    if (IsStatus && now >= delayTimeN_)
        Tick();
    if (now >= delayTimeN_ && isDelayPending_) {
        isDelayPending_ = false;
        Play_Sound(SoundName);
        // From 2 upwards the skill is broken off: it makes no hit, sends out no follow-ups and
        // asks for its return.
        if (ISInterruptSkills < 2) {
            DetectEnemy();
            if (bounce) {
                if (Bounce_Quantity > 0 && !hasSearched_)
                    FindBounces();
                // Damage 200 with a percentage of 50 gives 200 + 100 = 300. TickDamage returns
                // this value while the skill bounces.
                Bounce_Hurt = Damage + static_cast<int>(std::nearbyint(Damage * DamagePercentage * 0.01));
            }
        } else {
            ReGamePool(false);
        }
    }
    // IsNow lets the follow-ups out before the delay is over. The steps above may already have
    // ended the life, so the initialised flag is read again.
    if ((now >= delayTimeN_ || IsNow) && !areFollowUpsOut_ && IsInitialization_SkillBase) {
        areFollowUpsOut_ = true;
        for (const Template* followUp : {&SkillOBJ, &SkillOBJ2, &SkillOBJ3, &SkillOBJ4, &SkillOBJ5})
            if (*followUp && ISInterruptSkills < 2)
                NewSkillOBJ(*followUp);
    }
    if (Bounce_FightBool)
        Fly();
    if (IsFollowOwner && Owner()) {
        // The owner's death ends the skill at once, even while ticks remain.
        if (const DudavIzave* owner = OwnerSnake(); owner && owner->IsDie())
            return ReGamePool(true);
        Object().SetPosition(Owner()->Position());
        if (IsFollowOwner_R)
            Object().SetEulerAngles(GetAlignRotation(Owner()->EulerAngles()));
    }
}

void DamageSkill::Adapt() {
    // The first radius is kept as the base for each later life. If the adapted value were fed back
    // in, a doubling would turn 3 into 6 and then into 12.
    if (!ReAdaptive_Radius)
        ReAdaptive_Radius = Radius;
    Skill_Adaptive* adapter = Object().Get<Skill_Adaptive>();
    if (!adapter)
        return Log::Error("需要自適應組件:{}", Object().Name());
    adapter->Play(Owner());
    if (IsAdaptive_Radius)
        Radius = adapter->Adaptive_Float(*ReAdaptive_Radius);
}

// Only the caster's own client reports what the ticks hit, and the first target of a life is spared.
void DamageSkill::Tick() {
    const DudavIzave* owner = OwnerSnake();
    if (!StatusEnd && Time::Now() >= nextTick_ && FNumberN < FNumber) {
        // Counted from the present time, not from the planned one: a late frame shifts the later
        // ticks, and one frame never makes two.
        nextTick_ = Time::Now() + StatusIntervalTime;
        ++FNumberN;
        std::vector<int> statuses, hits;
        // A snake with several colliders in range is listed once for each of them.
        for (SceneObject* other : Around(StatusColliderOffset, Radius)) {
            if (!TargetCheck(*other))
                continue;
            const DudavIzave* snake = SnakeOn(*other);
            const bool reports = snake && owner && owner->SendStatus == 1;
            if (IsUseStatuEffect && reports)
                statuses.push_back(snake->playerID);
            if (IsTriggerHurt) {
                // The first target uses up the immunity even if it is not reported: three
                // reportable targets in the first tick give two hits. Statuses are not spared.
                if (!IsImmuneOnce && reports)
                    hits.push_back(snake->playerID);
                IsImmuneOnce = false;
                if (IsShowLog)
                    Log::Debug("技能傷害加成:{}", TickDamage());
            }
        }
        // Empty lists need no check here, because the sender drops them.
        if (RUDP_GamePlay_SendMessage* sender = RUDP_GamePlay_SendMessage::Instance.Get(); sender && owner) {
            sender->Send_ApplayDamage(owner->playerID, Effect_Per_Damage2, AttackID2, hits);
            sender->Send_StatusEffects(owner->playerID, StatusEffectsIndex, statuses);
        }
    }
    // The lifetime adds up frame times from the end of the delay and stops the ticks even if some
    // of the allowed number are left.
    if (StatusLifeTime <= (statusLifeTimeN_ += Time::Delta()))
        StatusEnd = true;
}

// What a tick would take, for the log; the server decides what it really takes.
int DamageSkill::TickDamage() const {
    if (Bounce_FightBool)
        return Bounce_Hurt;
    // The value is a percentage on top of the damage: 25 with Damage 200 gives 125 * 0.01 * 200 =
    // 250.
    return Effect_Per_Damage2 != 0 ? static_cast<int>(std::nearbyint((Effect_Per_Damage2 + 100) * 0.01 * Damage))
                                   : Damage;
}

void DamageSkill::DetectEnemy() {
    // OnFrame follows the owner only after the hit, so the position is brought up to date here;
    // otherwise the search would use the place of the frame before.
    if (IsFollowOwner && Owner())
        Object().SetPosition(Owner()->Position());
    const DudavIzave* owner = OwnerSnake();
    const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    std::vector<int> hits;
    for (SceneObject* other : Around(OffsetPosition, Radius)) {
        // The count is cleared only in OnDisabled, so the limit holds for the whole life, and the
        // hits after a bounce share it with the first one.
        if (AttackQuantityN >= Attack_Quantity)
            break;
        if (IsShowLog)
            Log::Debug("先挑選進來的目標{}", other->Name());
        // FindBounces skips what is kept here, so the first leaps lead to other targets.
        if (TargetCheck(*other))
            Explosion_Target.emplace_back(other);
        const DudavIzave* snake = SnakeOn(*other);
        if (!snake)
            continue;
        if (!owner) {
            Log::Error("請設定擁有此物件的CharacterSystem");
            continue;
        }
        ++AttackQuantityN;
        // Only the client whose own snake owns the skill fills the list. Other clients that run
        // the same skill send nothing, so the server does not hear of a hit several times.
        if (TargetCheck(*other) && own && owner->playerID == own->playerID)
            hits.push_back(snake->playerID);
    }
    if (RUDP_GamePlay_SendMessage* sender = RUDP_GamePlay_SendMessage::Instance.Get(); sender && owner)
        sender->Send_ApplayDamage(owner->playerID, Effect_Per_Damage2, AttackID, hits);
}

// Leaps go to the farthest of the kept targets first.
void DamageSkill::FindBounces() {
    hasSearched_ = true;
    Log::Debug("彈跳-找尋附近的敵人");
    const std::vector<SceneObject*> around = Around(StatusColliderOffset, BounceRadius);
    if (around.size() < 2)
        return ReGamePool(false);
    if (IsShowLog)
        Log::Debug("彈跳-Length{}", around.size());
    std::vector<std::pair<float, SceneObject*>> found;
    for (SceneObject* other : around) {
        const bool wasHit = std::ranges::count(Explosion_Target, Handle<SceneObject>(other)) > 0;
        if (TargetCheck(*other) && !wasHit)
            found.emplace_back(glm::distance(other->Position(), Object().Position()), other);
    }
    // Nearest first, then cut to the limit: distances 9, 2 and 5 with a limit of 2 keep 2 and 5.
    // Fly counts down from the end and so begins with 5.
    std::ranges::stable_sort(found, {}, &std::pair<float, SceneObject*>::first);
    if (std::ssize(found) > Bounce_Quantity)
        found.resize(static_cast<std::size_t>(Bounce_Quantity));
    Bounce_Target.clear();
    for (const auto& [distance, other] : found)
        Bounce_Target.emplace_back(other);
    // Serves both as the number of leaps left and as the place of the current target, counted from
    // 1. With no target it is 0, and the next step is to ask for the return.
    Bounce_QuantityN = static_cast<int>(Bounce_Target.size());
    Bounce_FightBool = true;
}

void DamageSkill::Fly() {
    if (IsShowLog)
        Log::Debug("彈跳飛行開始");
    if (Bounce_QuantityN < 1)
        return ReGamePool(false);
    SceneObject* leg = Bounce_Target[static_cast<std::size_t>(Bounce_QuantityN - 1)].Get();
    // A target that is gone or switched off ends the flight; the remaining ones are not tried.
    if (!leg || !leg->IsActive())
        return ReGamePool(false);
    Object().LookAt(leg->Position());
    // The tween is made anew only when the target has moved. Doing so on each frame would restart
    // its easing again and again.
    if (!bounceTween_ || leg->Position() != lastTargetPlace_) {
        Tweens::Kill(bounceTween_.Get());
        bounceTween_ = Tweens::Move(Object(), leg->Position(), Bounce_Speed).SetEase(EaseType::OutSine);
        lastTargetPlace_ = leg->Position();
    }
    // Half the radius counts as arrival, so with a radius of 4 the hit comes within 2 of the
    // target, without waiting for the tween to finish. The next frame starts the next leap or ends
    // the flight.
    if (glm::distance(leg->Position(), Object().Position()) <= Radius * 0.5f) {
        if (ParticleSystem* effect = Object().Get<ParticleSystem>())
            effect->Restart();
        DetectEnemy();
        Tweens::Kill(bounceTween_.Get());
        bounceTween_ = nullptr;
        --Bounce_QuantityN;
    }
}

// An end asked for while ticks run waits for them, unless the owner has died.
void DamageSkill::ReGamePool(bool IsTrueDie) {
    // Stopped before the wait below, so the object does not drift on while its ticks run out.
    // After the last leap Fly asks again on each frame until the ticks are over.
    Tweens::Kill(bounceTween_.Get());
    bounceTween_ = nullptr;
    if (!StatusEnd && !IsTrueDie)
        return;
    if (IsReGamePool)
        return Object().SetActive(false);
    // An enabled SurvivalTime is given the return, so that EffectPool::Return is not called beside
    // it.
    if (SurvivalTime* lifetime = Object().Get<SurvivalTime>(); lifetime && lifetime->IsEnabled())
        lifetime->ReturnImmediately();
    else
        EffectPool::Return(Object());
}

void DamageSkill::NewSkillOBJ(const Template& followUp) {
    SceneObject* head = Owner();
    SceneObject& instance = EffectPool::Take(followUp, Object().Position(), Object().Rotation());
    // With IsSkillPos, or without an owner, the follow-up starts where this object is, otherwise
    // at the owner's head. It takes this object's rotation in both cases.
    instance.SetPosition(IsSkillPos || !head ? Object().Position() : head->Position());
    DataContinue(instance);
    if (IsParent && head)
        instance.SetParent(head);
}

} // namespace Vyperon
