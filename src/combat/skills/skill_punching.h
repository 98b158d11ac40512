// The dash: it carries its mover in a straight line forward, backward or sideways, perhaps rising, or along a designed
// curve, and stops short of the first thing in its way that it may hit. Rays from the mover's body in the way it goes,
// a contact sweep now and then and its own trigger volume find what is in the way. What it leaves where it ends does
// the hurting. It ends itself.
#pragma once

#include "combat/skills/skill_base.h"

namespace Vyperon {

class skillPunching final : public SkillBase {
public:
    // The mover. Whoever spawns the dash sets it, after the spawn.
    Handle<SceneObject> target;

    // Seconds before the dash sets off. With IgnoreIdenticalCamp, snakes of the mover's own side do not stop it.
    float DelayTime = 0;
    bool IgnoreIdenticalCamp = false;
    // With a look point the dash heads for it; with IsLookPoint the mover also keeps facing it.
    bool IsLookPoint = false;
    Handle<SceneObject> LookPointOBJ;
    // The distance is drawn between Speed x Speed_RandomValueN and Speed, in metres; below 0 it dashes backward.
    float Speed_RandomValueN = 1, Speed = 0;
    float LifeTime = 1;
    // Every CollCollisionRadiusTime seconds, whatever lies within CollCollisionRadius metres, and no more than
    // MeleeDirectionN off this object's forward direction (as a dot product), may stop the dash.
    bool IsCollCollisionRadius = false;
    float CollCollisionRadius = 0, CollCollisionRadiusTime = 0.2f;
    float MeleeDirectionN = -1;
    // Along these points of the mover's own space instead of a line, ending at the last.
    bool IsCustomCurve = false;
    std::vector<Vec3> CustomCurve;
    // Spawned as the dash starts instead of where it ends.
    bool IsStart = false;
    Template EndObject;
    // The rise, drawn between Jump_NN x Jump_RandomValueN and Jump_NN metres.
    bool HightUP = false;
    float Jump_NN = 8, Jump_RandomValueN = 1;
    // The end object appears where this object is, else where the mover is.
    bool IsSkillPos = true;
    // Sideways: right for a positive distance.
    bool IsRLDirection = false;
    // A mover of no side does not dash.
    bool IsIgnoreSceneOBJ = false;
    VY_FIELDS_WITH_BASE(SkillBase, DelayTime, IgnoreIdenticalCamp, IsLookPoint, LookPointOBJ, Speed_RandomValueN, Speed,
                        LifeTime, IsCollCollisionRadius, CollCollisionRadius, CollCollisionRadiusTime, MeleeDirectionN,
                        IsCustomCurve, CustomCurve, IsStart, EndObject, HightUP, Jump_NN, Jump_RandomValueN, IsSkillPos,
                        IsRLDirection, IsIgnoreSceneOBJ)

    float Speed_S = 0, Jump_S = 0;
    bool EndBool = false;
    // Where the mover is put when the dash stops at something.
    bool IsColliderPoint = false;
    Vec3 ColliderPoint{0};

    // Stops the dash when `other` is something that it may hit. A hit point found by a ray of the way puts the mover
    // short of it.
    void TriggerPicking(const SceneObject& other, std::optional<Vec3> hitPoint);
    void OnEndBool();

    void OnEnabled() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    enum class Roll { None, Forward, Backward, Right, Left };

    void SetUp();
    void Sweep();
    void SpawnEndObject();
    void LookAtPoint();
    // The mover's body: its shape's centre now, and its half sizes along the mover's axes.
    std::optional<Vec3> BodyCentre() const;
    Vec3 Way() const;
    Character_Camp CampOf(const SceneObject& object) const;

    std::vector<Handle<Tween>> moves_;
    Handle<Tween> curve_;
    Handle<Collider> body_;
    double delayTime_ = 0, lifeTime_ = 0, nextSweep_ = 0;
    bool isSetUp_ = false, isSkipped_ = false, isStartSpawned_ = false, hasReturned_ = false;
    Roll roll_ = Roll::None;
    // The mover's axes at the start of the dash, which the rays keep.
    Vec3 forward_{0, 0, 1}, right_{1, 0, 0}, up_{0, 1, 0};
    Vec3 radius_{0};
    // How far beyond the body the rays reach.
    float reach_ = 1;
};

} // namespace Vyperon
