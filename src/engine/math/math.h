// Vectors, rotations and scalar helpers. y is up and +z forward; angles are degrees; yaw turns clockwise seen from
// above. GLM's own functions (dot, cross, length, distance, inverse) apply to these types.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vyperon {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline const Vec3 kRight(1, 0, 0);
inline const Vec3 kUp(0, 1, 0);
inline const Vec3 kForward(0, 0, 1);

namespace Math {

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
template <class T>
T Lerp(const T& from, const T& to, float t) requires std::is_class_v<T> {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
// Stops at the limits of int; NaN gives 0.
int RoundToInt(double value);
// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

// A vector too short to have a direction gives zero.
template <class V>
V Normalized(const V& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V(0);
}
template <class V>
V ClampLength(const V& vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}
template <class V>
float SquaredLength(const V& vector) {
    return glm::dot(vector, vector);
}
// From 0 to 180.
float Angle(const Vec3& a, const Vec3& b);
float Angle(const Quat& a, const Quat& b);

// Critically damped approach: `velocity` carries the state from call to call.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothSeconds, float deltaSeconds) {
    const float omega = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-omega * deltaSeconds);
    const T offset = current - target;
    const T drift = (velocity + offset * omega) * deltaSeconds;
    velocity = (velocity - drift * omega) * decay;
    const T next = (offset + drift) * decay;
    if (glm::dot(next, offset) < 0) {
        velocity = T(0);
        return target;
    }
    return target + next;
}
float SmoothDampAngle(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);

// Roll about z, then pitch about x, then yaw about y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler(Vec3(pitch, yaw, roll));
}
// Each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// A zero vector gives no rotation.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// Both blend along the shorter arc, with t clamped.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

} // namespace Math

// JSON: vectors are lists of numbers, and rotations lists of Euler angles.
class JsonReader;
class JsonWriter;
void ReadJson(const JsonReader& reader, Vec2& value);
void ReadJson(const JsonReader& reader, Vec3& value);
void ReadJson(const JsonReader& reader, Vec4& value);
void ReadJson(const JsonReader& reader, Quat& value);

} // namespace Vyperon
