// The early prototype's snake: parts that chase the part ahead of them with tweens, instead of following the server's
// path as the real match does. A head chases a moving point that the joystick leads.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"

namespace Vyperon {

class CameraFollow;
class SnakeCharacterManager;
class Tween;

namespace JVyper {
class GameManager;
}

// The collision layer of the prototype's heads, parts and obstacles.
inline constexpr int kPrototypeCharactersLayer = 13;

// One part of a snake: head, neck, a body segment or the tail.
class SnakeFollow final : public Component {
public:
    Handle<SceneObject> target;
    bool IsStop = false, IsKill = false;
    bool IsLockPos = true;
    float Speed = 1;
    float KeepDistance = 0;
    EaseType Ease = EaseType::OutSine;
    float ReTargetTime = 0.1f;
    bool IsLockRot = true, IsLookAtMode = true;
    float RotSpeed = 1;
    bool IsAutoStopLock = true;
    Handle<SceneObject> SourceTarget;
    bool IsLockRot2 = true;
    Handle<SceneObject> RotTarget;
    float RotZSpeed = 0.3f;
    float SensingRange = 0.35f;
    float InspectionTime = 0.1f;
    bool IsHead = false;
    int Part = 2;
    VY_FIELDS(target, IsStop, IsKill, IsLockPos, Speed, KeepDistance, Ease, ReTargetTime, IsLockRot, IsLookAtMode,
              RotSpeed, IsAutoStopLock, SourceTarget, IsLockRot2, RotTarget, RotZSpeed, SensingRange, InspectionTime,
              IsHead, Part)

    Handle<Tween> tween, tween2, tween3;
    std::vector<Vec3> targetLastPosList;
    double ReTargetTimeN = 0;
    Vec3 targetLastRot{0};
    float targetLastRotZ = 0, Z = 0;
    double InspectionTimeN = 0;
    Handle<::Vyperon::SnakeCharacterManager> SnakeCharacterManager;

    void SetTarget(SceneObject* newTarget);
    void Snake_Death();

    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    // Starts the three tweens toward the target as it is now.
    void StartChasing();
    void Inspect();
    Vec3 LookAngles(const Vec3& point) const;
};

class SnakeCharacterManager final : public Component {
public:
    Template P_head, P_neck, P_body, P_tail;
    Handle<SnakeFollow> head, neck, body, tail;
    Template DeathEffects, DeathEffects2;
    Handle<SceneObject> MovingPoint;
    std::string Name_head, Name_neck, Name_body, Name_tail;
    Handle<LineRenderer> trail;
    float TrailUpTime = 0.05f;
    VY_FIELDS(P_head, P_neck, P_body, P_tail, head, neck, body, tail, DeathEffects, DeathEffects2, MovingPoint,
              Name_head, Name_neck, Name_body, Name_tail, trail, TrailUpTime)

    std::vector<Handle<SnakeFollow>> Node_AllBody;
    double TrailUpTimeN = 0;
    int Mode = 0;
    bool IsControlIng = false, IsDeath = false, IsPlayer = false, IsAddBody = false, IsAddBody2 = false;
    Handle<CameraFollow> Camera;
    Vec3 Direction{0, 0, 1};
    double DeathReTimeN = 0;
    int ID = 0;
    Handle<JVyper::GameManager> GameManager;

    void AddBody();
    void Mode_Manual();
    void SetMovingPoint(const Vec3& point, const Vec3& direction);
    void Snake_Death();
    void Snake_Resurrection(const Vec3& point, const Vec3& eulerAngles);
    // Models come from the templates; choosing them at run time was never wired.
    void SetModel(const Template&, const Template&, const Template&, const Template&) {}

    void OnCreated() override;
    void OnFrame() override;

    // The trail's points: tail, the segments from the last to the first, neck and head.
    std::vector<Vec3> TrailPoints() const;

private:
    static void PlaceModel(const Template& model, SceneObject& under);
};

} // namespace Vyperon
