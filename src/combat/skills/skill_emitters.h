// Skill objects that make other skill objects: an emitter that fires volleys, and a missile that flies, may home in on
// a target, and bursts into its explosion where it meets one. Neither reports a hit itself; what they spawn does.
#pragma once

#include "combat/skills/skill_base.h"
#include "engine/scene/routine.h"

namespace Vyperon {

class skill_PointTransmitter_n final : public SkillBase {
public:
    // One object of a volley, after its own delay and at its own offset.
    struct Skill {
        Template Obj;
        float DelayTime = 0;
        Vec3 Pot{0}, Rot{0};
        VY_FIELDS(Obj, DelayTime, Pot, Rot)
    };
    // In arrow-rain mode each volley takes the next of these offsets, and waits its time for the one after.
    struct ArrowRainData {
        Vec3 Pot{0}, Rot{0};
        float NextTime = 0;
        VY_FIELDS(Pot, Rot, NextTime)
    };

    std::vector<Skill> Skills;
    float DelayTime = 0;
    // 0 or less is no limit.
    int FiresNumber = 0;
    std::string SoundName;
    bool IsArrowRain = false;
    float Spawnrate = 0;
    // The circle that the aim shows for a rain.
    Vec3 ArrowRain_Position{0};
    float ArrowRain_Range_Max = 3;
    std::vector<ArrowRainData> ArrowRainDatas;
    VY_FIELDS_WITH_BASE(SkillBase, Skills, DelayTime, FiresNumber, SoundName, IsArrowRain, Spawnrate,
                        ArrowRain_Position, ArrowRain_Range_Max, ArrowRainDatas)

    // Shared by every rain for the whole run, so that rains that overlap take turns through the offsets.
    static inline int ArrowRainN = 0;

    float TimeN = 0, NextFireTime = 0;
    int FiresN = 0;
    bool FireEnd = false;

    SkillAim_Data ToAimData() const;

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    // Null without rain entries.
    const ArrowRainData* NowArrowRainData() const;
    void Volley(const Vec3& position, const Vec3& rotation);
    Routine emission_One(Skill skill, Vec3 position, Vec3 rotation, int life);

    // Counts the object's lives, so that a volley entry still waiting when the object goes back spawns nothing.
    int life_ = 0;
};

// The older emitter: after its delay it fires one object at a time, at a fixed rate or at the times and places of a
// list, each from StartingPosition and facing TargetPosition, and may move while it fires.
class skill_PointTransmitter final : public SkillBase {
public:
    struct ArrowRainData {
        float NextTime = 0;
        Vec3 Pos{0};
        VY_FIELDS(NextTime, Pos)
    };

    float DelayTime = 0;
    // Points of the emitter's own space.
    Vec3 StartingPosition{0}, TargetPosition{0, 0, 1};
    Template Skill;
    int FiresNumber = 0;
    float Spawnrate = 0;
    // Comes once a life, at once with EffectObjNow, else with the first shot.
    Template EffectObj;
    bool EffectObjNow = false;
    // One more shot as soon as the delay is over.
    bool IsOnePlay = false;
    bool IsArrowRain = false;
    std::vector<ArrowRainData> ArrowRainDatas;
    // Moves to its own point MovePosition while it fires.
    bool IsMove = false;
    Vec3 MovePosition{0};
    // Grows with its caster, through the object's Skill_Adaptive; per flag its rate, its move and the move's time do.
    bool IsUseAdaptive = false, IsSpawnrate = false, IsMovePosition = false, IsMoveLifeTime = false;
    VY_FIELDS_WITH_BASE(SkillBase, DelayTime, StartingPosition, TargetPosition, Skill, FiresNumber, Spawnrate,
                        EffectObj, EffectObjNow, IsOnePlay, IsArrowRain, ArrowRainDatas, IsMove, MovePosition,
                        IsUseAdaptive, IsSpawnrate, IsMovePosition, IsMoveLifeTime)

    int FiresNumberN = 0;

    SkillAim_Data ToAimData() const;

    void OnStart() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Adapt();
    void GeneralMode();
    void ArrowRainMode();
    void emission(const Vec3& position = Vec3(0));
    void SpawnEffect();

