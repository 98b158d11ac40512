#include "combat/skills/skill_adaptive.h"

namespace Vyperon {

void Skill_Adaptive::OnEnabled() {
    if (!IsInitialization)
        Record();
}

void Skill_Adaptive::Record() {
    IsInitialization = true;
    for (AdaptiveTransformSize& entry : AdaptiveTransformSizes)
        if (entry.Transform)
            entry.BaseValue_v3 = entry.Transform->LocalScale();
    for (AdaptiveSize& entry : AdaptiveSizes)
        if (entry.ParticleSystem)
            entry.BaseValue_v2 = entry.ParticleSystem->startSize;
}

void Skill_Adaptive::Play(const SceneObject* owner) {
    if (!owner)
        return;
    SetSize = owner->LocalScale().x;
    Play();
}

void Skill_Adaptive::Play() {
    if (!IsInitialization)
        Record();
    proportion = BaseSize != 0 ? SetSize / BaseSize : 1;
    for (const AdaptiveTransformSize& entry : AdaptiveTransformSizes)
        if (entry.Transform)
            entry.Transform->SetLocalScale(entry.BaseValue_v3 * (proportion * entry.SizePoportion));
    for (const AdaptiveSize& entry : AdaptiveSizes) {
        if (!entry.ParticleSystem)
            continue;
        const float k = proportion * entry.SizePoportion;
        entry.ParticleSystem->Stop();
        entry.ParticleSystem->Clear();
        entry.ParticleSystem->startSize = RandomRange(entry.BaseValue_v2.min * k, entry.BaseValue_v2.max * k);
        entry.ParticleSystem->Play();
    }
}

} // namespace Vyperon
