/*
 * Runs tweens that code starts. A service owns them: each animation pass advances those that play,
 * and the frame's end frees those that are dead or have lost their owner. Advancing turns time
 * into a number of loops played, which becomes an eased factor, then a written value, then
 * callbacks. Completing a tween by hand joins the same path at its last step.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace Vyperon {

class TweenRunner final : public EngineService {
public:
    Tween& Add(std::unique_ptr<Tween> tween) { return *tweens_.emplace_back(std::move(tween)); }

    void OnAnimate() override {
        // Callbacks may add tweens; those wait for the next pass.
        for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
            // Refers to the tween and not to its slot, so it stays valid when a callback adds a
            // tween and the vector moves its slots.
            Tween& tween = *tweens_[i];
            if (!tween.owner_.IsAlive())
                tween.Kill();
            if (!tween.IsPlaying())
                continue;
            try {
                tween.Advance(tween.realTime_ ? Time::RealDelta() : Time::Delta());
            } catch (const std::exception& error) {
                Log::Error("A tween failed and was stopped: {}", error.what());
                tween.Kill();
            }
        }
    }

    // Dead tweens are freed here and not on Kill, because a callback may kill the tween whose Show
    // is still running.
    void OnFrameEnd() override {
        std::erase_if(tweens_, [](const auto& tween) { return !tween->IsAlive() || !tween->owner_.IsAlive(); });
    }

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

Tween& Tween::SetEase(EaseType ease) {
    ease_ = ease;
    curve_ = {};
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delaySeconds_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? kForever : std::max(count, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    timeScale_ = scale;
    return *this;
}

Tween& Tween::UseRealTime() {
    realTime_ = true;
    return *this;
}

Tween& Tween::SetRelative() {
    relative_ = true;
    return *this;
}

Tween& Tween::OnUpdate(Action callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Action callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Action callback) {
    onComplete_ = std::move(callback);
    return *this;
}

// Leaves started_ set, so the start isn't read again and a relative end isn't offset twice. A
// killed tween stays dead.
void Tween::Restart() {
    elapsedSeconds_ = 0;
    loopsDone_ = 0;
    paused_ = complete_ = false;
}

void Tween::Complete() {
    if (IsAlive() && owner_.IsAlive() && !complete_ && loops_ != kForever)
        Show(loops_);
}

void Tween::Kill(bool complete) {
    if (complete)
        Complete();
    EndLife();
}

void Tween::Advance(float seconds) {
    // Sums of frame times fall a hair short of round numbers.
    constexpr double kSlackSeconds = 1e-6;
    // The scale also applies to the delay: at scale 2, a delay of 1 second is over after half a
    // second.
    elapsedSeconds_ += seconds * timeScale_;
    const double playedSeconds = elapsedSeconds_ - delaySeconds_ + kSlackSeconds;
    // Without a duration there is nothing to divide by, so a finite tween counts all its loops as
    // played and completes at once.
    if (playedSeconds >= 0)
        Show(durationSeconds_ > 0 ? playedSeconds / durationSeconds_ : std::max(loops_, 1));
}

// Takes the loops played since the delay, with the fraction as progress in the present one. With
// three yoyo loops, 1.25 is loop 1 at 0.25, which runs backwards and gives 0.75; 3 is complete and
// gives loop 2 at 1.
void Tween::Show(double loopsPlayed) {
    if (!std::exchange(started_, true))
        ReadStart(relative_);

    complete_ = loops_ != kForever && loopsPlayed >= loops_;
    const int loop = complete_ ? loops_ - 1 : static_cast<int>(loopsPlayed);
    float progress = complete_ ? 1 : static_cast<float>(loopsPlayed - loop);
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1)
        progress = 1 - progress;
    Apply(curve_.keys.empty() ? ApplyEase(ease_, progress) : curve_.Evaluate(progress * curve_.keys.back().time));

    // Any callback may restart or kill the tween, or destroy its owner.
    const int loopsDone = complete_ ? loops_ : loop;
    // Stored before the callbacks, so that a Restart in one of them isn't overwritten. A long
    // frame that passes several loops still counts as one step.
    const bool loopEnded = std::exchange(loopsDone_, loopsDone) < loopsDone;
    Notify(onUpdate_);
    if (loopEnded)
        Notify(onStepComplete_);
    // complete_ is read anew here and below, because a Restart in an earlier callback clears it,
    // and then the tween must play on.
    if (complete_)
        Notify(onComplete_);
    if (complete_ && autoKill_)
        EndLife();
}

void Tween::Notify(const Action& callback) const {
    if (callback && IsAlive() && owner_.IsAlive())
        callback();
}

namespace {

// Turns each axis by its own shortest angle: from 350 to 10 it adds 20 degrees, so halfway is 360.
// The last step still writes the end value itself, 10.
class TurnTween final : public ValueTween<Vec3> {
public:
    using ValueTween::ValueTween;

private:
    Vec3 Between(const Vec3& start, const Vec3& end, float factor) const override {
        Vec3 turn;
        for (int axis = 0; axis < 3; ++axis)
            turn[axis] = Math::DeltaAngle(start[axis], end[axis]);
        return start + turn * factor;
    }
};

// The curve is laid out as short straight pieces, so that distance along it can be measured.
class PathTween final : public Tween {
public:
    PathTween(SceneObject& object, std::vector<Vec3> points, float seconds, Tweens::PathOptions options)
        : Tween(&object, seconds), object_(object), points_(std::move(points)), options_(options) {}

private:
    static constexpr int kPiecesPerSpan = 16;

    // Shifts relative points by the start before the start joins them; each is an offset from the
    // start, not from the point before it.
    void ReadStart(bool isRelative) override {
        const Vec3 start = object_.Position();
        if (isRelative)
            for (Vec3& point : points_)
                point += start;
        points_.insert(points_.begin(), start);
        const auto isSamePlace = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-4f; };
        // Merges neighbours in one place, since a piece without length has no direction to face
        // and no share to measure. If one point is left, Apply does nothing.
        points_.erase(std::unique(points_.begin(), points_.end(), isSamePlace), points_.end());
        if (options_.smooth)
            points_ = Smoothed(points_);

        distances_ = {0};
        for (std::size_t i = 1; i < points_.size(); ++i)
            distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
    }

    static std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
        std::vector<Vec3> curve;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec3 from = points[i], to = points[i + 1], span = to - from;
            // An inner point gets half the way between its neighbours as its tangent, the same for
            // both spans that meet there, so the curve has no kink. The ends use the straight
            // span.
            const Vec3 leaving = i > 0 ? (to - points[i - 1]) / 2.0f : span;
            const Vec3 arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2.0f : span;
            for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
                const float t = static_cast<float>(piece) / kPiecesPerSpan;
                curve.push_back(from + t * span + t * (1 - t) * ((1 - t) * (leaving - span) - t * (arriving - span)));
            }
        }
        curve.push_back(points.back());
        return curve;
    }

    void Apply(float factor) override {
        if (points_.size() < 2)
            return;
        const float distance = factor * distances_.back();
        // Leaves out the first and last lengths, so that end stays between 1 and the last index
        // even when an ease overshoots. With lengths 0, 3, 7, a distance of 5 gives end 2 and
        // share 0.5.
        const auto end = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
        const float share = Math::InverseLerp(distances_[end - 1], distances_[end], distance);
        object_.SetPosition(Math::Lerp(points_[end - 1], points_[end], share));
        if (options_.faceForward)
            object_.SetRotation(Math::LookRotation(points_[end] - points_[end - 1]));
    }

    SceneObject& object_;
    std::vector<Vec3> points_;
    std::vector<float> distances_;
    Tweens::PathOptions options_;
};

template <class Kind = ValueTween<Vec3>, class Get>
Tween& Drive(SceneObject& object, Get get, void (SceneObject::*set)(const Vec3&), const Vec3& end, float seconds) {
    return Tweens::Start(
        std::make_unique<Kind>(&object, std::bind_front(get, &object), std::bind_front(set, &object), end, seconds));
}

} // namespace

namespace Tweens {

Tween& Start(std::unique_ptr<Tween> tween) {
    return Engine::Service<TweenRunner>().Add(std::move(tween));
}

void Kill(Tween* tween, bool complete) {
    if (tween)
        tween->Kill(complete);
}

Tween& Move(SceneObject& object, const Vec3& position, float seconds) {
    return Drive(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween& LocalMove(SceneObject& object, const Vec3& position, float seconds) {
    return Drive(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween& MoveAlong(SceneObject& object, Axis axis, float coordinate, float seconds) {
    const int index = static_cast<int>(axis);
    const auto get = [&object, index] { return object.Position()[index]; };
    // Reads the position at each write, so that what other tweens did to the other axes is kept.
    const auto set = [&object, index](float value) {
        Vec3 position = object.Position();
        position[index] = value;
        object.SetPosition(position);
    };
    return To(&object, get, set, coordinate, seconds);
}

Tween& Scale(SceneObject& object, const Vec3& localScale, float seconds) {
    return Drive(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, seconds);
}

Tween& Rotate(SceneObject& object, const Vec3& eulerDegrees, float seconds) {
    return Drive<TurnTween>(object, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles, eulerDegrees, seconds);
}

Tween& LocalRotate(SceneObject& object, const Vec3& eulerDegrees, float seconds) {
    return Drive<TurnTween>(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, eulerDegrees,
                            seconds);
}

Tween& Path(SceneObject& object, std::vector<Vec3> points, float seconds, PathOptions options) {
    return Start(std::make_unique<PathTween>(object, std::move(points), seconds, options));
}

} // namespace Tweens
} // namespace Vyperon
