/*
 * Gives skill objects their shared groundwork: who owns them, whom they may hit, how they move,
 * what they spawn and how hits are reported. Ownership passes down a chain, as Sp_Obj takes an
 * object from the pool and DataContinue copies the owner into it and marks it ready. A skill can
 * then gather colliders with GetOverlap, filter them with TargetCheck, turn them into ids with
 * Get_ID and send those with Up_Data. Reset, run on disabling, clears the movement and the ready
 * mark for the next life.
 */
#include "combat/skills/skill_base.h"

#include "combat/channel/send_message.h"
#include "combat/skills/skill_damage.h"
#include "combat/skills/skill_emitters.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/effect_pool.h"
#include "engine/tween/tween.h"
#include "foundation/sound/audio_theme.h"
#include "match/snake/dudav_izave.h"
#include "match/snake/segment_components.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"

namespace Vyperon {
namespace {

bool Contains(const std::vector<Character_Camp>& camps, Character_Camp camp) {
    return std::ranges::count(camps, camp) > 0;
}

// The camps that the owner counts as enemies, friends or neutrals.
const std::vector<Character_Camp>* CampsOf(const DudavIzave* owner, SkillHurtDetermination kind) {
    if (!owner)
        return nullptr;
    switch (kind) {
    case SkillHurtDetermination::Enemy:
        return &owner->Hostility_Camp;
    case SkillHurtDetermination::Friendly:
        return &owner->Friendly_Camp;
    case SkillHurtDetermination::Neutral:
        return &owner->Neutral_Camp;
    default:
        return nullptr;
    }
}

} // namespace

SceneObject* SkillBase::Owner() const {
    return Owner_CS ? &Owner_CS->Object() : nullptr;
}

// The owner is held through the identification on its head; a null head, or one without that
// component, leaves the skill ownerless.
void SkillBase::SetOwner(SceneObject* head) {
    Owner_CS = head ? head->Get<GSidentification>() : nullptr;
}

DudavIzave* SkillBase::OwnerSnake() const {
    return Owner_CS ? Owner_CS->gSnake.Get() : nullptr;
}

void SkillBase::Play_Sound(std::string_view soundName) {
    if (soundName.empty())
        return;
    if (AudioTheme::Inst)
        AudioTheme::Inst->PlaySE(soundName);
    else
        Log::Debug("發出聲音:{}", soundName);
}

bool SkillBase::TargetCheck(const SceneObject& other) const {
    const auto allows = [this](SkillHurtDetermination kind) { return std::ranges::count(TagDamage, kind) > 0; };
    // Tagged objects and floors are judged by TagDamage alone; they need neither a snake nor an
    // owner.
    if (other.Tag() == GamePlay_TagManager::Invincible_Object)
        return allows(SkillHurtDetermination::IndestructibleObject);
    if (other.Tag() == GamePlay_TagManager::Invincible_Floor)
        return allows(SkillHurtDetermination::IndestructibleFloor);
    if (other.Tag() != GamePlay_TagManager::Character_Head)
        return false;

    const GSidentification* identification = other.Get<GSidentification>();
    const DudavIzave* snake = identification ? identification->gSnake.Get() : nullptr;
    // A head can still be found after its snake has died, so the status decides as well.
    if (!snake || snake->playerSnakeStatus == DudavIzave::destroy || snake->playerSnakeStatus == DudavIzave::die)
        return false;
    const DudavIzave* owner = OwnerSnake();
    // One matching kind is enough. InteractiveItem looks only at the target's camp and works
    // without an owner, while the enemy, friendly and neutral kinds match nothing then.
    for (const SkillHurtDetermination kind : TagDamage) {
        if (kind == SkillHurtDetermination::InteractiveItem && snake->Have_Camp == Character_Camp::Character_Camp_0)
            return true;
        if (const std::vector<Character_Camp>* camps = CampsOf(owner, kind);
            camps && Contains(*camps, snake->Have_Camp))
            return true;
    }
    return false;
}

std::vector<Collider*> SkillBase::GetOverlap(SkillColliderMod shape) const {
    const SceneObject& self = Object();
    // OverlapBox takes half extents, hence the halving. The box's own turn is added to the
    // object's angles axis by axis.
    if (shape == SkillColliderMod::Box)
        return Physics::OverlapBox(self.Position(), ColliderBoxSize / 2.0f,
                                   Math::Euler(ColliderBoxRot + self.EulerAngles()));
    if (shape != SkillColliderMod::Sphere)
        return {};

    // The sphere is cut down to a cone around the forward direction, measured to each collider's
    // object position and not to its nearest surface.
    std::vector<Collider*> found = Physics::OverlapSphere(self.Position(), ColliderSphereSize);
    const Vec3 forward = self.Forward();
    std::erase_if(found, [&](const Collider* collider) {
        const Vec3 towards = collider->Object().Position() - self.Position();
        const float length = glm::length(towards);
        // An object exactly at the centre has no direction and counts as straight ahead. The clamp
        // matters because rounding can push the dot product just past 1, where acos gives NaN and
        // the target would be dropped.
        const float degrees =
            length <= 0 ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(forward, towards / length), -1.0f, 1.0f)));
        // ColliderSphereAngles is the full opening: at 90 a target 40 degrees off stays (80 < 90)
        // and one 50 degrees off goes (100).
        return !(2 * degrees < ColliderSphereAngles);
    });
    return found;
}

