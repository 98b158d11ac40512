// The early prototype of the snake game, kept on a scene of its own: a follow camera with a lens-distortion flash, a
// manager that spawns snakes, food and a shrinking storm, and the few small pieces its scene uses.
#pragma once

#include "devtools/prototype/prototype_snake.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/data_context.h"
#include "engine/ui/input.h"
#include "foundation/tables/item_tables.h"
#include "match/control/match_camera.h"

namespace Vyperon {

// A full-screen lens distortion, drawn through its camera's screen pass. Neutral values leave the picture alone.
class LensDistortionBlur final : public Component {
public:
    float Distortion = 0, CubicDistortion = 0, Scale = 1;
    std::shared_ptr<Shader> shader;
    VY_FIELDS(Distortion, CubicDistortion, Scale, shader)

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    std::shared_ptr<Material> material_;
};

class CameraFollow final : public Component {
public:
    Handle<SceneObject> target;
    bool IsStop = false;
    Handle<Camera> Cameratarget;
    bool IsLockPos = true;
    float Speed = 1, KeepDistance = 0.1f;
    EaseType Ease = EaseType::OutSine;
    Handle<::Vyperon::LensDistortionBlur> LensDistortionBlur;
    Handle<::Vyperon::ShakeCamera> ShakeCamera;
    float FX_PlayerDeath_LDB_InTime = 0.15f, FX_PlayerDeath_LDB_Distortion = 0.55f,
          FX_PlayerDeath_LDB_CubicDistortion = 0.38f, FX_PlayerDeath_LDB_Scale = 0.84f,
          FX_PlayerDeath_LDB_OutTime = 0.25f;
    float FX_OtherDeath_LDB_InTime = 0.15f, FX_OtherDeath_LDB_Distortion = 0.55f,
          FX_OtherDeath_LDB_CubicDistortion = 0.38f, FX_OtherDeath_LDB_Scale = 0.84f, FX_OtherDeath_LDB_OutTime = 0.25f;
    Color StormCircleColor;
    VY_FIELDS(target, IsStop, Cameratarget, IsLockPos, Speed, KeepDistance, Ease, LensDistortionBlur, ShakeCamera,
              FX_PlayerDeath_LDB_InTime, FX_PlayerDeath_LDB_Distortion, FX_PlayerDeath_LDB_CubicDistortion,
              FX_PlayerDeath_LDB_Scale, FX_PlayerDeath_LDB_OutTime, FX_OtherDeath_LDB_InTime,
              FX_OtherDeath_LDB_Distortion, FX_OtherDeath_LDB_CubicDistortion, FX_OtherDeath_LDB_Scale,
              FX_OtherDeath_LDB_OutTime, StormCircleColor)

    Vec3 targetLastPos{0};
    Handle<Tween> tween;
    bool IsPlayerDeathFX = false;
    double PlayerDeathTimeN = 0;

    void SetTarget(SceneObject* newTarget);
    void FX_PlayerDeath();
    void FX_OtherDeath();
    // The storm has no camera effect.
    void FX_StormCircle() {}

    void OnEnabled() override;
    void OnFrame() override;

private:
    struct Flash {
        float inSeconds, distortion, cubicDistortion, scale, outSeconds;
    };
    void StartChasing();
    void Play(const Flash& flash);

    std::vector<Handle<Tween>> flashTweens_;
};

// An obstacle that kills a prototype snake's head, and nods when it does.
class InteractiveEvent final : public Component {
public:
    Handle<::Vyperon::Animation> Animation;
    std::string IdleClip, HitClip;
    float HitTime = 0.5f;
    VY_FIELDS(Animation, IdleClip, HitClip, HitTime)

    double HitTimeN = 0;
    bool IsHiting = false;

    void PlayHit();
    void OnFrame() override;
};

// The prototype's purchases were never connected: the shop sells through the user server.
class ItemManager final : public Component {
public:
    void AddPurchaseItem(const ItemRow&) {}
};

struct JMath final : Component {
    Handle<SceneObject> o1;
    float degree = 0;
    VY_FIELDS(o1, degree)

