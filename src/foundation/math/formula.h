// Clamping, easing curves and a normal-distribution sampler that need no engine.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vyperon::ExMath {
namespace Formula {

// The bounds may come in either order.
inline float Clamp(float value, float min, float max) {
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

// Both ease from 0 to 1 over the duration.
inline float QuadraticInOut(float t, float duration) {
    const float s = std::clamp(t / duration, 0.0f, 1.0f);
    return s < 0.5f ? 2 * s * s : s * (4 - 2 * s) - 1;
}

inline float CubicInOut(float t, float duration) {
    const float s = std::clamp(t / (duration * 0.5f), 0.0f, 2.0f);
    return s < 1 ? s * s * s / 2 : ((s - 2) * (s - 2) * (s - 2) + 2) / 2;
}

} // namespace Formula

namespace Random {

// `nextDouble` is the caller's generator of uniform numbers in [0, 1).
template <class Generator>
double NextGaussian(Generator&& nextDouble, double mu, double sigma) {
    double u1 = nextDouble();
    while (u1 == 0)
        u1 = nextDouble();
    const double u2 = nextDouble();
    return mu + sigma * std::sqrt(-2 * std::log(u1)) * std::sin(2 * std::numbers::pi * u2);
}

} // namespace Random
} // namespace Vyperon::ExMath