void SkillBase::Move(::Vyperon::SkillMoveMod mode) {
    // Placed anew on each call, so the object follows only while its skill keeps calling. The
    // offsets turn with the owner, and without an owner the object stays where it is.
    if (mode == ::Vyperon::SkillMoveMod::FollowCaster) {
        if (const SceneObject* owner = Owner()) {
            Object().SetPosition(owner->Position() + owner->Rotation() * (MovePotOffset + Start_Pos));
            Object().SetEulerAngles(Start_Rot + owner->EulerAngles());
        }
    } else if (mode == ::Vyperon::SkillMoveMod::Tween && !mySequenceXYZ) {
        StartTween();
    }
}

// The move runs once a life: it stays on when it completes, until the object goes back to its pool.
void SkillBase::StartTween() {
    SceneObject& self = Object();
    // Both points are fixed in world space when the move starts; turning the object later does not
    // bend its course.
    const Vec3 end = self.TransformPoint(MoveToPosition);
    // With a height the path goes through a raised midpoint: MoveToPosition (0, 0, 10) and
    // MoveMaxHeigh 3 pass through local (0, 3, 5).
    Tween& move = MoveMaxHeigh != 0
                      ? Tweens::Path(self, {self.TransformPoint(MoveToPosition * 0.5f + Vec3(0, MoveMaxHeigh, 0)), end},
                                     MoveLifeTime)
                      : Tweens::Move(self, end, MoveLifeTime);
    // Without auto-kill the handle stays set after completion, and that is what stops Move from
    // starting the tween again.
    move.SetEase(EaseType::Linear).SetAutoKill(false).OnComplete([this] {
        if (MoveEndSkillObj)
            Sp_Obj(MoveEndSkillObj);
    });
    mySequenceXYZ = move;
}

SceneObject& SkillBase::Sp_Obj(const Template& skillObject, Vec3 position, const Vec3& rotation) {
    const SceneObject& self = Object();
    SceneObject& instance = EffectPool::Take(skillObject, self.Position(), self.Rotation());
    SkillBase* skill = instance.Get<SkillBase>();
    // Tests this spawner's move mode, not the new object's. The shifted position is also what
    // DataContinue stores as Start_Pos.
    if (skill && SkillMoveMod == ::Vyperon::SkillMoveMod::FollowCaster)
        position += MovePotOffset;
    instance.SetPosition(self.TransformPoint(position));
    // Alignment comes after the sum, so a zeroed axis ends at 0 whatever the parent's turn: (10,
    // 90, 0) plus (0, 30, 0) with AlignRotationToZero_X gives (0, 120, 0).
    instance.SetEulerAngles(GetAlignRotation(self.EulerAngles() + rotation));
    if (skill)
        DataContinue(instance, position, rotation);
    return instance;
}

// Takes the target's place and rotation as they are, without offset or alignment, and leaves
// Start_Pos and Start_Rot alone.
SceneObject& SkillBase::Sp_Obj(const Template& skillObject, const SceneObject& target) {
    SceneObject& instance = EffectPool::Take(skillObject, target.Position(), target.Rotation());
    DataContinue(instance);
    return instance;
}

// Returns null for an object without a SkillBase, which may be a plain visual effect. The ready
// flag goes last, once the owner is in place.
SkillBase* SkillBase::DataContinue(SceneObject& object) const {
    SkillBase* child = object.Get<SkillBase>();
    if (child) {
        child->Owner_CS = Owner_CS;
        child->MovementSkills = MovementSkills;
        child->IsInitialization_SkillBase = true;
    }
    return child;
}

SkillBase* SkillBase::DataContinue(SceneObject& object, const Vec3& position, const Vec3& rotation) const {
    SkillBase* child = DataContinue(object);
    if (child)
        child->Start_Pos = position, child->Start_Rot = rotation;
    return child;
}