    // The heading of the vector (x, y, z) in degrees, from above 0 up to 360: +z gives 360, never 0.
    static float GetEulerAngleFromVector(const std::array<float, 3>& v);
};

// A particle experiment: the 0 key gives every live particle three more seconds.
class JTest final : public Component {
public:
    Handle<SceneObject> from, to, dir;
    Handle<ParticleSystem> pp;
    VY_FIELDS(from, to, dir, pp)

    std::vector<ParticleSystem::Particle> z;

    static float angle_xz(const SceneObject& from, const SceneObject& to, const SceneObject& t);
    static float angle_yz(const SceneObject& from, const SceneObject& to, const SceneObject& t);

    void OnStart() override;
    void OnFrame() override;
};

namespace JVyper {

class ItemManager final : public Component {
public:
    std::vector<Template> Expressions;
    VY_FIELDS(Expressions)
};

class SnakeCharacterAI final : public Component {
public:
    bool IsStartAI = false;
    Handle<SceneObject> Target;
    VY_FIELDS(IsStartAI, Target)
};

// Plays its particles again whenever it is taken from the pool, and goes back after a while.
class ReturnToPool final : public Component {
public:
    float ReTime = 1;
    VY_FIELDS(ReTime)

    double ReTimeN = 0;
    bool IsRePool = false;
    Handle<ParticleSystem> PS;

    void OnEnabled() override;
    void OnFrame() override;
};

class GameManager final : public Component, public DataContext {
public:
    Template Snake, LockLine, SmallEnergy, BigEnergy, Diamond;
    Handle<SceneObject> box;
    Handle<CameraFollow> Camera;
    Handle<JVyper::ItemManager> ItemManager;
    Handle<SceneObject> StormCircle;
    std::vector<std::shared_ptr<Material>> StormCircleMaterial;
    bool IsStormCircle = false;
    float StormCircleV = 30, StormCircleSize = 3;
    Vec2 暴風圈物件{0};
    Handle<SceneObject> ExpressionButton;
    VY_FIELDS(Snake, LockLine, SmallEnergy, BigEnergy, Diamond, box, Camera, ItemManager, StormCircle,
              StormCircleMaterial, IsStormCircle, StormCircleV, StormCircleSize, 暴風圈物件, ExpressionButton)

    double ExpressionButtonTimeN = 0;
    bool IsExpressionButton = false;
    // Shows the layout's expression button while IsExpressionButton holds.
    Property<bool> ExpressionShown{this, "ExpressionShown"};
    std::vector<Handle<SnakeCharacterManager>> Snakes;
    Handle<SnakeCharacterManager> SnakePlayer;
    bool IsControlIng = false;
    Vec3 Direction{0};
    std::vector<Handle<SceneObject>> SmallEnergyList, BigEnergyList, DiamondList;

    GameManager();

    void BeginMove();
    void EndMove();
    void UpdateDirection(const Vec3& direction);

    void Snake_Resurrection();
    void Snake_AddBody();
    void Snake_Death();
    void Camera_IsStop(bool stop);
    void NewSnakeAI();
    void Player_OpenExpression(bool open);
    void Player_OpenExpressionToScene();
    void Spawning_SmallEnergy() { Spawn(SmallEnergy, SmallEnergyList); }
    void Spawning_BigEnergy() { Spawn(BigEnergy, BigEnergyList); }
    void Spawning_Diamond() { Spawn(Diamond, DiamondList); }
    void FX_LockLine(SceneObject* target);
    void FX_PlayerDeath();
    void FX_OtherDeath();
    void FX_StormCircle();

    void OnStart() override;
    void OnFrame() override;

private:
    SnakeCharacterManager& SpawnSnake(const Vec3& position);
    void Spawn(const Template& item, std::vector<Handle<SceneObject>>& list);
    void ApplyStorm();
};

} // namespace JVyper

// The prototype's joystick: a press anywhere on its widget starts steering, and the way from the press point is the
// direction, with y up.
class PrototypeStick final : public Component, public IPointerHandler {
public:
    // The manager whose layout holds the stick.
    Handle<JVyper::GameManager> GameManager;

    void OnStart() override { GameManager = Object().GetInParents<JVyper::GameManager>(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Vec2 pressedAt_{0};
};

} // namespace Vyperon
