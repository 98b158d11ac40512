// Easing curves for steering weights. Each runs from 0 at t <= 0 to 1 at t >= duration.
#pragma once

#include <concepts>

namespace Vyperon::Bots::Ease {

template <std::floating_point T>
constexpr T Clamp(T f, T min, T max) {
    return f < min ? min : f > max ? max : f;
}

// The curve is the share of the time gone, raised to `power`. Out and InOut are built from In, so
// a change to In alters all three. The duration must be above zero.
template <int power>
struct Curve {
    template <std::floating_point T>
    static constexpr T In(T t, T duration) {
        // Limiting the share keeps times outside the range at 0 or 1. Curve<2>::In(1, 4) has a
        // share of 0.25 and gives 0.0625.
        const T share = Clamp<T>(t / duration, 0, 1);
        T value = 1;
        for (int i = 0; i < power; ++i)
            value *= share;
        return value;
    }
    template <std::floating_point T>
    static constexpr T Out(T t, T duration) {
        // In run backwards and turned over: Curve<2>::Out(1, 4) is 1 - 0.5625, or 0.4375.
        return 1 - In(duration - t, duration);
    }
    template <std::floating_point T>
    static constexpr T InOut(T t, T duration) {
        const T half = duration / 2;
        // Each half is a full curve at half height, and both meet at 0.5. For Curve<2> and a
        // duration of 4, t = 1 gives 0.125 and t = 3 gives 0.875.
        return t < half ? In(t, half) / 2 : (1 + Out(t - half, half)) / 2;
    }
};

// Objects instead of function templates, so that a curve can be passed as an argument. Both
// arguments must have the same floating-point type.
inline constexpr auto QuadraticIn = [](auto t, auto duration) { return Curve<2>::In(t, duration); };
inline constexpr auto QuadraticOut = [](auto t, auto duration) { return Curve<2>::Out(t, duration); };
inline constexpr auto QuadraticInOut = [](auto t, auto duration) { return Curve<2>::InOut(t, duration); };
inline constexpr auto CubicIn = [](auto t, auto duration) { return Curve<3>::In(t, duration); };
inline constexpr auto CubicOut = [](auto t, auto duration) { return Curve<3>::Out(t, duration); };
inline constexpr auto CubicInOut = [](auto t, auto duration) { return Curve<3>::InOut(t, duration); };
inline constexpr auto QuarticIn = [](auto t, auto duration) { return Curve<4>::In(t, duration); };
inline constexpr auto QuarticOut = [](auto t, auto duration) { return Curve<4>::Out(t, duration); };
inline constexpr auto QuarticInOut = [](auto t, auto duration) { return Curve<4>::InOut(t, duration); };

} // namespace Vyperon::Bots::Ease
