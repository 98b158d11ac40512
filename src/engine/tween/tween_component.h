// Tweens that sit on an object as components, so that scenes can hold them and code can play them again and again.
#pragma once

#include "engine/math/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace Vyperon {

// Turns time into a factor while it is enabled. One that plays once disables itself at its end.
class TweenComponent : public Component {
public:
    VY_NESTED_ENUM(Style, int, Once, Loop, PingPong);

    Style style = Style::Once;
    // The factor goes through the ease and then the curve, which may overshoot.
    EaseType ease = EaseType::Linear;
    Curve animationCurve = Curve::Linear();
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;
    VY_FIELDS(style, ease, animationCurve, duration, delay, ignoreTimeScale)

    Event<> onFinished;

    // Finds or adds the object's tween of this type, and starts it afresh as a plain linear one.
    template <class T>
    static T& Begin(SceneObject& object, float duration, float delay = 0) {
        T& tween = object.GetOrAdd<T>();
        static_cast<TweenComponent&>(tween).BeginPlain(duration, delay);
        return tween;
    }

    // Both go on from the present factor.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Shows the start of the present direction, and waits out the delay again.
    void ResetToBeginning();
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void OnFrame() override;
    void OnDisabled() override { waitedSeconds_ = 0; }

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    void BeginPlain(float seconds, float delaySeconds);
    void Play(bool forward);

    float factor_ = 0;
    float waitedSeconds_ = 0;
    bool forward_ = true;
};

// Drives one value from `from` to `to`. A member says how to read and write it.
template <class T>
class ValueTweenComponent : public TweenComponent {
public:
    T from{}, to{};
    VY_FIELDS_WITH_BASE(TweenComponent, from, to)

    virtual T Value() = 0;
    virtual void SetValue(const T& value) = 0;

    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // Starts the object's tween of type Self from the present value. Without a duration it arrives at once.
    template <class Self>
    static Self& BeginTo(SceneObject& object, float duration, const T& target) {
        Self& tween = TweenComponent::Begin<Self>(object, duration);
        tween.from = tween.Value();
        tween.to = target;
        if (duration <= 0) {
            tween.Sample(1, true);
            tween.SetEnabled(false);
        }
        return tween;
    }

protected:
    // Unclamped. A member whose value must not overshoot overrides it.
    void OnUpdate(float factor, bool) override { SetValue(static_cast<T>(from * (1 - factor) + to * factor)); }
};

class TweenPosition final : public ValueTweenComponent<Vec3> {
public:
    bool worldSpace = false;
    VY_FIELDS_WITH_BASE(ValueTweenComponent<Vec3>, worldSpace)

    Vec3 Value() override { return worldSpace ? Object().Position() : Object().LocalPosition(); }
    void SetValue(const Vec3& value) override {
        worldSpace ? Object().SetPosition(value) : Object().SetLocalPosition(value);
    }
};

// Blends local Euler angles one by one, so it can make several turns.
class TweenRotation final : public ValueTweenComponent<Vec3> {
public:
    Vec3 Value() override { return Object().LocalEulerAngles(); }
    void SetValue(const Vec3& value) override { Object().SetLocalEulerAngles(value); }
};

class TweenScale final : public ValueTweenComponent<Vec3> {
public:
    TweenScale() { from = to = Vec3(1); }

    Vec3 Value() override { return Object().LocalScale(); }
    void SetValue(const Vec3& value) override { Object().SetLocalScale(value); }
};

} // namespace Vyperon
