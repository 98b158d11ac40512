/*
 * Moves a snake as a chain of parts, each tweened toward the part ahead, while the head turns
 * toward a moving point and runs along its own forward axis. A part's StartChasing creates
 * long-lived tweens and OnFrame keeps giving them new end values, so a chase must be started
 * before it can be steered. The head also probes for collisions and tells its manager, which
 * passes the death on to the parts. The manager grows the body, refreshes the trail and, two
 * seconds after a death, hands segments and snake back to the pool. Snake_Resurrection places the
 * parts again and restarts the chase.
 */
#include "devtools/prototype/prototype_snake.h"

#include "devtools/prototype/prototype_game.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace Vyperon {

namespace {

constexpr float kChaseSeconds = 1, kTurnSeconds = 0.25f;
constexpr float kHeadLead = 1.25f;
constexpr float kModelScale = 0.3f;
constexpr float kHopSeconds = 0.3f, kRollSeconds = 0.25f, kSinkDelaySeconds = 1, kSinkSeconds = 1;
constexpr float kSecondsBeforeReturn = 2;
constexpr float kHeadBehindPoint = 2, kNeckBehindHead = 0.323f, kTailBehindHead = 0.646f;
constexpr Vec3 kTrailOnHead{0, 0.03f, 0.31f};

// Empties the handle as well, so the checks in OnFrame stop steering a tween that has ended.
void KillTween(Handle<Tween>& tween) {
    Tweens::Kill(tween.Get());
    tween = nullptr;
}

} // namespace

void SnakeFollow::OnStart() {
    if (Object().Name() == "head")
        IsHead = true;
}

void SnakeFollow::OnEnabled() {
    StartChasing();
}

void SnakeFollow::OnDisabled() {
    // StartChasing and OnFrame do nothing while IsKill is set, so a part that died can chase again
    // only after it has been disabled once.
    IsKill = false;
}

void SnakeFollow::SetTarget(SceneObject* newTarget) {
    target = newTarget;
    StartChasing();
}

// A target at practically the same place gives no direction to look in, so the part then keeps its
// present angles.
Vec3 SnakeFollow::LookAngles(const Vec3& point) const {
    const Vec3 way = point - Object().Position();
    return glm::length(way) > 1e-4f ? Math::EulerAngles(Math::LookRotation(way)) : Object().EulerAngles();
}

void SnakeFollow::StartChasing() {
    if (IsKill || !target)
        return;
    // The tweens are kept after they complete, since OnFrame goes on changing their end values.
    // Any earlier tween is killed first, or two would pull the same part to different places.
    if (IsLockPos) {
        KillTween(tween);
        tween = Tweens::Move(Object(), target->Position(), kChaseSeconds)
                    .SetEase(Ease)
                    .SetAutoKill(false)
                    .SetTimeScale(Speed);
        targetLastPosList.push_back(target->Position());
    }
    if (IsLockRot) {
        KillTween(tween2);
        if (IsLookAtMode) {
            tween2 = Tweens::Rotate(Object(), LookAngles(target->Position()), kTurnSeconds)
                         .SetEase(EaseType::OutSine)
                         .SetAutoKill(false);
        } else {
            targetLastRot = target->EulerAngles();
            tween2 = Tweens::Rotate(Object(), targetLastRot, kTurnSeconds)
                         .SetEase(EaseType::OutSine)
                         .SetAutoKill(false)
                         .SetTimeScale(RotSpeed);
        }
    }
    if (IsLockRot2) {
        KillTween(tween3);
        tween3 = Tweens::To(this, Z, 0.0f, RotZSpeed).SetEase(EaseType::OutSine).SetAutoKill(false);
    }
}

