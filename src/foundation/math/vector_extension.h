// Reads and writes single coordinates of a scene object's world position.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon::VectorExtension {

inline float GetPositionX(const SceneObject& t) {
    return t.Position().x;
}
inline float GetPositionY(const SceneObject& t) {
    return t.Position().y;
}
inline float GetPositionZ(const SceneObject& t) {
    return t.Position().z;
}

// SetPosition takes a whole position, so the coordinate that is not given is read back first and
// passed through unchanged.
inline void SetPositionXY(SceneObject& t, float x, float y) {
    t.SetPosition({x, y, GetPositionZ(t)});
}
inline void SetPositionXZ(SceneObject& t, float x, float z) {
    t.SetPosition({x, GetPositionY(t), z});
}
inline void SetPositionYZ(SceneObject& t, float y, float z) {
    t.SetPosition({GetPositionX(t), y, z});
}
// Hands over the current y, and SetPositionXY then adds the current z: x = 5 on (1, 2, 3) gives
// (5, 2, 3).
inline void SetPositionX(SceneObject& t, float x) {
    SetPositionXY(t, x, GetPositionY(t));
}
inline void SetPositionY(SceneObject& t, float y) {
    SetPositionXY(t, GetPositionX(t), y);
}
// Goes through XZ because z is the one coordinate that SetPositionXY keeps.
inline void SetPositionZ(SceneObject& t, float z) {
    SetPositionXZ(t, GetPositionX(t), z);
}

} // namespace Vyperon::VectorExtension
