// The snake view's skill slots and the statuses on it.
#include "combat/channel/send_message.h"
#include "combat/skills/skill_message.h"
#include "combat/skills/skill_punching.h"
#include "combat/skills/skill_state_control.h"
#include "engine/core/log.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "foundation/tables/tables.h"
#include "match/snake/dudav_izave.h"
#include "match/world/world_manager.h"

namespace Vyperon {

// Cool-downs advance first; then the statuses that AddSkillStatus has queued are turned into
// effects on the head.
void DudavIzave::OnFrame() {
    UpdateSkillCD();
    ProcessSkillStatus();
}

void DudavIzave::UpdateSkillCD() {
    // UP_SkillTimeN spaces out the skin check by one time unit, while the cool-downs below still
    // advance on every call.
    if (Time::Now() >= UP_SkillTimeN) {
        UP_SkillTimeN = Time::Now() + 1;
        if (!playerModelName.empty() && playerModelName != LastSkinName) {
            LastSkinName = playerModelName;
            Initial_SkillData();
            IsInitialSkill = true;
        }
    }
    UpdateSkillDatasCD();
}

// Cool-downs run only once the match has started.
void DudavIzave::UpdateSkillDatasCD() {
    if (DudavIzaveWorldManager::isStartGame)
        for (SkillData& slot : SkillDatas)
            slot.CDTimeN += Time::Delta();
}

void DudavIzave::Initial_SkillData() {
    if (!SkillDatas.empty() || !UserServer::Table.Snake.HasByID(playerModelName))
        return;
    const SnakeRow hero = UserServer::Table.Snake.GetByID(playerModelName);
    // This order fixes the slot numbers: 0 and 1 hold the skills, 2 and 3 the passives. Add_Skill
    // appends a slot even for a missing row, so later numbers do not shift.
    for (const int index : {hero.Skill1, hero.Skill2, hero.Passive1, hero.Passive2})
        Add_Skill(index);
}

// A row that the skill list lacks makes an empty slot.
void DudavIzave::Add_Skill(int index) {
    SkillData& slot = SkillDatas.emplace_back();
    if (index == SkillData::kNone)
        return;
    const SkillMessage::SkillData* skill = SkillMessage::FindSkill(index);
    if (!skill)
        return Log::Error("技能表沒有第{}列", index);
    // The counter starts at 0, so a fresh slot has to wait out its cool-down before its first use.
    slot = {index, skill->CD, skill->UseQuantity, skill->ReviveResetCD, 0};
}

float DudavIzave::CoolDownCDTime(int slot) const {
    return SkillDatas.at(slot).CDTime * (1 - CooldownReduction);
}

// CDTimeN counts up, and a slot is ready once it reaches the reduced cool-down: a CDTime of 10
// with a CooldownReduction of 0.2 is ready at 8. The range test comes first because the indexing
// below it is unchecked.
bool DudavIzave::Examine(int slot) const {
    if (slot < 0 || slot >= std::ssize(SkillDatas))
        return false;
    const SkillData& data = SkillDatas[slot];
    return data.SkillIndex != SkillData::kNone && data.UseQuantity > 0 && data.CDTimeN >= CoolDownCDTime(slot);
}

void DudavIzave::ExamineAndSendSkill(int slot) {
    if (Examine(slot))
        SendSkill(slot);
}

// Spends a use and restarts the cool-down at once, without waiting for an answer. Readiness is not
// tested here, so go through ExamineAndSendSkill, or UseQuantity can fall below zero.
void DudavIzave::SendSkill(int slot) {
    SkillData& data = SkillDatas.at(slot);
    --data.UseQuantity;
    data.CDTimeN = 0;
    Log::Debug("請求使用技能");
    RUDP_GamePlay_SendMessage::CN_UseSkill(playerID, data.SkillIndex);
}

void DudavIzave::UseSkill(int row) {
    const SkillMessage::SkillData* skill = SkillMessage::FindSkill(row);
    SceneObject* head = Head();
    if (!skill || !head || IsDie())
        return;
    SceneObject& instance = EffectPool::Take(skill->OBJ, head->Position(), head->Rotation());
    if (SkillBase* base = instance.Get<SkillBase>()) {
        instance.SetPosition(head->Position());
        instance.SetEulerAngles(base->GetAlignRotation(head->EulerAngles()));
        base->SetOwner(head);
        base->Damage = 999; // the server decides the real damage
        // A dash carries the object that all views share.
        if (auto* dash = dynamic_cast<skillPunching*>(base))
            dash->target = &Object();
        // Set last, once the owner, the damage and a dash's target are in place.
        base->IsInitialization_SkillBase = true;
    }
}

void DudavIzave::ResetAllSkillCD() {
    for (SkillData& slot : SkillDatas)
        if (slot.ReviveResetCD)
            slot.CDTimeN = slot.CDTime;
}

void DudavIzave::CoolDownAllSkillCD() {
    for (SkillData& slot : SkillDatas)
        slot.CDTimeN = 0;
}

// Only queues the status, with the damage read from its row now; ProcessSkillStatus creates the
// object later.
void DudavIzave::AddSkillStatus(int row, SceneObject* owner) {
    const SkillMessage::SkillEffectData* effect = SkillMessage::FindEffect(row);
    if (!IsDie() && effect)
        NewSkillStatus.push_back({row, owner, effect->Damage});
}

void DudavIzave::ProcessSkillStatus() {
    SceneObject* head = Head();
    // Drains the queue from its newest entry. The pop also runs after each continue, so a failed
    // entry is dropped, not retried. The body must not add to the queue, or the pop would remove
    // the new entry instead.
    for (; !NewSkillStatus.empty(); NewSkillStatus.pop_back()) {
        const NewSkillStatusS& entry = NewSkillStatus.back();
        // A row that is already running is initialized again on its existing object, so the same
        // status does not stack.
        const auto running = std::ranges::find(SkillStatus, entry.row, &SkillStatusS::row);
        if (running != SkillStatus.end() && running->object) {
            running->object->Get<skill_StateControl>()->Initialization(*this);
            continue;
        }
        const SkillMessage::SkillEffectData* effect = SkillMessage::FindEffect(entry.row);
        if (!head || IsDie() || !effect)
            continue;
        SceneObject& object = EffectPool::Take(effect->OBJ, Object().Position(), Object().Rotation());
        skill_StateControl* status = object.Get<skill_StateControl>();
        if (!status) {
            EffectPool::Return(object);
            Log::Error("{}不是附加狀態", effect->OBJ.Name());
            continue;
        }
        // The parent is set before the local values, so that zero means the head's own place and
        // the status moves along with it.
        object.SetParent(head);
        object.SetLocalPosition(Vec3(0));
        object.SetLocalEulerAngles(Vec3(0));
        status->SetOwner(entry.owner.Get());
        status->Damage = entry.damage;
        status->DataContinue(object);
        // Listed before Initialization, so that CharacterSkillStatus_Remove could already find the
        // status if it ended there.
        SkillStatus.push_back({entry.row, &object});
        status->Initialization(*this, effect->DurationTime);
    }
}

// Looks the status up by its object, not by its row. An object that is not listed is logged and
// left alone, not returned to the pool.
void DudavIzave::CharacterSkillStatus_Remove(SceneObject& status) {
    const auto running =
        std::ranges::find(SkillStatus, &status, [](const SkillStatusS& each) { return each.object.Get(); });
    if (running == SkillStatus.end())
        return Log::Error("附加狀態返回錯誤");
    SkillStatus.erase(running);
    status.SetParent(nullptr);
    EffectPool::Return(status);
}

void DudavIzave::ForceDelAllSkillStatus() {
    // A forced exit may shrink the list, hence the backward walk and the second size test. If the
    // exit at index 2 of three entries removed two of them, index 1 would be skipped and index 0
    // still handled.
    for (auto status = SkillStatus.size(); status-- > 0;)
        if (status < SkillStatus.size() && SkillStatus[status].object)
            SkillStatus[status].object->Get<skill_StateControl>()->ForcedExitCalculation();
}

} // namespace Vyperon
