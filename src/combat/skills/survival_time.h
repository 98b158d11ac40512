// The lifetime of a pooled skill or effect object: it goes back to the effect pool when its time is up.
#pragma once

#include "engine/scene/template.h"

namespace Vyperon {

class SurvivalTime final : public Component {
public:
    float Survival_Time = 0;
    // Only deactivates the object at the end, instead of returning it to the pool.
    bool IsReGamePool = false;
    // Off, the object waits for its kind to end it.
    bool IsTimeing = true;
    // Spawned where the object ends.
    Template End_Obj;
    VY_FIELDS(Survival_Time, IsReGamePool, IsTimeing, End_Obj)

    float Survival_TimeN = 0;
    // The end has been carried out for this life.
    bool IsRePool = false;

    // Ends the object now, at most once a life.
    void ReturnImmediately();

    void OnStart() override;
    void OnEnabled() override { Survival_TimeN = 0, IsRePool = false; }
    void OnFrame() override;
};

} // namespace Vyperon
