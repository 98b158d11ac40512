/*
 * Measures how long the target's head stays within OutRange of StopPoint and strikes when the
 * deadline passes. ReEvent sets the centre, the deadline and stage 0, and OnFrame moves through
 * kStageLeads one stage at a time. Leaving the circle, dying or being struck leads back to
 * ReEvent. With the default 30 seconds, the warnings come after 10, 20 and 25 seconds and the
 * strike after 30.
 */
#include "combat/stages/turtle_lightning_event.h"

#include "combat/skills/skill_punching.h"
#include "engine/scene/effect_pool.h"
#include "engine/scene/time.h"
#include "foundation/text/term_store.h"
#include "match/markers/notices.h"
#include "match/snake/dudav_izave.h"

namespace Vyperon {

void TurtleLightningEvent::SetTarget(DudavIzave* target) {
    Target = target;
    ReEvent();
}

void TurtleLightningEvent::ReEvent() {
    const SceneObject* head = Target ? Target->Head() : nullptr;
    if (!head)
        return;
    MaximumResidenceTimeN = Time::Now() + MaximumResidenceTime;
    StopPoint = head->Position();
    Object().SetPosition(StopPoint);
    ReturnPrompt();
    EventStage = 0;
}

void TurtleLightningEvent::ReturnPrompt() {
    if (SceneObject* prompt = _PromptObj.Get(); prompt && prompt->IsActive())
        EffectPool::Return(*prompt);
    // The handle is cleared even if the prompt was already inactive, so a later call cannot return
    // the same object again.
    _PromptObj = nullptr;
}

void TurtleLightningEvent::UseSkillObj() {
    SceneObject* head = Target ? Target->Head() : nullptr;
    if (!head || !SkillObj)
        return;
    SceneObject& lightning = EffectPool::Take(SkillObj, head->Position(), head->Rotation());
    SkillBase* skill = lightning.Get<SkillBase>();
    if (!skill)
        return;
    lightning.SetPosition(head->Position());
    lightning.SetEulerAngles(skill->GetAlignRotation(head->EulerAngles()));
    skill->SetOwner(head);
    skill->Damage = 999;
    if (auto* charge = lightning.Get<skillPunching>())
        charge->target = &Object();
    // The flag goes up last, when the owner, the damage and any charge target are in place.
    skill->IsInitialization_SkillBase = true;
}

// Stages 3 to 5 show nothing; OnFrame only counts through them on the way to the strike.
void TurtleLightningEvent::Warn(int stage) {
    if (stage == 0) {
        GamePlayUI_NoticeEvent::NewNotice(LocalizationLgg::GetText("GamePlay_TurtleLightningEvent_01"));
        if (PromptObj)
            _PromptObj = &EffectPool::Take(PromptObj, StopPoint, Object().Rotation());
    } else if (stage == 1 || stage == 2) {
        const int seconds = static_cast<int>(kStageLeads[stage]);
        GamePlayUI_NoticeEvent::NewNotice(LocalizationLgg::GetText("GamePlay_TurtleLightningEvent_02") +
                                          std::to_string(seconds) +
                                          LocalizationLgg::GetText("GamePlay_TurtleLightningEvent_03"));
    }
}

void TurtleLightningEvent::OnFrame() {
    if (!Target)
        return;
    // A dead target restarts the watch on every frame, so the full time runs from its return to
    // life.
    if (Target->IsDie())
        return ReEvent();
    const SceneObject* head = Target->Head();
    if (!head)
        return;
    NowDistance = glm::distance(StopPoint, head->Position());
    if (NowDistance >= OutRange)
        ReEvent();

    constexpr int kStrike = static_cast<int>(std::size(kStageLeads)) - 1;
    // The range test comes first and keeps the index inside kStageLeads.
    if (EventStage < 0 || EventStage > kStrike || Time::Now() < MaximumResidenceTimeN - kStageLeads[EventStage])
        return;
    if (EventStage == kStrike) {
        UseSkillObj();
        return ReEvent();
    }
    if (EventStage == 0) {
        // From here the circle is measured on the ground, from where the head was at this warning.
        StopPoint = {head->Position().x, 0, head->Position().z};
        Object().SetPosition(StopPoint);
    }
    // Warn gets the current stage and the counter then advances, so each warning appears once per
    // watch.
    Warn(EventStage++);
}

} // namespace Vyperon
