/*
 * Turns the timing and target data of one component into engine tweens, then follows up on each
 * frame what the tweens cannot do alone. PlayTween starts everything in one call: placements, then
 * values, then texts, with Pace giving each tween its curve and delay. Most values are written
 * straight to their target by the tween, but a counting text only has its number tweened, and
 * OnFrame turns that number into words. OnFrame also owns the loop and the timer, so both need the
 * component to receive frames.
 */
#include "ui/framework/helpers/canvas_tween.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace Vyperon {

namespace {

// Writes the straight line back into the data, so an empty curve is replaced once and later plays
// find it filled.
void Pace(Tween& tween, J_Canvas_Tween::Timing& timing) {
    if (timing.Curve.keys.empty())
        timing.Curve = Curve::Linear();
    tween.SetEase(timing.Curve).SetDelay(timing.DelayTime);
}

// Tweens one value of a component through its getter and setter, for as long as that component lives.
template <class Target, class Get, class Set, class Value>
void Play(Target* target, Get get, Set set, std::optional<Value> start, Value end, J_Canvas_Tween::Timing& timing) {
    // The start value is set at once, before the delay begins, so a target waits out its delay at
    // the start value. Without one, the target stays as it is until the tween moves it.
    if (start)
        std::invoke(set, target, *start);
    Pace(Tweens::To(target, std::bind_front(get, target), std::bind_front(set, target), end, timing.ShowTime), timing);
}

// Joins a flag and its value for Play: false with 5 gives nothing, true with 5 gives 5.
template <class Value>
std::optional<Value> If(bool isSet, Value value) {
    return isSet ? std::optional(value) : std::nullopt;
}

} // namespace

std::vector<SceneObject*> J_Canvas_Tween::Placed::Targets() const {
    std::vector<SceneObject*> targets{RectTarget ? &RectTarget->Object() : nullptr, PlainTarget};
    std::erase(targets, nullptr);
    return targets;
}

void J_Canvas_Tween::OnEnabled() {
    if (IsPlayWhenEnabled)
        PlayTween();
}

void J_Canvas_Tween::PlayTween() {
    IsPlay = true;
    // Playing again before the timer fires moves it back, as it counts from the latest play.
    if (IsUseTimerEvent)
        TimerEvent_TimeN = Time::Now() + TimerEvent_Time;
    PlayPlacements();
    PlayValues();
    PlayTexts();
}

void J_Canvas_Tween::PlayPlacements() {
    for (TweenMoveData& move : TweenMoveDatas) {
        if (move.RectTarget)
            Play(move.RectTarget.Get(), &Widget::AnchoredPosition, &Widget::SetAnchoredPosition,
                 If(move.IsStartPos, Vec2(move.StartPos)), Vec2(move.MovePosXY), move);
        // A plain object takes all three coordinates, while the widget above drops z.
        if (move.PlainTarget)
            Play(move.PlainTarget.Get(), &SceneObject::Position, &SceneObject::SetPosition,
                 If(move.IsStartPos, move.StartPos), move.MovePosXY, move);
    }
    for (TweenRotationData& turn : TweenRotationDatas) {
        for (SceneObject* target : turn.Targets()) {
            if (turn.IsStartRotation)
                target->SetLocalEulerAngles(turn.StartRotation);
            Pace(Tweens::Rotate(*target, turn.RotationPos, turn.ShowTime), turn);
        }
    }
    for (TweenSizeData& size : TweenSizeDatas)
        for (SceneObject* target : size.Targets())
            Play(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, If(size.IsStartSize, size.StartSize),
                 size.SizePos, size);
}

void J_Canvas_Tween::PlayValues() {
    for (TweenColorData& color : TweenColorDatas)
        if (HasTarget(color.Image))
            Play(color.Image.Get(), &Graphic::GetColor, &Graphic::SetColor, If(color.IsStartColor, color.StartColor),
                 color.EndColor, color);
    for (TweenAlphaData& fade : TweenAlphaDatas)
        if (HasTarget(fade.GroupTarget))
            Play(fade.GroupTarget.Get(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha,
                 If(fade.IsStartAlpha, fade.StartAlpha), fade.EndAlpha, fade);
    for (TweenSliderData& slide : TweenSliderDatas)
        if (HasTarget(slide.Slider))
            Play(slide.Slider.Get(), &SliderWidget::Value, &SliderWidget::SetValue,
                 If(slide.IsStartValue, slide.StartValue), slide.EndValue, slide);
}

void J_Canvas_Tween::PlayTexts() {
    for (std::size_t i = 0; i < TweenTextDatas.size(); ++i) {
        TweenTextData& count = TweenTextDatas[i];
        if (!HasTarget(count.Text))
            continue;
        if (count.IsStartValue)
            count.Text->SetText(count.StartString + count.EndString);
        count.ValueN = count.StartValue;
        count.IsPlay = true;
        count.EndTime = Time::Now() + count.ShowTime + count.DelayTime;
        // The tween holds an index, not a reference, because a growing list would move its
        // entries. The list must not shrink during a count, or at() throws.
        Pace(Tweens::To(
                 this, [this, i] { return TweenTextDatas.at(i).ValueN; },
                 [this, i](int value) { TweenTextDatas.at(i).ValueN = value; }, count.EndValue, count.ShowTime),
             count);
    }
}

bool J_Canvas_Tween::HasTarget(const Tracked* target) const {
    if (!target)
        Log::Warning("A tween of {} lacks its target", Object().Name());
    return target;
}

void J_Canvas_Tween::OnFrame() {
    if (!IsPlay)
        return;
    const double now = Time::Now();
    for (TweenTextData& count : TweenTextDatas) {
        if (!count.IsPlay || !count.Text)
            continue;
        // With a play at 10, a delay of 0.5 and a length of 2, EndTime is 12.5. The first frame at
        // or after it writes EndValue, and later frames leave the text alone.
        count.IsPlay = now < count.EndTime;
        // Tweens run later in the frame, so the last text cannot wait for this one to arrive.
        count.Text->SetText(count.StartString + std::to_string(count.IsPlay ? count.ValueN : count.EndValue) +
                            count.EndString);
    }
    if (IsLoop && now >= LoopTimeN) {
        LoopTimeN = now + LoopTime;
        PlayTween();
    }
    if (TimerEvent_TimeN && now >= *TimerEvent_TimeN) {
        // Cleared before the handlers run, so that a handler that calls PlayTween can set a new
        // timer without losing it.
        TimerEvent_TimeN.reset();
        Invoke(TimerEvent);
        OnTimer.Raise();
    }
}

} // namespace Vyperon
