// The base of every skill object: a pooled template that a skill use places at the caster's head. It moves by itself,
// finds what it touches, keeps the snakes that its target rule allows, and tells the server whom it hit. The client
// never decides damage; the server only learns from these reports who was hit, by which attack and with which status.
#pragma once

#include "combat/skills/skill_aim_data.h"
#include "engine/scene/template.h"

namespace Vyperon {

class Collider;
class DudavIzave;
class GSidentification;
class Tween;

// The sides of a fight. Camp 0 is no side: a snake there counts as an interactive item.
enum class Character_Camp : int {
    Character_Camp_0 = 0,
    Character_Camp_1,
    Character_Camp_2,
    Character_Camp_3,
    Character_Camp_4,
    Character_Camp_5,
    Character_Camp_6,
    Character_Camp_7,
    Character_Camp_8,
    Character_Camp_9,
    Character_Camp_10,
    Character_Camp_11,
    Character_Camp_12,
    Character_Camp_13,
    Character_Camp_14,
    Character_Camp_15,
    Character_Camp_16,
    Character_Camp_17,
    Character_Camp_18,
    Character_Camp_19,
    Character_Camp_20
};
inline constexpr int kCampCount = 21;

// What a skill object may hit.
enum class SkillHurtDetermination : int {
    Enemy = 0,
    Friendly = 1,
    Neutral = 2,
    InteractiveItem = 3,
    IndestructibleObject = 4,
    IndestructibleFloor = 5
};
enum class SkillMoveMod : int { None = 0, FollowCaster = 1, Tween = 2 };
// A sphere is cut to a cone of ColliderSphereAngles degrees around the object's forward direction.
enum class SkillColliderMod : int { None = 0, Sphere = 1, Box = 2 };

class SkillBase : public Component {
public:
    std::string Note;
    // A preset target, for kinds that home in on one.
    Handle<SceneObject> DesignationTarget;
    // Handed on to every follow-up object.
    std::string MovementSkills;

    ::Vyperon::SkillMoveMod SkillMoveMod = ::Vyperon::SkillMoveMod::None;
    // From the caster, when following it; the end of the move, when tweening. In the object's own space.
    Vec3 MovePotOffset{0}, MoveToPosition{0};
    // 0 moves straight.
    float MoveMaxHeigh = 0;
    float MoveLifeTime = 0;
    // Takes over where the move ends.
    Template MoveEndSkillObj;

    SkillColliderMod skillColliderMod = SkillColliderMod::None;
    float ColliderSphereSize = 1, ColliderSphereAngles = 360;
    Vec3 ColliderBoxRot{0}, ColliderBoxSize{0};
    std::vector<SkillHurtDetermination> TagDamage{SkillHurtDetermination::Enemy};
    // Axes forced to 0 wherever the object is placed.
    bool AlignRotationToZero_X = false, AlignRotationToZero_Y = false, AlignRotationToZero_Z = false;

    // Empty or "null" reports no damage; a status row below 1 reports no status.
    std::string Attack_ID;
    int Effect_Per_Damage = 0;
    int Status_Effects_Index = -1;
    std::string Start_Sound_Name;
    VY_FIELDS(Note, DesignationTarget, MovementSkills, SkillMoveMod, MovePotOffset, MoveToPosition, MoveMaxHeigh,
              MoveLifeTime, MoveEndSkillObj, skillColliderMod, ColliderSphereSize, ColliderSphereAngles, ColliderBoxRot,
              ColliderBoxSize, TagDamage, AlignRotationToZero_X, AlignRotationToZero_Y, AlignRotationToZero_Z,
              Attack_ID, Effect_Per_Damage, Status_Effects_Index, Start_Sound_Name)

    // The owner's head segment.
    Handle<GSidentification> Owner_CS;
    int Damage = 0;
    // Owned, and so allowed to act. The kinds do nothing until it is set.
    bool IsInitialization_SkillBase = false;
    Handle<Tween> mySequenceXYZ;
    // Where a parent skill object spawned this one, in its own space.
    Vec3 Start_Pos{0}, Start_Rot{0};

    SceneObject* Owner() const;
    // Takes the identification of the given head; none for another object.
    void SetOwner(SceneObject* head);
    // Null without an owner, or when the owner's snake has gone.
    DudavIzave* OwnerSnake() const;

    static void Play_Sound(std::string_view soundName);
    bool TargetCheck(const SceneObject& other) const;
    // Empty for the shape None.
    std::vector<Collider*> GetOverlap(SkillColliderMod shape) const;
    // One step of the movement. The kinds that move call it once a frame.
    void Move(::Vyperon::SkillMoveMod mode);

    // A follow-up from the effect pool, at a point of this object's own space, given this object's owner.
    SceneObject& Sp_Obj(const Template& skillObject, Vec3 position = Vec3(0), const Vec3& rotation = Vec3(0));
    // A follow-up at the target's place.
    SceneObject& Sp_Obj(const Template& skillObject, const SceneObject& target);
    // Hands the owner on to the skill object that `object` carries, and lets it act. Null when it carries none.
    SkillBase* DataContinue(SceneObject& object) const;
    SkillBase* DataContinue(SceneObject& object, const Vec3& position, const Vec3& rotation) const;

    Vec3 GetAlignRotation(Vec3 eulerAngles) const;
    // The slot of the first snake segment on or below the object; -1 for none.
    static int Get_ID(const SceneObject& object);
    // Tells the server whom this object hit. Every client that runs the object reports.
    void Up_Data(const std::vector<int>& ids) const;
    // The head segment of the room's snake with that slot, or null.
    static SceneObject* Get_Player_Transform(int id);

    // The aim indicator's picture of a skill object; an empty one for a kind that has no shape.
    static SkillAim_Data AimData(const SkillBase* skill);
    // Adds the movement as the last part of the aim data.
    SkillAim_Data Move_Skill_Aim_Data(SkillAim_Data aim) const;

    void OnEnabled() override { Play_Sound(Start_Sound_Name); }
    void OnDisabled() override;

protected:
    // What kinds with an enable or disable of their own still need of the base's.
    void Reset();

private:
    void StartTween();
};

} // namespace Vyperon
