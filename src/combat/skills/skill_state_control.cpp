#include "combat/skills/skill_state_control.h"

#include "combat/skills/survival_time.h"
#include "engine/scene/time.h"
#include "match/snake/dudav_izave.h"

namespace Vyperon {

void skill_StateControl::Initialization(DudavIzave& snake, float seconds) {
    Initialization(snake);
    if (SurvivalTime* lifetime = Lifetime())
        lifetime->Survival_Time = seconds;
}

void skill_StateControl::Initialization(DudavIzave& snake) {
    Snake = &snake;
    if (SurvivalTime* lifetime = Lifetime())
        lifetime->Survival_TimeN = 0;
    IsInitialization = false;
    Object().SetLocalScale(snake.Object().LocalScale());
}

void skill_StateControl::OnEnabled() {
    SkillBase::OnEnabled();
    hasExited_ = false;
}

// The shake is a steady rhythm from the attachment on, the first one a whole period after it.
void skill_StateControl::OnFrame() {
    if (!Snake)
        return;
    if (!IsInitialization) {
        IsInitialization = true;
        nextShake_ = Time::Now() + PassTime;
        if (Transparent)
            Snake->OnTransparent();
    }
    if (PassTime >= 0 && Time::Now() >= nextShake_) {
        nextShake_ = Time::Now() + std::max(PassTime, Time::kPhysicsStepSeconds);
        Snake->PassMove();
    }
}

void skill_StateControl::ForcedExitCalculation() {
    if (hasExited_)
        return;
    hasExited_ = true;
    // Taking the status off its snake moves and disables it, which comes back here: by then it has no snake.
    if (DudavIzave* snake = std::exchange(Snake, nullptr).Get()) {
        if (Transparent)
            snake->OffTransparent();
        snake->CharacterSkillStatus_Remove(Object());
    }
    if (SurvivalTime* lifetime = Lifetime())
        lifetime->ReturnImmediately();
}

void skill_StateControl::OnDisabled() {
    if (Snake && !hasExited_)
        ForcedExitCalculation();
    Reset();
}

SurvivalTime* skill_StateControl::Lifetime() const {
    return Object().Get<SurvivalTime>();
}

} // namespace Vyperon
