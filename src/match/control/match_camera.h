// The components that move the match's camera.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class Camera;
class DudavIzave;

// Follows the own snake from above without ever turning, higher as it grows. When it has been dead for a while, the
// camera goes to the leader.
class RespawnView final : public Component {
public:
    float targetOffset = 2; // how far ahead of the head it aims
    float cameraAngles = 60;
    float dampTime = 0.01f;
    VY_FIELDS(targetOffset, cameraAngles, dampTime)

    Handle<DudavIzave> gSnake;

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    const DudavIzave* ChooseSnake();
    Vec3 PlaceOver(const Vec3& point, float yaw, float size) const;

    Handle<SceneObject> transform_mainCamera;
    float characterDieIdleTime = 0;
    Vec3 T_Pos, targetDampPos;
};

// Shakes the picture of its object's camera.
class ShakeCamera final : public Component {
public:
    float shakeLevel = 3;
    float setShakeTime = 0.2f;
    float shakeFps = 45;
    VY_FIELDS(shakeLevel, setShakeTime, shakeFps)

    // A shake that is running keeps its remaining time.
    void shake();

    void OnFrame() override;

private:
    bool isshakeCamera = false;
    float shakeTime = 0;
    float frameTime = 0; // since the last offset
};

} // namespace Vyperon
