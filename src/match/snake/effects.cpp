/*
 * Helpers that restart effects and tweens and move a segment into and out of physics. LetLoose and
 * PutAway are counterparts: the first adds a missing body and switches it on, the second switches
 * it off but keeps it for reuse.
 */
#include "match/snake/effects.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "render/own_tweens.h"

namespace Vyperon {

void runEffFromCache(SceneObject& effect, const Vec3& position, const Quat& rotation) {
    // Activated before the search, which, unlike the one in HandlesBelow, does not ask for
    // inactive objects.
    effect.SetActive(true);
    effect.SetPosition(position);
    effect.SetRotation(rotation);
    for (ParticleSystem* emitter : effect.GetAllInChildren<ParticleSystem>())
        emitter->Restart();
}

void Replay(TweenComponent& tween, float seconds, float delaySeconds) {
    tween.duration = seconds;
    tween.delay = delaySeconds;
    tween.ignoreTimeScale = false;
    tween.ResetToBeginning();
    tween.PlayForward();
}

void FadeToRed(TweenRendererColor& tween, float seconds, float delaySeconds) {
    // Starting from the present colour keeps the fade from jumping, even when the segment is
    // see-through.
    tween.from = tween.Value();
    tween.to = {1, 0, 0, 0};
    tween.animationCurve = {{{0, 0, 0, 0}, {1, 1, 2, 0}}};
    Replay(tween, seconds, delaySeconds);
}

Rigidbody& LetLoose(SceneObject& segment, float drag, float angularDrag) {
    auto& body = segment.GetOrAdd<Rigidbody>();
    body.SetEnabled(true);
    body.detectCollisions = true;
    body.drag = drag;
    body.angularDrag = angularDrag;
    return body;
}

void PutAway(SceneObject& segment) {
    segment.SetActive(false);
    if (auto* body = segment.Get<Rigidbody>()) {
        body->SetEnabled(false);
        body->detectCollisions = false;
    }
    if (auto* shape = segment.Get<SphereCollider>())
        shape->SetEnabled(false);
}

void Release(SceneObject* object) {
    if (object)
        object->Destroy();
}

} // namespace Vyperon