Vec3 SkillBase::GetAlignRotation(Vec3 eulerAngles) const {
    if (AlignRotationToZero_X)
        eulerAngles.x = 0;
    if (AlignRotationToZero_Y)
        eulerAngles.y = 0;
    if (AlignRotationToZero_Z)
        eulerAngles.z = 0;
    return eulerAngles;
}

// Searches inactive children too. The -1 for no snake is a value that Get_Player_Transform turns
// into null.
int SkillBase::Get_ID(const SceneObject& object) {
    const GSidentification* identification = object.GetInChildren<GSidentification>(Inactive::Include);
    return identification && identification->gSnake ? identification->id() : -1;
}

void SkillBase::Up_Data(const std::vector<int>& ids) const {
    RUDP_GamePlay_SendMessage* sender = RUDP_GamePlay_SendMessage::Instance.Get();
    const DudavIzave* owner = OwnerSnake();
    // Tested before the owner, so that without a sender the hit is still logged even for an
    // ownerless skill.
    if (!sender) {
        std::string line = fmt::format("傷害:{} && 異常:{}\nIDs:", Attack_ID, Status_Effects_Index);
        for (const int id : ids)
            line += fmt::format("{},", id);
        return Log::Debug("{}", line);
    }
    if (!owner)
        return;
    // Damage and status are separate reports: a skill may send both, either or neither. The text
    // "null" counts as no attack, like an empty id.
    if (!Attack_ID.empty() && Attack_ID != "null")
        sender->Send_ApplayDamage(owner->playerID, Effect_Per_Damage, Attack_ID, ids);
    if (Status_Effects_Index >= 1)
        sender->Send_StatusEffects(owner->playerID, Status_Effects_Index, ids);
}

SceneObject* SkillBase::Get_Player_Transform(int id) {
    // Checked before the narrowing to eight bits, where 256 would wrap to snake 0 and -1 to snake
    // 255.
    if (id < 0 || id > 255)
        return nullptr;
    const DudavIzave* snake = DudavIzaveSnakeManager::GetDudavIzaveByID(static_cast<std::uint8_t>(id));
    return snake ? snake->Head() : nullptr;
}

// A null skill fails each cast and so ends, like any other kind, with an empty shape.
SkillAim_Data SkillBase::AimData(const SkillBase* skill) {
    if (const auto* damage = dynamic_cast<const skill_Damage*>(skill))
        return damage->ToAimData();
    if (const auto* emitter = dynamic_cast<const skill_PointTransmitter_n*>(skill))
        return emitter->ToAimData();
    if (const auto* emitter = dynamic_cast<const skill_PointTransmitter*>(skill))
        return emitter->ToAimData();
    return {};
}

SkillAim_Data SkillBase::Move_Skill_Aim_Data(SkillAim_Data aim) const {
    using Mod = SkillAim_Data::Mod_enum;
    // Aim data is flat: the local x and z become sideways and forward, and the height is dropped.
    if (SkillMoveMod == ::Vyperon::SkillMoveMod::FollowCaster)
        aim.ToPot += Vec2(MovePotOffset.x, MovePotOffset.z);
    SkillAim_Data move;
    move.Mod = MoveMaxHeigh == 0 ? Mod::Line : Mod::Circle;
    // A floor of 0.2 keeps the travel shape visible for thin or shapeless skills: an aim width of
    // 0.05 gives 0.2, one of 1.5 stays.
    move.Power = Vec2(std::max(aim.Power.x, 0.2f));
    move.ToPot = Vec2(MoveToPosition.x, MoveToPosition.z);
    // The landing skill is read from the template without spawning it. Its shape hangs below the
    // travel part, which in turn hangs below the skill's own.
    if (MoveEndSkillObj)
        if (const SkillBase* landing = MoveEndSkillObj->Get<SkillBase>())
            move.OtherData = {AimData(landing)};
    aim.OtherData.push_back(std::move(move));
    return aim;
}

void SkillBase::OnDisabled() {
    Reset();
}

// A move that is still under way is dropped rather than completed, so that a pooled object never jumps on its return.
void SkillBase::Reset() {
    // The kill needs the handle, so it comes before the clearing. It also keeps the completion
    // callback, which holds this object, from spawning the landing skill later.
    Tweens::Kill(mySequenceXYZ.Get());
    mySequenceXYZ = nullptr;
    // The next life has to wait for a new DataContinue before it acts.
    IsInitialization_SkillBase = false;
    Start_Pos = Start_Rot = Vec3(0);
}

} // namespace Vyperon
