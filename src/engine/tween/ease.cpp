#include "engine/tween/ease.h"

#include "engine/math/math.h"

#include <array>

namespace Vyperon {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158f; // ten percent
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Four arcs of one parabola, each half as wide as the next; the last ends at its top.
float Bounce(float t) {
    constexpr float kUnitsAcross = 2.75f;
    float place = t * kUnitsAcross;
    float halfWidth = 0.125f;
    for (; halfWidth < 1 && place > 2 * halfWidth; halfWidth *= 2)
        place -= 2 * halfWidth;
    return place * (2 * halfWidth - place);
}

// In the order of EaseType, where each family has an in, an out and an in-out member.
constexpr std::array kEaseIn{Sine, Quad, Cubic, Back, Elastic, Bounce};

} // namespace

float ApplyEase(EaseType ease, float progress) {
    const auto index = static_cast<std::size_t>(ease) - 1;
    if (index / 3 >= kEaseIn.size() || progress <= 0 || progress >= 1)
        return Math::Clamp01(progress);
    const auto in = kEaseIn[index / 3];
    switch (index % 3) {
    case 0:
        return in(progress);
    case 1:
        return 1 - in(1 - progress);
    default:
        return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace Vyperon