void SnakeFollow::OnFrame() {
    if (IsKill)
        return;
    // IsStop only halts the steering: tweens already running still go to their last end value, and
    // the head's collision probe below carries on.
    if (!IsStop && target) {
        if (tween) {
            if (IsHead) {
                // The end value lies 1.25 units ahead of the head and moves with it each frame, so
                // the head never arrives. It runs straight along its forward axis, and only the
                // rotation tween bends its way toward the target.
                tween->SetTimeScale(Speed).ChangeEndValue(Object().TransformPoint({0, 0, kHeadLead}));
            } else if (Time::Now() >= ReTargetTimeN) {
                // Other parts aim again only once per ReTargetTime, by default ten times a second,
                // at the place where the part ahead is at that moment.
                ReTargetTimeN = Time::Now() + ReTargetTime;
                tween->SetTimeScale(Speed).ChangeEndValue(target->Position());
            }
        }
        // With IsAutoStopLock set, the turn gets a new end value only when the target's own angles
        // have changed; without it, on every frame.
        if (tween2 && (target->EulerAngles() != targetLastRot || !IsAutoStopLock)) {
            targetLastRot = target->EulerAngles();
            tween2->SetTimeScale(RotSpeed).ChangeEndValue(IsLookAtMode ? LookAngles(target->Position())
                                                                       : targetLastRot);
        }
        // The roll is copied from SourceTarget, which AddBody sets to the head. It is eased
        // through Z and put on RotTarget alone, so it doesn't disturb the chase rotation of the
        // part itself.
        if (tween3 && SourceTarget && SourceTarget->LocalEulerAngles().z != targetLastRotZ) {
            targetLastRotZ = SourceTarget->LocalEulerAngles().z;
            tween3->SetTimeScale(RotZSpeed).ChangeEndValue(targetLastRotZ);
        }
        if (RotTarget)
            RotTarget->SetLocalEulerAngles({0, 0, Z});
    }
    if (IsHead && Time::Now() >= InspectionTimeN) {
        InspectionTimeN = Time::Now() + InspectionTime;
        Inspect();
    }
}

void SnakeFollow::Inspect() {
    if (!SnakeCharacterManager || SnakeCharacterManager->IsDeath)
        return;
    // The mask holds the single bit of layer 13, so other layers are not touched. The first deadly
    // contact ends the search, because the snake must die once only.
    for (Collider* collider :
         Physics::OverlapSphere(Object().Position(), SensingRange, 1u << kPrototypeCharactersLayer)) {
        SceneObject& touched = collider->Object();
        auto* part = touched.GetInParents<SnakeFollow>();
        if (!part) {
            if (auto* obstacle = touched.GetInParents<InteractiveEvent>()) {
                SnakeCharacterManager->Snake_Death();
                obstacle->PlayHit();
                return;
            }
            continue;
        }
        // Parts with the same ID are the snake's own, and killed parts are harmless, so neither
        // ends the run. The head dies on any living part of another snake, not just on its head.
        const auto* other = part->SnakeCharacterManager.Get();
        if (!other || other->ID == SnakeCharacterManager->ID || part->IsKill)
            continue;
        // The snake that runs into the other is the one that dies. If the other is the player's,
        // the game offers the expression and plays its effects for the kill.
        const bool byPlayer = other->IsPlayer;
        Handle<JVyper::GameManager> game = SnakeCharacterManager->GameManager;
        SceneObject& ownHead = Object();
        SnakeCharacterManager->Snake_Death();
        if (byPlayer && game) {
            game->Player_OpenExpression(true);
            game->FX_OtherDeath();
            game->FX_LockLine(&ownHead);
        }
        return;
    }
}

void SnakeFollow::Snake_Death() {
    IsKill = true;
    KillTween(tween);
    KillTween(tween2);
    KillTween(tween3);
    if (!RotTarget)
        return;
    SceneObject& model = *RotTarget;
    // The resting place is read before the hop starts, as all the moves are measured from it. A
    // model at height 0 rises to 1, lands at 0 after 0.3 seconds, waits until second 1 and is down
    // at -1 by second 2, just when the manager may return the snake.
    const Vec3 place = model.Position();
    Tweens::Path(model, {place + kUp, place}, kHopSeconds, {.smooth = false}).SetEase(EaseType::OutSine);
    Tweens::LocalRotate(model, {0, 0, 90}, kRollSeconds).SetEase(EaseType::OutSine);
    Tweens::MoveAlong(model, Tweens::Axis::Y, place.y - 1, kSinkSeconds).SetDelay(kSinkDelaySeconds);
}

