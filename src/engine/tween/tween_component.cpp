/*
 * Plays a component's factor between 0 and 1 and passes it through ease and curve to OnUpdate.
 * Playing means being enabled. A change of direction keeps the factor, so it goes back from where
 * it is.
 */
#include "engine/tween/tween_component.h"

#include "engine/scene/time.h"

namespace Vyperon {

void TweenComponent::BeginPlain(float seconds, float delaySeconds) {
    style = Style::Once;
    animationCurve = Curve::Linear();
    duration = seconds;
    delay = delaySeconds;
    onFinished.Clear();
    factor_ = waitedSeconds_ = 0;
    Play(true);
}

void TweenComponent::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
}

void TweenComponent::ResetToBeginning() {
    waitedSeconds_ = 0;
    factor_ = forward_ ? 0 : 1;
    Sample(factor_, false);
}

void TweenComponent::Sample(float factor, bool isFinished) {
    const float eased = ApplyEase(ease, factor);
    OnUpdate(animationCurve.keys.empty() ? eased : animationCurve.Evaluate(eased), isFinished);
}

void TweenComponent::OnFrame() {
    float seconds = ignoreTimeScale ? Time::RealDelta() : Time::Delta();
    // Splits the frame: with 0.1 seconds of delay left, a 0.3 second frame waits 0.1 and plays
    // 0.2.
    const float waiting = std::clamp(delay - waitedSeconds_, 0.0f, seconds);
    waitedSeconds_ += waiting;
    seconds -= waiting;
    if (seconds <= 0)
        return;

    const float step = duration > 0 ? seconds / duration : 1;
    factor_ += forward_ ? step : -step;
    // Sums of frame times fall a hair short of round numbers.
    constexpr float kSlack = 1e-5f;
    if ((style == Style::Once || duration <= 0) && (forward_ ? factor_ >= 1 - kSlack : factor_ <= kSlack)) {
        factor_ = forward_ ? 1 : 0;
        Sample(factor_, true);
        // Comes before the event, so that a listener can start the tween again.
        SetEnabled(false);
        onFinished.Raise();
        return;
    }
    if (style == Style::Loop) {
        factor_ = Math::Repeat(factor_, 1);
    } else if (style == Style::PingPong) {
        // Going forwards to 1.2 turns round and folds to 0.8; going backwards to -0.1 gives 0.1
        // and forwards.
        forward_ = forward_ == (Math::Repeat(factor_, 2) <= 1);
        factor_ = Math::PingPong(factor_, 1);
    }
    Sample(factor_, false);
}

} // namespace Vyperon
