// Scales a skill effect to its caster: it records the sizes that the effect was made with, and on each use multiplies
// them by the caster's size over the size that they were made for. Skill objects scale their reach with it too.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

class Skill_Adaptive final : public Component {
public:
    // Each entry weighs the proportion by its SizePoportion.
    struct AdaptiveTransformSize {
        Handle<SceneObject> Transform;
        float SizePoportion = 1;
        VY_FIELDS(Transform, SizePoportion)
        Vec3 BaseValue_v3{1};
    };
    struct AdaptiveSize {
        Handle<::Vyperon::ParticleSystem> ParticleSystem;
        float SizePoportion = 1;
        VY_FIELDS(ParticleSystem, SizePoportion)
        RandomRange BaseValue_v2;
    };

    // The caster's size that the effect was made for, and the one now.
    float BaseSize = 1, SetSize = 1;
    std::vector<AdaptiveTransformSize> AdaptiveTransformSizes;
    std::vector<AdaptiveSize> AdaptiveSizes;
    VY_FIELDS(BaseSize, SetSize, AdaptiveTransformSizes, AdaptiveSizes)

    float proportion = 1;
    bool IsInitialization = false;

    // Takes the size of the caster's head; nothing without one.
    void Play(const SceneObject* owner);
    void Play();
    float Adaptive_Float(float value) const { return proportion * value; }
    Vec3 Adaptive_Vector3(const Vec3& value) const { return proportion * value; }

    void OnEnabled() override;

private:
    void Record();
};

} // namespace Vyperon
