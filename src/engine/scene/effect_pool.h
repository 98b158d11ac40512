// Reuses instances of templates that come and go often, such as effects and missiles. Instances end with their scene.
#pragma once

#include "engine/scene/template.h"

namespace Vyperon::EffectPool {

// An idle instance, or a new one, placed and activated. It has the template's scale again, but keeps its other state.
SceneObject& Take(const SceneObject& source, const Vec3& position = {}, const Quat& rotation = {},
                  SceneObject* parent = nullptr);

// Deactivates the instance for reuse; returning it twice does no harm. An object from elsewhere is destroyed.
void Return(SceneObject& instance);
// The delay ends if the instance is returned earlier.
void ReturnAfter(SceneObject& instance, float gameSeconds);

// Makes idle instances ahead of their use, until there are `count`.
void Prepare(const SceneObject& source, int count);

} // namespace Vyperon::EffectPool
