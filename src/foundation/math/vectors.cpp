/*
 * Works out lengths, angles and unit vectors for the two vector classes, and defines their named
 * constants. Lengths are lazy: magnitude() takes the square root only while _isChanged is set,
 * then stores the result and clears the flag, so even a const call can write to the object. Angles
 * and normalising build on that cached length and deal with a zero length before they divide.
 */
#include "foundation/math/vectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace Vyperon::ExMath::Coordinate {

// constinit has these ready before any dynamic initialiser runs, so other statics may use them.
// The last argument marks a vector as normalised; `one` goes without it, its length being about
// 1.41.
constinit const Vector2 Vector2::up{0, 1, true};
constinit const Vector2 Vector2::down{0, -1, true};
constinit const Vector2 Vector2::left{-1, 0, true};
constinit const Vector2 Vector2::right{1, 0, true};
constinit const Vector2 Vector2::one{1, 1};
constinit const Vector2 Vector2::zero{0, 0, true};

constinit const Vector3 Vector3::left{-1, 0, 0, true};
constinit const Vector3 Vector3::right{1, 0, 0, true};
constinit const Vector3 Vector3::up{0, 1, 0, true};
constinit const Vector3 Vector3::down{0, -1, 0, true};
constinit const Vector3 Vector3::forward{0, 0, 1, true};
constinit const Vector3 Vector3::backward{0, 0, -1, true};
constinit const Vector3 Vector3::one{1, 1, 1};
constinit const Vector3 Vector3::zero{0, 0, 0, true};

// Uses the setters so that the cached length and the normalised mark are dropped, even for a
// factor of 1.
void Vector2::Mul(float factor) {
    SetX(_x * factor);
    SetY(_y * factor);
}

float Vector2::magnitude() const {
    if (_isChanged) {
        _magnitude = std::sqrt(Dot(*this, *this));
        _isChanged = false;
        _isNormalized |= _magnitude == 1;
    }
    return _magnitude;
}

std::string Vector2::ToString() const {
    return fmt::format("({:.1f}, {:.1f})", _x, _y);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float lengths = from.magnitude() * to.magnitude();
    // A zero vector has no direction, and dividing by its length would give NaN.
    if (lengths == 0)
        return 0;
    // Rounding can carry the cosine of near-parallel vectors just past 1.
    const double cosine = std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
    return static_cast<float>(std::acos(cosine) * 180 / std::numbers::pi);
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // From right to up the cross product is 1, giving 90; from up to right it is -1, giving -90.
    // Opposite vectors have a cross product of 0 and give 180.
    return Cross(from, to) >= 0 ? Angle(from, to) : -Angle(from, to);
}

float Vector3::magnitude() const {
    if (_isChanged) {
        _magnitude = std::sqrt(sqrMagnitude());
        _isChanged = false;
        _isNormalized |= _magnitude == 0;
    }
    return _magnitude;
}

Vector3 Vector3::normalized() const {
    if (_isNormalized)
        return *this;
    const float length = magnitude();
    // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
    return length == 0 ? zero : Vector3(_x / length, _y / length, _z / length, true);
}

// Takes a copy, so the length is cached there and the caller's vector stays as it was.
Vector3 Vector3::Normalize(Vector3 vector) {
    const float length = vector.magnitude();
    return length == 0 ? zero : vector / length;
}

std::string Vector3::ToString() const {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", _x, _y, _z);
}

} // namespace Vyperon::ExMath::Coordinate
