// Small steps that the snake view and the map's items share.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class Rigidbody;
class TweenComponent;
class TweenRendererColor;

// Where an effect waits until it is first shown.
inline const Vec3 kOutOfSight(-1000);

template <class T>
std::vector<Handle<T>> HandlesBelow(const SceneObject& object) {
    const std::vector<T*> found = object.GetAllInChildren<T>(Inactive::Include);
    return {found.begin(), found.end()};
}

// Starts the effect's emitters again, at a new place.
void runEffFromCache(SceneObject& effect, const Vec3& position, const Quat& rotation);
// Plays a tween from its start, in game time.
void Replay(TweenComponent& tween, float seconds, float delaySeconds = 0);
// Turns a segment red and lets it vanish.
void FadeToRed(TweenRendererColor& tween, float seconds, float delaySeconds);
// Hands a segment over to gravity.
Rigidbody& LetLoose(SceneObject& segment, float drag, float angularDrag);
// Takes a segment back from physics and hides it, for its pool.
void PutAway(SceneObject& segment);
// Destroys an object unless it has gone already.
void Release(SceneObject* object);

} // namespace Vyperon
