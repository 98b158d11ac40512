// The dash: it carries its mover in a straight line forward, backward or sideways, perhaps rising, and stops short of
// the first thing in its way that it may hit. What it leaves where it ends does the hurting. It ends itself.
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
    // The distance is drawn between Speed x Speed_RandomValueN and Speed, in metres; below 0 it dashes backward.
    float Speed_RandomValueN = 1, Speed = 0;
    float LifeTime = 1;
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
    VY_FIELDS_WITH_BASE(SkillBase, DelayTime, IgnoreIdenticalCamp, Speed_RandomValueN, Speed, LifeTime, IsStart,
                        EndObject, HightUP, Jump_NN, Jump_RandomValueN, IsSkillPos, IsRLDirection, IsIgnoreSceneOBJ)

    float Speed_S = 0, Jump_S = 0;
    bool EndBool = false;

    // Stops the dash when `other` is something that it may hit.
    void TriggerPicking(const SceneObject& other, std::optional<Vec3> hitPoint);
    void OnEndBool();

    void OnEnabled() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    enum class Roll { None, Forward, Backward, Right, Left };

    void SetUp();
    void SpawnEndObject();
    Vec3 Way() const;
    Character_Camp CampOf(const SceneObject& object) const;

    std::vector<Handle<Tween>> moves_;
    double delayTime_ = 0, lifeTime_ = 0;
    bool isSetUp_ = false, isSkipped_ = false, isStartSpawned_ = false, hasReturned_ = false;
    Roll roll_ = Roll::None;
    // Half the mover's body, and how far beyond it the rays reach.
    Vec3 radius_{0};
    float reach_ = 1;
    std::optional<Vec3> stopPoint_;
};

} // namespace Vyperon
