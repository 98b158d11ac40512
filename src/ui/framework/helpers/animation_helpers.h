// Small components that animate a widget without code of its own. Their operations are commands, so that a layout
// (`Scene.call`) or an event list can run them.
#pragma once

#include "engine/math/curve.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "engine/ui/data_context.h"
#include "engine/ui/widget.h"

namespace Vyperon {

// Fades a canvas group over two seconds. A fade does not stop an earlier one.
class Canvas_TweenBehavior final : public Component, public DataContext {
public:
    Handle<CanvasGroup> canvasGroup;
    float Alpha_Default = 0;
    EaseType TweenType = EaseType::OutQuad;
    VY_FIELDS(canvasGroup, Alpha_Default, TweenType)

    Canvas_TweenBehavior();

    void FadeIn() { Change(1, true, {}); }
    void FadeOut() { Change(0, true, {}); }
    void FadeInAndUseCanvasGroup() { Change(1, true, true); }
    void FadeOutAndUnUseCanvasGroup() { Change(0, true, false); }
    void NoFadeInAndUseCanvasGroup() { Change(1, false, true); }
    void NoFadeOutAndUnUseCanvasGroup() { Change(0, false, false); }

    void OnEnabled() override { Change(Alpha_Default, false, {}); }

private:
    void Change(float alpha, bool fades, std::optional<bool> blocksHits);
};

// Scales a button when it is pressed, and back.
class ButtonPerformance final : public Component, public IPointerHandler {
public:
    struct TweenSizeData {
        Vec3 TargetSize{1};
        float ShowTime = 0;
        Vyperon::Curve Curve = Curve::Linear();
        bool IsSelf = true;
        VY_FIELDS(TargetSize, ShowTime, Curve, IsSelf)
    };

    // For the press, and for the release.
    std::vector<TweenSizeData> TweenSizeDatas;
    bool IsUsePerformance1 = false;
    VY_FIELDS(TweenSizeDatas, IsUsePerformance1)

    void TweenTargetSize(const TweenSizeData* data);

    void OnPointerDown(const PointerEvent&) override { Perform(0); }
    void OnPointerUp(const PointerEvent&) override { Perform(1); }

private:
    void Perform(std::size_t index);
};

// Shows an effect below its object: one kept copy that can be restarted, or copies that remove themselves.
class UI_Fx_Behavior final : public Component, public DataContext {
public:
    Template Fx;
    VY_FIELDS(Fx)

    Handle<SceneObject> ForReStart_Target, Inst_Target;

    UI_Fx_Behavior();

    void Init();
    void ReStart();
    void InstantiateMe(float destroyTime);

    void OnCreated() override { Init(); }

private:
    SceneObject& Copy();

    bool IsInit = false;
};

// Shows or hides a wall that keeps touches out.
class UIWorldByWidget final : public Component, public DataContext {
public:
    Handle<SceneObject> MistakeWall;
    VY_FIELDS(MistakeWall)

    UIWorldByWidget() { AddCommand("OpenWall", this, &UIWorldByWidget::OpenWall); }

    void OpenWall(bool status);
};

// Fires its widget's idle trigger, and random ones at random intervals.
class AnimatorControlTheme final : public Component {
public:
    std::string Name_Idle;
    bool IsUse_RandomPlay = false;
    float Min_RandomPlayIntervals = 0, Max_RandomPlayIntervals = 0;
    std::vector<std::string> List_RandomPlayAnimName;
    VY_FIELDS(Name_Idle, IsUse_RandomPlay, Min_RandomPlayIntervals, Max_RandomPlayIntervals, List_RandomPlayAnimName)

    void RandomAnim();

    void OnEnabled() override;
    void OnDisabled() override { CancelCalls(); }

private:
    void PlayRandomAnim();

    int Index_AnimNameList = 0;
};

} // namespace Vyperon
