/*
 * Sizes and places a row of icons around the middle of the view and brings the scrolled content to
 * rest on one of them. In each step Measure takes sizes from the places the last Layout wrote, and
 * Layout then places the icons by the new sizes. Beside this, the lock polls the content until it
 * stops, takes the middle icon's index from the anchor and slides there.
 */
#include "ui/shops/skin_icon_carousel.h"

#include "engine/core/log.h"

#include <cmath>

namespace Vyperon {

void SkinIconGrid::Layout(const SkinIconContent& content) const {
    const int count = content.Count();
    // Starts at the content's left edge. With Configure's values the two offsets below cancel out,
    // so three icons 100 apart in a width of 200 land at -100, 0 and 100.
    float x = -0.5f * content.Width();
    if (count > 1)
        x += Offset_AllX + Offset_X;
    for (int i = 0; i < count; ++i) {
        SkinIconSizeCorrection& icon = content.Icon(i);
        if (i > 0) {
            const float before = content.Icon(i - 1).Size;
            x += Offset_X;
            if (before > SkinIconAnchor::kSmallest || icon.Size > SkinIconAnchor::kSmallest)
                x += std::abs(icon.Size - SkinIconAnchor::kSmallest) * Add_X_BySize;
        }
        icon.X = x;
        icon.Y = (icon.Size - 1) * Offset_Y;
    }
}

float SkinIconGrid::CalculationSpacingX(float beforeSize, float nowSize) const {
    constexpr float kSmallest = SkinIconAnchor::kSmallest;
    return Add_X * (std::abs(nowSize - kSmallest) * Add_X + Add_X * std::abs(beforeSize - kSmallest));
}

float SkinIconAnchor::GetPos(EPosName name) const {
    switch (name) {
    case EPosName::Pos_Left:
        return Pos_Left;
    case EPosName::Pos_Right:
        return Pos_Right;
    case EPosName::Pos_Mid:
        return Pos_Mid;
    case EPosName::Pos_MidLeft:
        return Pos_MidLeft;
    case EPosName::Pos_MidRight:
        return Pos_MidRight;
    }
    Log::Debug("請輸入正確的座標名稱");
    return 0;
}

float SkinIconAnchor::SizeAt(float x, float previous) const {
    constexpr float kGrowth = 1 - kSmallest;
    const float l = Pos_Left, ml = Pos_MidLeft, mr = Pos_MidRight, r = Pos_Right, a = AllowRange;
    if (x < l)
        return kSmallest;
    // With Configure and a step of 100 the slope rises from 0.7 at -200 to 1 at -20, so -110 gives
    // 0.85. From -20 to -15 it would pass 1, and min cuts it off.
    if (x < ml + a)
        return std::min(1.f, 1 - kGrowth / (ml - l) * (ml - x));
    if (x < mr - a)
        return 1;
    if (x >= mr && x < r)
        return std::min(1.f, kGrowth / (r - mr) * (r - x) + kSmallest);
    if (x >= r + a)
        return kSmallest;
    // Left over are the bands just before Pos_MidRight and just after Pos_Right, 15 to 20 and 200
    // to 205 for a step of 100; keeping the size there stops an icon from flickering between two
    // sizes.
    return previous;
}

void SkinIconAnchor::Measure(const SkinIconContent& content) {
    const int count = content.Count();
    for (int i = 0; i < count; ++i) {
        SkinIconSizeCorrection& icon = content.Icon(i);
        icon.Size = SizeAt(content.IconViewX(i), icon.Size);
    }
    IsHaveMidSkinIcon = false;
    for (int i = 0; i < count; ++i) {
        SkinIconSizeCorrection& icon = content.Icon(i);
        if (icon.Size == 1.f) {
            NowMidSkinIconIndex = i;
            IsHaveMidSkinIcon = true;
            Pos_My_Inst = {*icon.X, *icon.Y};
            break;
        }
    }
    // With no icon at full size the old index stays, so it is clamped in case the list has become
    // shorter; an empty list gives 0.
    NowMidSkinIconIndex = std::clamp(NowMidSkinIconIndex, 0, std::max(count - 1, 0));
}

Vec2 SkinIconLock::GetNowIconPos(int index) const {
    const float i = static_cast<float>(index);
    // The opposite of the icon's place in the content: in a width of 200 with a spacing of 100,
    // icon 2 lies at 100 and the content goes to 100 - 200 = -100.
    return {Content.Width() * 0.5f - IconSpacing * i + IconSpacingAdd * i, Content.Position().y};
}

void SkinIconLock::CancelUpdatePos() {
    Tweens::Kill(Tween_Inst.Get());
    Tween_Inst = {};
    Content.SetScrollable(true);
    CancelCalls("CheckPosMy");
}

void SkinIconLock::UseUpdatePos(SkinIconAnchor& anchor) {
    if (!IsUseLock)
        return;
    SkinIconAnchor_My = &anchor;
    CancelCalls("CheckPosMy");
    CallRepeating("CheckPosMy", CheckDelayTime(), Time_CheckRange, &SkinIconLock::CheckPosMy);
    Pos_My_Inst = Content.Position();
}

void SkinIconLock::CheckPosMy() {
    const Vec2 now = Content.Position();
    // An x unchanged since the last poll counts as rest; until then each poll only notes the new
    // place.
    if (now.x != Pos_My_Inst.x) {
        Pos_My_Inst = now;
        return;
    }
    if (SkinIconAnchor_My)
        NowIndex = SkinIconAnchor_My->NowMidSkinIconIndex;
    CancelCalls("CheckPosMy");
    UpdatePos(false);
}

void SkinIconLock::UpdatePos(bool useDefaultSpeed) {
    const Vec2 target = GetNowIconPos(NowIndex);
    const Vec2 start = Content.Position();
    Content.SetScrollable(false);
    // After a drag the time follows the distance, 250 units at a speed of 1000 taking 0.25
    // seconds; a tap takes the fixed time however far it goes.
    const float seconds = useDefaultSpeed ? kTapSlideSeconds : std::abs(start.x - target.x) / Speed_Correction;
    Tweens::Kill(Tween_Inst.Get());
    Tween_Inst = Tweens::To(this, Content.Position, Content.SetPosition, target, seconds)
                     .SetEase(EaseType::OutQuad)
                     .OnComplete([this] { CancelUpdatePos(); });
}

void SkinIconCarousel::Configure(float step, float lift, SkinIconLock& lock) {
    constexpr float kFullBand = 0.2f, kHysteresis = 0.05f, kShrinkSteps = 2;
    Grid = {.Offset_X = step, .Offset_AllX = -step, .Offset_Y = lift};
    Anchor.Pos_Left = -kShrinkSteps * step;
    // At rest the next icon lies a whole step from the middle, well outside this band, and gets a
    // size of about 0.87.
    Anchor.Pos_MidLeft = -kFullBand * step;
    Anchor.Pos_MidRight = kFullBand * step;
    Anchor.Pos_Right = kShrinkSteps * step;
    Anchor.AllowRange = kHysteresis * step;
    lock.IconSpacing = step;
    lock.IconSpacingAdd = 0;
}

} // namespace Vyperon
