// Scales a skill effect to its caster: it records the sizes that the effect was made with, and on each use multiplies
// them by the caster's size over the size that they were made for. Skill objects scale their reach with it too.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

class Skill_Adaptive final : public Component {
public:
    // Each entry weighs the proportion by its SizePoportion.
    struct AdaptivBoxColliderSize {
        Handle<::Vyperon::BoxCollider> BoxCollider;
        float SizePoportion = 1;
        VY_FIELDS(BoxCollider, SizePoportion)
        Vec3 BaseValue_v3{1}, BaseCenter_v3{0};
    };
    struct AdaptiveTransformSize {
        Handle<SceneObject> Transform;
        float SizePoportion = 1;
        VY_FIELDS(Transform, SizePoportion)
        Vec3 BaseValue_v3{1};
    };
    // The start speed of a particle system.
    struct AdaptiveSpeed {
        Handle<::Vyperon::ParticleSystem> ParticleSystem;
        float SizePoportion = 1;
        VY_FIELDS(ParticleSystem, SizePoportion)
        RandomRange BaseValue_v2;
    };
    // The start size of a particle system.
    struct AdaptiveSize {
        Handle<::Vyperon::ParticleSystem> ParticleSystem;
        float SizePoportion = 1;
        VY_FIELDS(ParticleSystem, SizePoportion)
        RandomRange BaseValue_v2;
    };
    // How long a particle system runs: EndTime weighed by SizePoportion, or EndTime itself for a weight of 0.
    struct AdaptiveEndTime {
        Handle<::Vyperon::ParticleSystem> ParticleSystem;
        float SizePoportion = 1;
        VY_FIELDS(ParticleSystem, SizePoportion)
        float BaseValue = 0;
    };
    // The size of the shape that a particle system emits from. It plays at half its scaled size.
    struct AdaptiveShape {
        Handle<::Vyperon::ParticleSystem> ParticleSystem;
        float SizePoportion = 1;
        VY_FIELDS(ParticleSystem, SizePoportion)
        float BaseValue = 0;
    };

    // The caster's size that the effect was made for, and the one now.
    float BaseSize = 1, SetSize = 1;
    // The particle duration that a play applies.
    float EndTime = 0;
    std::vector<AdaptivBoxColliderSize> AdaptiveBoxColliderSizes;
    std::vector<AdaptiveTransformSize> AdaptiveTransformSizes;
    std::vector<AdaptiveSpeed> AdaptiveSpeeds;
    std::vector<AdaptiveSize> AdaptiveSizes;
    std::vector<AdaptiveEndTime> AdaptiveEndTimes;
    std::vector<AdaptiveShape> AdaptiveShapes;
    VY_FIELDS(BaseSize, SetSize, EndTime, AdaptiveBoxColliderSizes, AdaptiveTransformSizes, AdaptiveSpeeds,
              AdaptiveSizes, AdaptiveEndTimes, AdaptiveShapes)

    float proportion = 1;
    bool IsInitialization = false;

    // Takes the size of the caster's head; nothing without one.
    void Play(const SceneObject* owner);
    void SetPlay(float setSize, float endTime);
    // Every play starts from the recorded sizes, so plays for casters of different sizes do not add up.
    void Play();
    // The particle sizes and shapes as they were made, without the proportion.
    void ReValue();
    float Adaptive_Float(float value) const { return proportion * value; }
    Vec3 Adaptive_Vector3(const Vec3& value) const { return proportion * value; }

    void OnEnabled() override;

private:
    void Record();
};

} // namespace Vyperon