// A holder that already has a child is left alone, so a segment reused from the pool doesn't get a
// second model.
void SnakeCharacterManager::PlaceModel(const Template& model, SceneObject& under) {
    if (!model || under.ChildCount() > 0)
        return;
    SceneObject& copy = Instantiate(model, &under);
    copy.SetLocalPosition({});
    copy.SetLocalRotation({});
    copy.SetLocalScale(Vec3(kModelScale));
}

void SnakeCharacterManager::OnCreated() {
    const auto modelPlace = [](SnakeFollow& part) -> SceneObject& {
        return part.RotTarget ? *part.RotTarget : part.Object();
    };
    if (head)
        PlaceModel(P_head, modelPlace(*head));
    if (neck)
        PlaceModel(P_neck, modelPlace(*neck));
    if (tail)
        PlaceModel(P_tail, modelPlace(*tail));
}

void SnakeCharacterManager::AddBody() {
    if (!body || !neck || !tail || !head)
        return;
    // The last part is looked up before the new one joins the list, or the segment would chase
    // itself. After two calls the order is head, neck, first segment, second segment, tail.
    SceneObject& ahead = Node_AllBody.empty() ? neck->Object() : Node_AllBody.back()->Object();
    SceneObject& segment = EffectPool::Take(body->Object(), ahead.Position(), ahead.Rotation(), &Object());
    auto* part = segment.Get<SnakeFollow>();
    Node_AllBody.push_back(part);
    part->SnakeCharacterManager = this;
    part->SourceTarget = &head->Object();
    part->SetTarget(&ahead);
    tail->SetTarget(&segment);
    if (part->RotTarget) {
        // A pooled segment may still have its model rolled over and sunk from an earlier death.
        part->RotTarget->SetLocalPosition({});
        part->RotTarget->SetLocalRotation({});
        PlaceModel(P_body, *part->RotTarget);
    }
}

void SnakeCharacterManager::Mode_Manual() {
    Mode = 1;
    if (!head)
        return;
    head->SetTarget(MovingPoint.Get());
    head->SetEnabled(true);
    Direction = head->Object().Forward();
}

void SnakeCharacterManager::SetMovingPoint(const Vec3& point, const Vec3& direction) {
    Direction = direction;
    if (MovingPoint)
        MovingPoint->SetPosition(point);
}

std::vector<Vec3> SnakeCharacterManager::TrailPoints() const {
    std::vector<Vec3> points;
    if (!head || !neck || !tail)
        return points;
    points.push_back(tail->Object().Position());
    for (auto segment = Node_AllBody.rbegin(); segment != Node_AllBody.rend(); ++segment)
        if (*segment)
            points.push_back((*segment)->Object().Position());
    points.push_back(neck->Object().Position());
    points.push_back(head->Object().Position());
    return points;
}

void SnakeCharacterManager::OnFrame() {
    if (IsDeath) {
        // Clearing the list makes this run once per death, since an empty list fails the test.
        // Segments go back one by one because each was taken from the pool by itself.
        if (Time::Now() >= DeathReTimeN && !Node_AllBody.empty()) {
            for (Handle<SnakeFollow>& segment : Node_AllBody)
                if (segment)
                    EffectPool::Return(segment->Object());
            Node_AllBody.clear();
            EffectPool::Return(Object());
        }
        return;
    }
    if (IsAddBody) {
        for (int i = 0; i < 3; ++i)
            AddBody();
        IsAddBody = false;
    }
    if (trail && head) {
        trail->Object().SetPosition(head->Object().Position());
        if (Time::Now() >= TrailUpTimeN) {
            TrailUpTimeN = Time::Now() + TrailUpTime;
            trail->points = TrailPoints();
        }
    }
    // With the stick released, the point stays two units from the camera along the last Direction,
    // read in the camera's own axes, so the snake keeps going that way.
    if (Mode == 1 && !IsControlIng && Camera && MovingPoint)
        MovingPoint->SetPosition(Camera->Object().TransformPoint(Direction * 2.0f));
}