    float DelayTimeN = 0, SpawnrateN = 0;
    bool IsAdaptiveComplete = false, IsOnePlay_Onebool = false, IsTweenPlay = false, Onebool = false,
         EffectObjNow_onebool = false;
    Handle<Tween> move_;
    // Where a template puts it under its parent, which it goes back to at each use.
    bool IsChild = false;
    Vec3 ReTraT{0}, ReTraR{0};
    // As made, kept across lives.
    std::optional<float> ReSpawnrate, ReMoveLifeTime;
    std::optional<Vec3> ReMovePosition;
};

class skill_MoverMissile final : public SkillBase {
public:
    enum class EMoveMode : int { Linear = 0, Eased = 1, Arc = 2 };

    EMoveMode MoveMode = EMoveMode::Linear;
    // Metres of flight, and its seconds.
    float Movedistance = 0, Speed = 1;
    float HeightUP = 0;
    // Along these points of its own space, as they lie at its launch, instead of ahead.
    bool IsPath = false;
    std::vector<Vec3> waypoints;
    // Homes in on the first allowed target ahead once DurationLock has passed.
    bool Seeker = false;
    bool IsInheritTarget = false;
    float DurationLock = 0;
    float distanceLock = 0;
    float MeleeDirectionN = -1;
    // What it may lock on to, and what it may hit.
    std::vector<SkillHurtDetermination> TagDamage_A{SkillHurtDetermination::Enemy,
                                                    SkillHurtDetermination::InteractiveItem,
                                                    SkillHurtDetermination::IndestructibleObject},
        TagDamage_B = TagDamage_A;
    Template explosiveObject;
    // Appears where the missile is launched, and again where it hits or bursts; with IsRotateZero unturned.
    Template ObjectReplace;
    bool IsRotateZero = true;
    // Added to its own angles at its launch.
    Vec3 RotateZeroOffset{0};
    // Flies on after a hit.
    bool RunThrough = false;
    // Off, a hit or its timer does not end it.
    bool IsNewGamePool = true;
    // Ends by stopping and deactivating instead of going back to the pool.
    bool IsReGamePool = false;
    // Hits what enters its own trigger volume instead of what its sphere overlaps.
    bool IsUseTriggerObj = false;
    // The explosion appears where the missile is, rather than at what it hit.
    bool IsEndPos = false;
    // With IsExplosionTime it bursts by itself that long after its launch.
    bool IsExplosionTime = false;
    float ExplosionTime = 0;
    // The hit radius, and the seconds between hit tests.
    float Radius = 0.5f, DetectionTime = 0.01f;
    // Grows with its caster, through the object's Skill_Adaptive; with IsAdaptive_Radius its hit radius does too.
    bool IsUseAdaptive = false, IsAdaptive_Radius = false;
    VY_FIELDS_WITH_BASE(SkillBase, MoveMode, Movedistance, Speed, HeightUP, IsPath, waypoints, Seeker, IsInheritTarget,
                        DurationLock, distanceLock, MeleeDirectionN, TagDamage_A, TagDamage_B, explosiveObject,
                        ObjectReplace, IsRotateZero, RotateZeroOffset, RunThrough, IsNewGamePool, IsReGamePool,
                        IsUseTriggerObj, IsEndPos, IsExplosionTime, ExplosionTime, Radius, DetectionTime, IsUseAdaptive,
                        IsAdaptive_Radius)

    Handle<SceneObject> target;
    bool onebool = false;

    // Stops the flight, and puts the replacement down once a life.
    void KillTween();

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Launch();
    void Fly();
    void Hit(const SceneObject& other);
    void Replace(const Vec3& where);
    void Home();
    void SteerTo(float seconds);
    void DetectEnemy();
    void Explode(const Vec3& where);
    void End();
    void SwitchTrigger(bool on);
    bool IsAhead(const SceneObject& other) const;

    Handle<Tween> tween;
    Handle<Collider> trigger_;
    std::vector<Vec3> Twaypoints;
    bool isLaunched_ = false, IsOpenObjectReplace = false;
    double lockTime_ = 0, updateTime_ = 0;
    float flightSeconds_ = 0;
    // The hit radius as it was made, kept across lives.
    std::optional<float> ReAdaptive_Radius;
    float explosionTimeN_ = 0, detectionTimeN_ = 0;
};

} // namespace Vyperon
