// A status on a snake: an effect on its head for the status's duration, which may make the snake see-through or shake
// it now and then, and takes itself off the snake when it ends.
#pragma once

#include "combat/skills/skill_base.h"

namespace Vyperon {

class SurvivalTime;

class skill_StateControl final : public SkillBase {
public:
    // Seconds between two shakes; below 0, none.
    float PassTime = -1;
    bool Transparent = false;
    VY_FIELDS_WITH_BASE(SkillBase, PassTime, Transparent)

    Handle<DudavIzave> Snake;
    // Started since the last attachment.
    bool IsInitialization = false;

    // Attaches the status to the snake for that long; again, it starts its time anew.
    void Initialization(DudavIzave& snake, float seconds);
    void Initialization(DudavIzave& snake);
    // Ends the status now.
    void ForcedExitCalculation();

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    SurvivalTime* Lifetime() const;

    double nextShake_ = 0;
    bool hasExited_ = false;
};

} // namespace Vyperon
