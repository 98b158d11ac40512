// Engine-independent vectors that remember their length. They travel in packets, cache and flags included.
#pragma once

#include "engine/core/fields.h"

#include <string>

namespace Vyperon::ExMath::Coordinate {

// A 2D vector with a cached length. Its setters and Mul all end in Write, which keeps the cache
// and the normalised mark from outliving the values they describe. A new method that changes a
// component must go through Write as well.
class Vector2 {
public:
    static const Vector2 up, down, left, right, one, zero;

    constexpr Vector2() = default;
    // The length is not known yet, so _isChanged starts set. isNormalized is the caller's word and
    // is not checked.
    constexpr Vector2(float x, float y, bool isNormalized = false)
        : _x(x), _y(y), _isChanged(true), _isNormalized(isNormalized) {}

    float x() const { return _x; }
    float y() const { return _y; }
    void SetX(float value) { Write(_x, value); }
    void SetY(float value) { Write(_y, value); }
    void Mul(float factor);

    float magnitude() const;
    // Reports the stored flag and computes nothing: (1, 0) built without the mark gives false
    // until magnitude() has run once.
    bool IsNormalized() const { return _isNormalized; }
    std::string ToString() const;

    static float Dot(const Vector2& a, const Vector2& b) { return a._x * b._x + a._y * b._y; }
    // Positive when b lies counter-clockwise from a, negative when clockwise, 0 when they are
    // parallel or one is zero. SignedAngle takes its sign from this.
    static float Cross(const Vector2& a, const Vector2& b) { return a._x * b._y - a._y * b._x; }
    // In degrees; the signed angle is positive counter-clockwise.
    static float Angle(Vector2 from, Vector2 to);
    static float SignedAngle(const Vector2& from, const Vector2& to);

    // The vector is taken by value, so the operand keeps its value, cache and mark; the product
    // loses the mark in Mul.
    friend Vector2 operator*(Vector2 vector, float factor) {
        vector.Mul(factor);
        return vector;
    }

    VY_FIELDS(_x, _y, _magnitude, _isChanged, _isNormalized)

private:
    // Does not compare old and new, so writing the same value also costs a new square root later.
    void Write(float& component, float value) {
        component = value;
        _isChanged = true;
        _isNormalized = false;
    }

    float _x = 0;
    float _y = 0;
    // Mutable so that the const magnitude() can fill it. Threads that share one vector therefore
    // need a lock even for reading its length.
    mutable float _magnitude = 0;
    // A default vector is (0, 0), for which the stored length 0 is already right, so nothing has
    // to be computed.
    mutable bool _isChanged = false;
    mutable bool _isNormalized = false;
};

class Vector3 {
public:
    static const Vector3 left, right, up, down, forward, backward, one, zero;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z, bool isNormalized = false)
        : _x(x), _y(y), _z(z), _isChanged(true), _isNormalized(isNormalized) {}

    float x() const { return _x; }
    float y() const { return _y; }
    float z() const { return _z; }
    void SetX(float value) { Write(_x, value); }
    void SetY(float value) { Write(_y, value); }
    void SetZ(float value) { Write(_z, value); }

    float magnitude() const;
    // Computed afresh without touching the cache. It spares the square root where lengths are only
    // compared.
    float sqrMagnitude() const { return _x * _x + _y * _y + _z * _z; }
    bool IsNormalized() const { return _isNormalized; }
    // Trusts the flag and sets it on the result; Normalize does neither.
    Vector3 normalized() const;
    static Vector3 Normalize(Vector3 vector);
    std::string ToString() const;

    // Like the other operators here, builds its result without the normalised mark and with the
    // length still to be computed, even if both operands were marked.
    Vector3 operator+(const Vector3& other) const { return {_x + other._x, _y + other._y, _z + other._z}; }
    Vector3 operator-(const Vector3& other) const { return {_x - other._x, _y - other._y, _z - other._z}; }
    Vector3 operator*(float factor) const { return {_x * factor, _y * factor, _z * factor}; }
    // Needs a divisor other than 0 for a finite result; Normalize tests the length before it
    // divides.
    Vector3 operator/(float divisor) const { return {_x / divisor, _y / divisor, _z / divisor}; }

    VY_FIELDS(_x, _y, _z, _magnitude, _isChanged, _isNormalized)

private:
    void Write(float& component, float value) {
        component = value;
        _isChanged = true;
        _isNormalized = false;
    }

    float _x = 0;
    float _y = 0;
    float _z = 0;
    mutable float _magnitude = 0;
    mutable bool _isChanged = false;
    mutable bool _isNormalized = false;
};

} // namespace Vyperon::ExMath::Coordinate
