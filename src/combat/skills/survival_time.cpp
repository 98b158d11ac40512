/*
 * Counts an object's time up each frame and, at the limit or on request, retires it and spawns its
 * end object in the same place.
 */
#include "combat/skills/survival_time.h"

#include "combat/skills/skill_punching.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"

namespace Vyperon {

// A dash ends itself.
void SurvivalTime::OnStart() {
    if (Object().Get<skillPunching>())
        IsTimeing = false;
}

void SurvivalTime::ReturnImmediately() {
    if (IsRePool)
        return;
    // Set first, because disabling the object can call back into here, as skill_StateControl does.
    IsRePool = true;
    // Read before the object is detached and given back.
    const Vec3 position = Object().Position();
    const Quat rotation = Object().Rotation();
    if (IsReGamePool) {
        Object().SetActive(false);
    } else if (Object().IsActive()) {
        Object().SetParent(nullptr);
        EffectPool::Return(Object());
    }
    if (End_Obj)
        EffectPool::Take(End_Obj, position, rotation);
}

void SurvivalTime::OnFrame() {
    if (IsTimeing && Survival_Time <= (Survival_TimeN += Time::Delta()))
        ReturnImmediately();
}

} // namespace Vyperon
