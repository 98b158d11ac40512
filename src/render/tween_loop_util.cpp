/*
 * Sets up looping tweens and switches blend modes on materials. The public LoopTween forms gather
 * their arguments into an optional start value and a Stagger, then go through ColorLoop or
 * VectorLoop. Those store the end values in the tween if they know its kind, and Loop then sets
 * the timing and starts it. PulseRow applies this to the tweens of its children, using each
 * child's place in the row as the index. The material switch stands apart and shares no state with
 * the rest.
 */
#include "render/tween_loop_util.h"

#include "engine/render/material.h"
#include "engine/ui/widget_tweens.h"
#include "render/own_tweens.h"

#include <stdexcept>

namespace Vyperon {

namespace {

using LoopColor = ::Vyperon::Color;

// Stores the two values if the tween is a T and tells whether it was, so that callers can chain
// kinds with || and stop at the first match. The present value is asked for only when no start is
// given, and comes from the T that the object's Get returns.
template <class T, class Value>
bool StoreIfKind(TweenComponent& tween, const std::optional<Value>& from, const Value& to, auto&& present) {
    auto* typed = dynamic_cast<T*>(&tween);
    if (!typed)
        return false;
    typed->from = from ? *from : present(*typed->Object().template Get<T>());
    typed->to = to;
    return true;
}

} // namespace

// The value is 0 at both ends, so one period runs into the next without a jump. For a pulse from 0
// to 10 over 2 seconds, 10 is reached after 1 second and 0 again after 2.
Curve TweenLoopUtil::PulseCurve() {
    return {{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
}

void TweenLoopUtil::Loop(TweenComponent& tween, float duration, const Stagger& stagger, const Curve& curve) {
    // Written as a negation so that NaN is refused too. A zero would also make the fmod below
    // yield NaN. The callers have already stored the end values when this throws.
    if (!(duration > 0))
        throw std::invalid_argument("a looping tween needs a duration above 0");
    tween.ignoreTimeScale = false;
    tween.style = TweenComponent::Style::Loop;
    tween.duration = duration;
    // Whole periods are dropped from the stagger, which keeps the wave's phase without a long wait
    // far down the row. Index 7 with a grandDelay of 0.3 and a duration of 1 gives 2.1, reduced to
    // 0.1; a baseDelay of 0.5 makes it 0.6.
    tween.delay = std::fmod(static_cast<float>(stagger.index) * stagger.grandDelay, duration) + stagger.baseDelay;
    tween.animationCurve = curve;
    // The tween is rewound and started last, once its values, timing and curve are in place.
    tween.ResetToBeginning();
    tween.PlayForward();
}

TweenComponent& TweenLoopUtil::ColorLoop(TweenComponent& tween, const std::optional<LoopColor>& from,
                                         const LoopColor& to, float duration, const Stagger& stagger,
                                         const Curve& curve) {
    const auto present = [](auto& first) { return first.Value(); };
    // The result of the chain is dropped on purpose: a tween of neither kind goes on to Loop with
    // the values it has.
    StoreIfKind<TweenColor>(tween, from, to, present) || StoreIfKind<TweenRendererColor>(tween, from, to, present);
    Loop(tween, duration, stagger, curve);
    return tween;
}

TweenComponent& TweenLoopUtil::VectorLoop(TweenComponent& tween, const std::optional<Vec3>& from, const Vec3& to,
                                          float duration, const Stagger& stagger, const Curve& curve) {
    const auto present = [](auto& first) { return first.Value(); };
    // The start of a rotation tween is held as Euler angles, so the object's local rotation is
    // converted first.
    const auto turned = [](TweenRotation& first) { return Math::EulerAngles(first.Object().LocalRotation()); };
    StoreIfKind<TweenPosition>(tween, from, to, present) || StoreIfKind<TweenRotation>(tween, from, to, turned) ||
        StoreIfKind<TweenScale>(tween, from, to, present);
    Loop(tween, duration, stagger, curve);
    return tween;
}

TweenComponent& TweenLoopUtil::LoopTweenColor(TweenComponent& tween, const LoopColor& to, float duration,
                                              float baseDelay, float grandDelay, int index, const Curve& curve) {
    // The empty braces make an empty optional, not a black colour, so the pulse starts from the
    // present value.
    return ColorLoop(tween, {}, to, duration, {baseDelay, grandDelay, index}, curve);
}
TweenComponent& TweenLoopUtil::LoopTweenColor(TweenComponent& tween, const LoopColor& from, const LoopColor& to,
                                              float duration, float baseDelay, float grandDelay, int index,
                                              const Curve& curve) {
    return ColorLoop(tween, from, to, duration, {baseDelay, grandDelay, index}, curve);
}
TweenComponent& TweenLoopUtil::LoopTweenColor(TweenComponent& tween, const LoopColor& to, float duration,
                                              const Curve& curve) {
    // An empty Stagger has all its members at 0, so the tween starts without delay.
    return ColorLoop(tween, {}, to, duration, {}, curve);
}
TweenComponent& TweenLoopUtil::LoopTweenColor(TweenComponent& tween, const LoopColor& from, const LoopColor& to,
                                              float duration, const Curve& curve) {
    return ColorLoop(tween, from, to, duration, {}, curve);
}

TweenComponent& TweenLoopUtil::LoopTweenVector(TweenComponent& tween, const Vec3& to, float duration, float baseDelay,
                                               float grandDelay, int index, const Curve& curve) {
    return VectorLoop(tween, {}, to, duration, {baseDelay, grandDelay, index}, curve);
}
TweenComponent& TweenLoopUtil::LoopTweenVector(TweenComponent& tween, const Vec3& from, const Vec3& to, float duration,
                                               float baseDelay, float grandDelay, int index, const Curve& curve) {
    return VectorLoop(tween, from, to, duration, {baseDelay, grandDelay, index}, curve);
}
TweenComponent& TweenLoopUtil::LoopTweenVector(TweenComponent& tween, const Vec3& to, float duration,
                                               const Curve& curve) {
    return VectorLoop(tween, {}, to, duration, {}, curve);
}
TweenComponent& TweenLoopUtil::LoopTweenVector(TweenComponent& tween, const Vec3& from, const Vec3& to, float duration,
                                               const Curve& curve) {
    return VectorLoop(tween, from, to, duration, {}, curve);
}

// The index is the child's place among all children, so one without tweens still leaves a gap in
// the wave, and tweens on the same child share a delay. With the default settings child 3 lags by
// 0.3 seconds and child 12 by 0.2, as 1.2 wraps at the duration of 1.
void PulseRow::OnStart() {
    const std::vector<SceneObject*> row = Object().Children();
    for (int index = 0; index < std::ssize(row); ++index)
        for (TweenComponent* tween : row[index]->GetAll<TweenComponent>()) {
            if (dynamic_cast<TweenColor*>(tween) || dynamic_cast<TweenRendererColor*>(tween))
                TweenLoopUtil::LoopTweenColor(*tween, color, duration, baseDelay, grandDelay, index);
            else if (auto* vector = dynamic_cast<ValueTweenComponent<Vec3>*>(tween))
                TweenLoopUtil::LoopTweenVector(*tween, vector->from, vector->to, duration, baseDelay, grandDelay,
                                               index);
        }
}

Material& TweenLoopUtil::SetShandardShaderMaterial(Material& material, int mode, int depthWrite) {
    struct Mode {
        BlendFactor source, destination;
        bool keepsDepth;
        const char* keyword;
        std::optional<int> queue;
    };
    static constexpr std::array<const char*, 3> kKeywords{"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"};
    // The place in the table is the mode number. With a source alpha of 0.25, mode 2 mixes a
    // quarter of the source with three quarters of what is behind it, while mode 3 adds the whole
    // source to those three quarters.
    static const std::array<Mode, 4> kModes{{
        {BlendFactor::One, BlendFactor::Zero, true, nullptr, std::nullopt},
        {BlendFactor::One, BlendFactor::Zero, true, "_ALPHATEST_ON", 2450},
        {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, false, "_ALPHABLEND_ON", 3000},
        {BlendFactor::One, BlendFactor::OneMinusSrcAlpha, false, "_ALPHAPREMULTIPLY_ON", 3000},
    }};
    if (mode < 0 || mode >= std::ssize(kModes))
        return material;
    const Mode& chosen = kModes[mode];
    material.SetFloat("_Mode", static_cast<float>(mode));
    material.SetInt("_SrcBlend", static_cast<int>(chosen.source));
    material.SetInt("_DstBlend", static_cast<int>(chosen.destination));
    material.SetInt("_ZWrite", chosen.keepsDepth ? 1 : depthWrite);
    // All the keywords go off first, so that one from an earlier mode cannot stay on beside the
    // new one; mode 0 leaves them all off.
    for (const char* keyword : kKeywords)
        material.DisableKeyword(keyword);
    if (chosen.keyword)
        material.EnableKeyword(chosen.keyword);
    // Assigned even when empty, so that mode 0 replaces the queue number of an earlier mode.
    material.renderQueue = chosen.queue;
    return material;
}

} // namespace Vyperon
