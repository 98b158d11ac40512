/*
 * Implements small widget animations that are driven by commands, pointer events or timers. Where
 * a needed part has not been set, the methods report it or return instead of failing. Fades and
 * button scaling hand their work to tweens, effects are copied from a template, and the random
 * triggers keep themselves going through two timed calls that schedule each other.
 */
#include "ui/framework/helpers/animation_helpers.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "ui/framework/helpers/layout_controls.h"

namespace Vyperon {

namespace {

constexpr float kFadeSeconds = 2;
// A second for each clip that plays, and a widget is in one state at a time.
constexpr float kRandomAnimSeconds = 1;

} // namespace

Canvas_TweenBehavior::Canvas_TweenBehavior() {
    AddCommand("FadeIn", this, &Canvas_TweenBehavior::FadeIn);
    AddCommand("FadeOut", this, &Canvas_TweenBehavior::FadeOut);
    AddCommand("FadeInAndUseCanvasGroup", this, &Canvas_TweenBehavior::FadeInAndUseCanvasGroup);
    AddCommand("FadeOutAndUnUseCanvasGroup", this, &Canvas_TweenBehavior::FadeOutAndUnUseCanvasGroup);
    AddCommand("NoFadeInAndUseCanvasGroup", this, &Canvas_TweenBehavior::NoFadeInAndUseCanvasGroup);
    AddCommand("NoFadeOutAndUnUseCanvasGroup", this, &Canvas_TweenBehavior::NoFadeOutAndUnUseCanvasGroup);
}

void Canvas_TweenBehavior::Change(float alpha, bool fades, std::optional<bool> blocksHits) {
    CanvasGroup* group = canvasGroup;
    if (!group)
        return SkipForLackOf(*this, "a canvas group");
    // Takes effect at once, even when the alpha needs two seconds: a group that fades out with
    // this set to false stops taking hits at the start of the fade. An empty value leaves the
    // setting alone.
    if (blocksHits)
        group->SetBlocksHits(*blocksHits);
    if (fades)
        Tweens::To(group, std::bind_front(&CanvasGroup::Alpha, group), std::bind_front(&CanvasGroup::SetAlpha, group),
                   alpha, kFadeSeconds)
            .SetEase(TweenType);
    else
        group->SetAlpha(alpha);
}

// Index 0 is the press and 1 the release. With a single entry in the list, the release passes null
// and ends in the warning below.
void ButtonPerformance::Perform(std::size_t index) {
    if (IsUsePerformance1)
        TweenTargetSize(index < TweenSizeDatas.size() ? &TweenSizeDatas[index] : nullptr);
}

void ButtonPerformance::TweenTargetSize(const TweenSizeData* data) {
    if (!data)
        Log::Warning("{} lacks its size-tween data", Object().Name());
    else if (!data->IsSelf)
        Log::Debug("請提供 [作用對象]");
    else
        Tweens::Scale(Object(), data->TargetSize, data->ShowTime).SetEase(data->Curve);
}

UI_Fx_Behavior::UI_Fx_Behavior() {
    AddCommand("ReStart", this, &UI_Fx_Behavior::ReStart);
    AddCommand("InstantiateMe", this, &UI_Fx_Behavior::InstantiateMe);
}

SceneObject& UI_Fx_Behavior::Copy() {
    SceneObject& copy = Instantiate(Fx, &Object());
    copy.SetLocalPosition({});
    return copy;
}

void UI_Fx_Behavior::Init() {
    // The flag is set before Fx is checked, so Init does its work once even if it finds no effect.
    // An Fx assigned later serves InstantiateMe, but ReStart still has no copy and returns.
    if (std::exchange(IsInit, true))
        return;
    if (!Fx)
        return SkipForLackOf(*this, "an effect");
    ForReStart_Target = &Copy();
    ForReStart_Target->SetAsFirstSibling();
    ForReStart_Target->SetActive(false);
}

void UI_Fx_Behavior::ReStart() {
    Init();
    if (!ForReStart_Target)
        return;
    // Switching off first makes a copy that is already active go through being enabled again;
    // setting it active alone would change nothing.
    ForReStart_Target->SetActive(false);
    ForReStart_Target->SetActive(true);
}

void UI_Fx_Behavior::InstantiateMe(float destroyTime) {
    Init();
    if (!Fx)
        return;
    // The handle follows the newest copy; earlier ones still remove themselves when their own time
    // is up.
    Inst_Target = &Copy();
    Inst_Target->SetActive(true);
    Inst_Target->DestroyAfter(destroyTime);
}

void UIWorldByWidget::OpenWall(bool status) {
    if (MistakeWall)
        MistakeWall->SetActive(status);
    else
        SkipForLackOf(*this, "a wall");
}

void AnimatorControlTheme::OnEnabled() {
    Widget* animator = Object().Get<Widget>();
    if (!animator)
        return SkipForLackOf(*this, "a widget");
    animator->SetTrigger(Name_Idle);
    RandomAnim();
}

// Starts one round: choose a trigger, wait, fire it in PlayRandomAnim, which calls back here a
// second later. With intervals from 3 to 5, triggers come 4 to 6 seconds apart. The round goes on
// until OnDisabled cancels the calls.
void AnimatorControlTheme::RandomAnim() {
    if (!IsUse_RandomPlay)
        return;
    if (List_RandomPlayAnimName.empty())
        return SkipForLackOf(*this, "random triggers");
    Index_AnimNameList = Random::Range(0, static_cast<int>(List_RandomPlayAnimName.size()));
    RestartInvoke("PlayRandomAnim", Random::Range(Min_RandomPlayIntervals, Max_RandomPlayIntervals),
                  &AnimatorControlTheme::PlayRandomAnim);
}

void AnimatorControlTheme::PlayRandomAnim() {
    // The index was chosen before the wait, so at() throws if the list has since become too short
    // for it.
    Object().GetOrAdd<Widget>().SetTrigger(List_RandomPlayAnimName.at(Index_AnimNameList));
    RestartInvoke("RandomAnim", kRandomAnimSeconds, &AnimatorControlTheme::RandomAnim);
}

} // namespace Vyperon