void SnakeCharacterManager::Snake_Death() {
    if (head)
        KillTween(head->tween);
    for (Handle<SnakeFollow>& segment : Node_AllBody)
        if (segment)
            segment->Snake_Death();
    for (SnakeFollow* part : {head.Get(), neck.Get(), tail.Get()}) {
        if (!part)
            continue;
        // Enabling a part can start a new chase through OnEnabled, so its death comes after and
        // kills those tweens.
        part->SetEnabled(true);
        part->Snake_Death();
    }
    if (trail) {
        trail->points.clear();
        trail->SetEnabled(false);
    }
    if (DeathEffects) {
        // Each segment has an even chance of an effect, while head, neck and tail always get one:
        // ten segments give about eight in all.
        for (Handle<SnakeFollow>& segment : Node_AllBody)
            if (segment && Random::Value() < 0.5f)
                EffectPool::Take(DeathEffects, segment->Object().Position());
        for (SnakeFollow* part : {head.Get(), tail.Get(), neck.Get()})
            if (part)
                EffectPool::Take(DeathEffects, part->Object().Position());
    }
    if (DeathEffects2 && head)
        EffectPool::Take(DeathEffects2, head->Object().Position());
    if (IsPlayer && GameManager)
        GameManager->FX_PlayerDeath();
    DeathReTimeN = Time::Now() + kSecondsBeforeReturn;
    IsDeath = true;
    // Cleared only after the player's effect above has tested it. It must be set again before
    // Snake_Resurrection for the camera and manual steering to follow this snake.
    IsPlayer = false;
}

void SnakeCharacterManager::Snake_Resurrection(const Vec3& point, const Vec3& eulerAngles) {
    if (!head || !neck || !tail || !MovingPoint)
        return;
    Direction = kForward;
    // Switching the parts off clears their IsKill, and switching them on below starts the chase
    // from the new places, so all positions are set in between.
    for (SnakeFollow* part : {head.Get(), neck.Get(), tail.Get()})
        part->Object().SetActive(false);
    MovingPoint->SetPosition(point);
    MovingPoint->SetEulerAngles(eulerAngles);
    if (IsPlayer && Camera)
        Camera->Object().SetPosition(point);
    SceneObject& headObject = head->Object();
    // With an unrotated, unscaled point at z = 10, the head lands at 8, the neck at 7.677 and the
    // tail at 7.354.
    headObject.SetPosition(MovingPoint->TransformPoint({0, 0, -kHeadBehindPoint}));
    headObject.SetEulerAngles({});
    neck->Object().SetEulerAngles({});
    neck->Object().SetPosition(headObject.TransformPoint({0, 0, -kNeckBehindHead}));
    tail->Object().SetEulerAngles({});
    tail->Object().SetPosition(headObject.TransformPoint({0, 0, -kTailBehindHead}));
    if (trail) {
        trail->Object().SetEulerAngles({});
        trail->Object().SetPosition(headObject.TransformPoint(kTrailOnHead));
    }
    for (SnakeFollow* part : {head.Get(), neck.Get(), tail.Get()}) {
        if (part->RotTarget) {
            part->RotTarget->SetLocalPosition({});
            part->RotTarget->SetLocalRotation({});
        }
        part->Object().SetActive(true);
    }
    if (trail)
        trail->SetEnabled(true);
    IsDeath = false;
    // The segment appears at the neck's position, so the neck must already be in place.
    AddBody();
    if (IsPlayer)
        Mode_Manual();
}

} // namespace Vyperon
