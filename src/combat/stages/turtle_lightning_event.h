// Punishes a snake that stays in one place: when it has not left a circle around where it stopped for a while, it is
// warned three times and then struck on the head by a lightning skill object, which reports the hit like any skill.
#pragma once

#include "engine/scene/template.h"

namespace Vyperon {

class DudavIzave;

class TurtleLightningEvent final : public Component {
public:
    Template SkillObj;
    // Placed on the ground at the first warning.
    Template PromptObj;
    float OutRange = 10;
    float MaximumResidenceTime = 30;
    VY_FIELDS(SkillObj, PromptObj, OutRange, MaximumResidenceTime)

    Handle<DudavIzave> Target;
    double MaximumResidenceTimeN = 0;
    Vec3 StopPoint{0};
    float NowDistance = 0;
    int EventStage = 0;

    void SetTarget(DudavIzave* target);
    // Starts the watch again from where the target's head is. Nothing without a target that has segments.
    void ReEvent();
    // The lightning, at the target's head, owned by the target itself.
    void UseSkillObj();

    void OnStart() override { ReEvent(); }
    void OnFrame() override;

private:
    // The warnings, as seconds before the strike; the last stage strikes.
    static constexpr float kStageLeads[] = {20, 10, 5, 3, 2, 1, 0};

    void Warn(int stage);
    void ReturnPrompt();

    Handle<SceneObject> _PromptObj;
};

} // namespace Vyperon
