// The icon carousel: a horizontal list whose icons grow towards the middle of the view, whose middle icon is reported
// by index, and which slides to rest on an icon once the player lets go.
//
// Positions are design units along the list. An icon's place in the view is the content's position plus the icon's
// place in the content; the view's middle is 0. The layout draws each icon row at its X, Y and Size.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/data_context.h"

#include <functional>

namespace Vyperon {

// The part of a list row that the carousel moves: its place in the content and its size.
struct SkinIconSizeCorrection : DataContext {
    Property<float> Size{this, "Size", 1};
    Property<float> X{this, "X"};
    Property<float> Y{this, "Y"};
};

// What the carousel needs of the scrolled list: its rows and the content's position in the view.
struct SkinIconContent {
    std::function<int()> Count;
    std::function<SkinIconSizeCorrection&(int)> Icon;
    // Unused by a list that moves by itself.
    std::function<float()> Width;
    std::function<Vec2()> Position;
    std::function<void(Vec2)> SetPosition;
    // Off during a slide: no drag and no inertia.
    std::function<void(bool)> SetScrollable;

    float IconViewX(int index) const { return Position().x + Icon(index).X; }
    int LastIndex() const { return Count() - 1; }
};

// Lays the icons out along the content, with room for the grown ones.
struct SkinIconGrid {
    float Offset_X = 0;
    float Offset_AllX = 0;
    float Add_X_BySize = 0;
    float Add_X = 0;
    // Lifts a shrunk icon to keep its lower edge on the line.
    float Offset_Y = 0;

    void Layout(const SkinIconContent& content) const;
    float CalculationSpacingX(float beforeSize, float nowSize) const;
};

// Sizes the icons by their distance from the middle and finds the one at full size.
struct SkinIconAnchor {
    VY_NESTED_ENUM(EPosName, int, Pos_Left, Pos_Right, Pos_Mid, Pos_MidLeft, Pos_MidRight);
    static constexpr float kSmallest = 0.7f;

    float Pos_Left = 0, Pos_MidLeft = 0, Pos_Mid = 0, Pos_MidRight = 0, Pos_Right = 0;
    float AllowRange = 0;

    int NowMidSkinIconIndex = 0;
    bool IsHaveMidSkinIcon = false;
    Vec2 Pos_My_Inst;

    float GetPos(EPosName name) const;
    // A size for an icon at that place in the view; the previous one where the bands leave it unchanged.
    float SizeAt(float x, float previous) const;
    void Measure(const SkinIconContent& content);
};

// Slides the content to rest on one icon: at once for a tap, after the list has come to rest for a drag.
class SkinIconLock final : public Component {
public:
    bool IsUseLock = true;
    int NowIndex = 0;
    float IconSpacing = 0, IconSpacingAdd = 0;
    float Time_CheckDelay = 0.1f, Time_BoundaryCheckDelay = 0.3f, Time_CheckRange = 0.05f;
    float Speed_Correction = 1000;
    static constexpr float kTapSlideSeconds = 0.5f;

    SkinIconContent Content;
    SkinIconAnchor* SkinIconAnchor_My = nullptr;
    Vec2 Pos_My_Inst;

    bool IsBoundary() const { return NowIndex == 0 || NowIndex == Content.LastIndex(); }
    float CheckDelayTime() const { return IsBoundary() ? Time_BoundaryCheckDelay : Time_CheckDelay; }
    // Where the content rests on an icon.
    Vec2 GetNowIconPos(int index) const;
    bool IsSliding() const { return Tween_Inst && Tween_Inst->IsPlaying(); }

    void CancelUpdatePos();
    void UseUpdatePos(SkinIconAnchor& anchor);
    void UpdatePos(bool useDefaultSpeed);

private:
    void CheckPosMy();

    Handle<Tween> Tween_Inst;
};

// The three together, stepped once a frame by the window that owns the list: sizes, then places.
struct SkinIconCarousel {
    SkinIconGrid Grid;
    SkinIconAnchor Anchor;

    void Step(const SkinIconContent& content) {
        Anchor.Measure(content);
        Grid.Layout(content);
    }
    // Icons `step` apart, of which only the middle one is at full size while the list rests, and a lock whose snap
    // step is that same step, so that a slide to an icon ends with that icon in the middle.
    void Configure(float step, float lift, SkinIconLock& lock);
    // The content's width that lets the list scroll from its first icon to its last.
    float ContentWidth(int count) const { return Grid.Offset_X * static_cast<float>(std::max(count - 1, 0)); }
};

} // namespace Vyperon
