/*
 * Animates small visual effects over successive frames, each component writing to a transform, a
 * line or a material. The timers hold a moment to compare with Time::Now(), except the one in
 * EnergyAssets, which adds up elapsed seconds. The components work alone but for one link:
 * collected energy hands its collector to the ExpressionFollow on the burst it takes from the
 * pool, so that the burst moves along. Pooled energy can be used again, so its state is put back
 * on disabling and not just in OnStart.
 */
#include "render/small_effects.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "match/snake/dudav_izave.h"
#include "match/world/snake_manager.h"

namespace Vyperon {

namespace {

constexpr float kFollowSeconds = 1, kTurnSeconds = 0.25f, kLeastMove = 1.5f;
constexpr float kLineRise = 0.363f;
constexpr float kDegreesASecond = 100;
constexpr float kEnergyFlightSeconds = 0.15f, kEnergyBurstAt = 0.1f, kEnergyEndAt = 1;
constexpr Color kEngineYellow{1, 235.0f / 255, 4.0f / 255, 1};

} // namespace

// SetAutoKill(false) keeps both tweens after they finish, so that OnFrame can still give them a
// new end value. Without a target at this point no tween is made, and a target set later is not
// followed.
void DoFollow::OnStart() {
    if (!target)
        return;
    targetLastPos = target->Position();
    Tween& move = Tweens::Move(Object(), targetLastPos, kFollowSeconds);
    move.SetEase(EaseType::OutSine).SetAutoKill(false).SetTimeScale(Speed);
    tween = move;
    targetLastRot = target->EulerAngles();
    Tween& turn = Tweens::Rotate(Object(), targetLastRot, kTurnSeconds);
    turn.SetEase(EaseType::OutSine).SetAutoKill(false);
    tween2 = turn;
}

void DoFollow::OnFrame() {
    // Clearing the two handles is what ends the following, since both blocks below test them.
    if (IsKill) {
        IsKill = false;
        Tweens::Kill(tween.Get(), true);
        Tweens::Kill(tween2.Get(), true);
        tween = tween2 = nullptr;
    }
    if (!target)
        return;
    // The distance is taken from the last accepted position, not from the last frame, so slow
    // moves add up: at 0.5 units a frame in a straight line, the third frame reaches 1.5 and moves
    // the end value.
    if (tween && glm::distance(target->Position(), targetLastPos) >= kLeastMove) {
        targetLastPos = target->Position();
        tween->ChangeEndValue(targetLastPos);
    }
    if (tween2 && target->EulerAngles() != targetLastRot) {
        targetLastRot = target->EulerAngles();
        tween2->ChangeEndValue(targetLastRot);
    }
}

void LineRendererFollow::OnEnabled() {
    ShowTimeN = Time::Now() + ShowTime;
    if (LineRenderer)
        LineRenderer->SetEnabled(true);
}

void LineRendererFollow::OnFrame() {
    // Only the line is hidden when its time is up; the object itself goes on following
    // FollowTarget.
    if (Time::Now() >= ShowTimeN && LineRenderer)
        LineRenderer->SetEnabled(false);
    if (!StartTarget || !FollowTarget)
        return;
    Object().SetPosition(FollowTarget->Position());
    if (LineRenderer) {
        const Vec3 rise(0, kLineRise, 0);
        LineRenderer->points = {StartTarget->Position() + rise, FollowTarget->Position() + rise};
    }
}

void ExpressionFollow::OnFrame() {
    if (target)
        Object().SetPosition(target->Position());
}

void UI_setFeeReboot::Play() {
    WColor = kWhite;
    // With white at 1 in each channel, the end colour is about (4, 3.84, 2.03), well above 1.
    // Twenty runs of one second take 20 seconds, which the default EndTime of 21 covers.
    Tweens::To(this, WColor, (kWhite + kEngineYellow) * 2, 1).SetEase(Curve2).SetLoops(20, LoopType::Restart);
    IsPlay = true;
    EndTimeN = Time::Now() + EndTime;
}

void UI_setFeeReboot::OnLateFrame() {
    if (!IsPlay)
        return;
    if (const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get())
        for (const std::shared_ptr<Material>& material : own->matList)
            if (material)
                material->SetColor("_Color", WColor);
    // Tested after the write, so the frame that ends the flash still passes its colour on.
    if (Time::Now() >= EndTimeN)
        IsPlay = false;
}

void UI_Flow::SetFireColor(const Color& color) const {
    if (Material)
        Material->SetColor("_FireColor", color);
}

void UI_Flow::OnStart() {
    stage = 0;
    TimeN = Time::Now() + WhitPlayTime;
    SetFireColor(kBlack);
}

// Two stages take turns: stage 0 lasts WhitPlayTime and ends by starting the rise, stage 1 lasts
// ClosedTime and ends by starting the fall. With all three settings at 1, the rise starts after 1
// second, the fall after 2, and the next rise after 3.
void UI_Flow::OnFrame() {
    const double now = Time::Now();
    if (stage == 0 && now >= TimeN) {
        TimeN = now + ClosedTime;
        stage = 1;
        WhiteColor = kBlack;
        IsWhite = true;
    } else if (stage == 1 && now >= TimeN) {
        stage = 0;
        BlackColor = ReColor;
        TimeN = now + WhitPlayTime;
        IsBlack = true;
    }

    const float step = Time::Delta() * BlackSpeed;
    if (IsBlack) {
        BlackColor = {BlackColor.r - step, BlackColor.g - step, BlackColor.b - step, BlackColor.a};
        SetFireColor(BlackColor);
        // Red alone decides when the fall is over. From a red of 0.5 at speed 1 that is half a
        // second, and exact black then replaces whatever the last step left.
        if (BlackColor.r <= 0) {
            IsBlack = false;
            SetFireColor(kBlack);
        }
    }
    if (IsWhite) {
        WhiteColor = {WhiteColor.r + step, WhiteColor.g + step, WhiteColor.b + step, BlackColor.a};
        SetFireColor(WhiteColor);
        if (WhiteColor.r >= 1) {
            IsWhite = false;
            SetFireColor(ReColor);
        }
    }
}

void UI_ForcedController::OnFrame() {
    if (IsClose_specialUITex)
        return;
    for (ImageWidget* image : Object().GetAllInChildren<ImageWidget>(Inactive::Include)) {
        if (image->Object().Name() != "specialUITex")
            continue;
        image->Object().SetActive(false);
        // The loop goes on after a hit, so one pass hides every match; until a pass finds one, the
        // whole subtree is searched each frame.
        IsClose_specialUITex = true;
    }
}

void Rotate::OnStart() {
    angle = Object().EulerAngles();
}

void Rotate::OnFrame() {
    // The angle is kept here and not read back from the object, so a turn made elsewhere is
    // overwritten. One round takes 3.6 seconds.
    angle.y += Time::Delta() * kDegreesASecond;
    Object().SetEulerAngles(angle);
}

void EnergyAssets::OnStart() {
    if (Collider)
        Collider->SetEnabled(true);
    if (MovingObject)
        MovingObject->SetActive(true);
    if (Trail)
        Trail->SetActive(false);
}

void EnergyAssets::OnDisabled() {
    if (MovingObject) {
        MovingObject->SetLocalPosition(Vec3(0));
        MovingObject->SetActive(true);
    }
    if (Collider)
        Collider->SetEnabled(true);
    stage = Waiting;
}

// Starts the flight towards where the collector is now. The collider stays off until the object is
// disabled or started again, and the clock restarts at 0.
void EnergyAssets::GetEnergy(SceneObject& collector) {
    Target = &collector;
    if (MovingObject)
        Tweens::Move(*MovingObject, collector.Position(), kEnergyFlightSeconds).SetEase(EaseType::Linear);
    EndTimeN = 0;
    if (Collider)
        Collider->SetEnabled(false);
    stage = Flying;
}

void EnergyAssets::OnFrame() {
    if (stage != Flying && stage != Bursting)
        return;
    EndTimeN += Time::Delta();
    // Both marks count from the collection. The linear flight takes 0.15 seconds, so the moving
    // object is hidden at 0.1, about two thirds of the way.
    if (stage == Flying && EndTimeN >= kEnergyBurstAt) {
        stage = Bursting;
        if (MovingObject)
            MovingObject->SetActive(false);
        if (DisappearFX && Target) {
            SceneObject& burst = EffectPool::Take(DisappearFX, Target->Position(), Target->Rotation());
            if (auto* follower = burst.Get<ExpressionFollow>())
                follower->target = Target;
        }
    } else if (stage == Bursting && EndTimeN >= kEnergyEndAt) {
        // Set before the return, so that a reset to Waiting by OnDisabled during it is not
        // overwritten.
        stage = Done;
        EffectPool::Return(Object());
    }
}

void EnergyGeneration::OnFrame() {
    // The list only grows, so its size counts all placements, including energy already collected.
    // An EnergyMax of 0 or less places nothing.
    if (!EnergyObj || Time::Now() < SpawningTimeN || static_cast<int>(EnergyList.size()) >= EnergyMax)
        return;
    SpawningTimeN = Time::Now() + Random::Range(SpawningTime.x, SpawningTime.y);
    const Vec3 place(Random::Range(MinX, MaxX), 0, Random::Range(MinY, MaxY));
    EnergyList.push_back(&EffectPool::Take(EnergyObj, place, Object().Rotation()));
}

} // namespace Vyperon
