/*
 * Rescales colliders, transforms and particle systems from a snapshot of their original values.
 * Record takes the snapshot once, on the first enable or the first play, before anything is
 * changed. The other plays set SetSize, and SetPlay also EndTime, then hand over to Play(), which
 * derives the proportion and writes the weighted snapshot into the targets; durations come from
 * EndTime instead. ReValue puts part of the snapshot back.
 */
#include "combat/skills/skill_adaptive.h"

namespace Vyperon {
namespace {

// Stops the system and clears what it shows, changes it, and plays it again.
template <class Change>
void Replay(ParticleSystem& system, Change change) {
    // A system named in several lists is restarted once for each of them. Each change sets one
    // property only, so the earlier ones stay in force.
    system.Stop();
    system.Clear();
    change(system);
    system.Play();
}

} // namespace

void Skill_Adaptive::OnEnabled() {
    if (!IsInitialization)
        Record();
}

void Skill_Adaptive::Record() {
    IsInitialization = true;
    for (AdaptivBoxColliderSize& entry : AdaptiveBoxColliderSizes)
        if (entry.BoxCollider)
            entry.BaseValue_v3 = entry.BoxCollider->size, entry.BaseCenter_v3 = entry.BoxCollider->center;
    for (AdaptiveTransformSize& entry : AdaptiveTransformSizes)
        if (entry.Transform)
            entry.BaseValue_v3 = entry.Transform->LocalScale();
    for (AdaptiveSpeed& entry : AdaptiveSpeeds)
        if (entry.ParticleSystem)
            entry.BaseValue_v2 = entry.ParticleSystem->startSpeed;
    for (AdaptiveSize& entry : AdaptiveSizes)
        if (entry.ParticleSystem)
            entry.BaseValue_v2 = entry.ParticleSystem->startSize;
    for (AdaptiveEndTime& entry : AdaptiveEndTimes)
        if (entry.ParticleSystem)
            entry.BaseValue = entry.ParticleSystem->duration;
    for (AdaptiveShape& entry : AdaptiveShapes)
        if (entry.ParticleSystem)
            entry.BaseValue = entry.ParticleSystem->radius;
}

void Skill_Adaptive::Play(const SceneObject* owner) {
    if (!owner)
        return;
    SetSize = owner->LocalScale().x;
    Play();
}

void Skill_Adaptive::SetPlay(float setSize, float endTime) {
    SetSize = setSize;
    EndTime = endTime;
    Play();
}

void Skill_Adaptive::Play() {
    // A play can come before the first enable; without the snapshot the default base values would
    // be written into the targets.
    if (!IsInitialization)
        Record();
    // With a BaseSize of 2 and a SetSize of 3 the proportion is 1.5, and an entry that weighs 0.5
    // gets k = 0.75. A BaseSize of 0 gives 1 rather than a division by zero.
    proportion = BaseSize != 0 ? SetSize / BaseSize : 1;
    for (const AdaptivBoxColliderSize& entry : AdaptiveBoxColliderSizes) {
        if (!entry.BoxCollider)
            continue;
        const float k = proportion * entry.SizePoportion;
        entry.BoxCollider->size = entry.BaseValue_v3 * k;
        // The centre scales along with the size, so the box keeps its place in the effect: centre
        // 4 and length 8 at k = 0.75 become 3 and 6, and the near face stays at 0.
        entry.BoxCollider->center = entry.BaseCenter_v3 * k;
    }
    for (const AdaptiveTransformSize& entry : AdaptiveTransformSizes)
        if (entry.Transform)
            entry.Transform->SetLocalScale(entry.BaseValue_v3 * (proportion * entry.SizePoportion));
    for (const AdaptiveSpeed& entry : AdaptiveSpeeds)
        if (entry.ParticleSystem)
            Replay(*entry.ParticleSystem, [&, k = proportion * entry.SizePoportion](ParticleSystem& system) {
                system.startSpeed = RandomRange(entry.BaseValue_v2.min * k, entry.BaseValue_v2.max * k);
            });
    for (const AdaptiveSize& entry : AdaptiveSizes)
        if (entry.ParticleSystem)
            Replay(*entry.ParticleSystem, [&, k = proportion * entry.SizePoportion](ParticleSystem& system) {
                system.startSize = RandomRange(entry.BaseValue_v2.min * k, entry.BaseValue_v2.max * k);
            });
    for (const AdaptiveEndTime& entry : AdaptiveEndTimes)
        if (entry.ParticleSystem)
            Replay(*entry.ParticleSystem, [&](ParticleSystem& system) {
                // The proportion has no say here: an EndTime of 3 with a weight of 0.5 gives 1.5.
                system.duration = entry.SizePoportion != 0 ? EndTime * entry.SizePoportion : EndTime;
            });
    for (const AdaptiveShape& entry : AdaptiveShapes)
        if (entry.ParticleSystem)
            Replay(*entry.ParticleSystem, [&, k = proportion * entry.SizePoportion](ParticleSystem& system) {
                // A recorded radius of 2 at k = 1.5 plays at 1.5.
                system.radius = 0.5f * entry.BaseValue * k;
            });
}

// Colliders, transforms, start speeds and durations stay as the last play left them, and no system
// is restarted. The proportion is kept too, so Adaptive_Float and Adaptive_Vector3 go on scaling
// by it.
void Skill_Adaptive::ReValue() {
    for (const AdaptiveSize& entry : AdaptiveSizes)
        if (entry.ParticleSystem)
            entry.ParticleSystem->startSize = entry.BaseValue_v2;
    for (const AdaptiveShape& entry : AdaptiveShapes)
        if (entry.ParticleSystem)
            entry.ParticleSystem->radius = entry.BaseValue;
}

} // namespace Vyperon
