/*
 * Implements the scalar, angle and rotation helpers, and the JSON readers for vectors and
 * rotations. The angle functions rest on one wrapping function, and the rotation functions on the
 * rule that a vector too short to normalize becomes zero, which they test for before using a
 * direction. A quaternion and its negation are the same rotation, so measuring and blending both
 * allow for the sign.
 */
#include "engine/math/math.h"

#include "engine/core/json.h"

namespace Vyperon {
namespace Math {

int RoundToInt(double value) {
    // NaN is caught first because clamping lets it through and casting it to int is undefined. The
    // limits are compared as doubles, which hold both exactly.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::nearbyint(value), INT32_MIN, INT32_MAX));
}

float Repeat(float value, float length) {
    if (length <= 0)
        return 0;
    // Rounding down makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to the length itself, which lies outside the range; it
    // becomes 0, as NaN does.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // Rises and falls between 0 and the length: for value 3 and length 2, 2 - |3 - 2| = 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Angle(const Vec3& a, const Vec3& b) {
    // Unlike an arc cosine, this stays precise near 0 and 180 degrees, and the vectors need not
    // have unit length.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // The quaternion holds half the angle, hence the doubling. The absolute value picks the
    // shorter turn, so the result is at most 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    // Aims at the nearest equivalent of the target: from 350 towards 10 it heads for 370. The
    // result is not wrapped.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothSeconds, deltaSeconds);
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // The horizontal part of the forward axis; it nears 0 when looking straight up or down, where
    // yaw can't be told from it.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Straight up or down, yaw and roll turn about one axis; it all counts as yaw.
    if (level < 1e-4f)
        radians = Vec3(radians.x, std::atan2(-right.z, right.x), 0);
    // Without the cut-off, rounding noise just below zero would come out as almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * kRadToDeg, 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward, a sideways axis is made from the world's right, or from the
    // world's up where forward lies close to right.
    if (x == Vec3(0))
        x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // Negating one end when the dot product is negative takes the shorter arc. A weighted sum is
    // shorter than unit length, hence the normalizing.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // For a limit of 0 or more, equal rotations return here, so the division never meets a zero
    // angle.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace Math

namespace {
// A single number stands for all components.
template <int N>
void ReadVector(const JsonReader& reader, glm::vec<N, float>& value) {
    const auto components = reader.IsNumber() ? std::array<float, N>{} : reader.As<std::array<float, N>>();
    for (int i = 0; i < N; ++i)
        value[i] = reader.IsNumber() ? reader.As<float>() : components[i];
}
} // namespace

void ReadJson(const JsonReader& reader, Vec2& value) {
    ReadVector(reader, value);
}

void ReadJson(const JsonReader& reader, Vec3& value) {
    ReadVector(reader, value);
}

void ReadJson(const JsonReader& reader, Vec4& value) {
    ReadVector(reader, value);
}

void ReadJson(const JsonReader& reader, Quat& value) {
    value = Math::Euler(reader.As<Vec3>());
}

} // namespace Vyperon
