// Values that move to a goal over time, started from code:
//
//     Handle<Tween> fade = Tweens::To(this, alpha_, 0.0f, 0.5f).SetDelay(1).OnComplete([this] { Close(); });
//     Tweens::Move(Object(), goal, 2).SetEase(EaseType::Linear);
//     Tweens::Kill(fade);
//
// A tween starts with the next animation pass, reads its start value once its delay is over, eases out-quad and follows
// game time. It ends with its owner, and runs on while the owner is inactive.
#pragma once

#include "engine/core/event.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"

namespace Vyperon {

class SceneObject;

enum class LoopType { Restart, Yoyo };

class Tween : public Tracked {
public:
    static constexpr int kForever = -1;

    Tween(const Tracked* owner, float seconds) : owner_(owner->Life()), durationSeconds_(seconds) {}
    operator Handle<Tween>() { return this; }

    Tween& SetEase(EaseType ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    // How often it plays in all; 0 counts as once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Off, the tween stays after it completes and can be restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTimeScale(float scale);
    Tween& UseRealTime();
    // The end value is an offset from the start value.
    Tween& SetRelative();
    Tween& OnUpdate(Action callback);
    // At the end of each loop.
    Tween& OnStepComplete(Action callback);
    Tween& OnComplete(Action callback);

    // Heads for a new goal from the value as it is now, taking the whole duration again. T is the tween's own type.
    template <class T>
    Tween& ChangeEndValue(const T& end);

    bool IsPlaying() const { return IsAlive() && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Plays again from the same start value, delay included.
    void Restart();
    // Jumps to the end and runs the callbacks. An endless tween has no end to jump to.
    void Complete();
    void Kill(bool complete = false);

protected:
    virtual void ReadStart(bool isRelative) = 0;
    virtual void Apply(float factor) = 0;

private:
    friend class TweenRunner;

    void Advance(float seconds);
    void Show(double loopsPlayed);
    void Notify(const Action& callback) const;

    LifeToken owner_;
    float durationSeconds_;
    float delaySeconds_ = 0;
    double elapsedSeconds_ = 0;
    float timeScale_ = 1;
    EaseType ease_ = EaseType::OutQuad;
    Curve curve_;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool autoKill_ = true, realTime_ = false, relative_ = false;
    bool started_ = false, paused_ = false, complete_ = false;
    Action onUpdate_, onStepComplete_, onComplete_;
};

// T is a whole number, or has + and - and can be multiplied by a float.
template <class T>
class ValueTween : public Tween {
public:
    ValueTween(const Tracked* owner, std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : Tween(owner, seconds), get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    virtual T Between(const T& start, const T& end, float factor) const {
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(std::nearbyint(start + (static_cast<double>(end) - start) * factor));
        else
            return Math::LerpUnclamped(start, end, factor);
    }

private:
    friend class Tween;

    void ReadStart(bool isRelative) override {
        start_ = get_();
        if (isRelative)
            end_ = start_ + end_;
    }
    void Apply(float factor) override { set_(factor == 1 ? end_ : Between(start_, end_, factor)); }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{}, end_;
};

template <class T>
Tween& Tween::ChangeEndValue(const T& end) {
    dynamic_cast<ValueTween<T>&>(*this).end_ = end;
    started_ = relative_ = false;
    Restart();
    elapsedSeconds_ = delaySeconds_;
    return *this;
}

namespace Tweens {

Tween& Start(std::unique_ptr<Tween> tween);
// Does nothing for a tween that is gone.
void Kill(Tween* tween, bool complete = false);

template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween& To(const Tracked* owner, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return Start(std::make_unique<ValueTween<T>>(owner, std::move(get), std::move(set), end, seconds));
}

// `value` must live as long as the owner.
template <class T>
Tween& To(const Tracked* owner, T& value, std::type_identity_t<T> end, float seconds) {
    return To(
        owner, [&value] { return value; }, [&value](T next) { value = next; }, end, seconds);
}

enum class Axis { X, Y, Z };

Tween& Move(SceneObject& object, const Vec3& position, float seconds);
Tween& LocalMove(SceneObject& object, const Vec3& position, float seconds);
// One world coordinate; the others stay free for other tweens.
Tween& MoveAlong(SceneObject& object, Axis axis, float coordinate, float seconds);
Tween& Scale(SceneObject& object, const Vec3& localScale, float seconds);
// Both turn the shortest way.
Tween& Rotate(SceneObject& object, const Vec3& eulerDegrees, float seconds);
Tween& LocalRotate(SceneObject& object, const Vec3& eulerDegrees, float seconds);

struct PathOptions {
    // A Catmull-Rom curve, or straight lines.
    bool smooth = true;
    // Turns the object to face along the path.
    bool faceForward = false;
};

// From where the object is through the world points, at an even speed before easing.
Tween& Path(SceneObject& object, std::vector<Vec3> points, float seconds, PathOptions options = {});

} // namespace Tweens
} // namespace Vyperon
