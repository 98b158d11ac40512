// Converts ExMath vectors to the engine's and back, component by component.
#pragma once

#include "engine/math/math.h"
#include "foundation/math/vectors.h"

#include <vector>

namespace Vyperon::ExMath_Engine {

inline Vec3 ToEngine(const ExMath::Coordinate::Vector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Vec2 ToEngine(const ExMath::Coordinate::Vector2& vector) {
    return {vector.x(), vector.y()};
}

inline ExMath::Coordinate::Vector3 ToExMath(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline ExMath::Coordinate::Vector2 ToExMath(const Vec2& vector) {
    return {vector.x, vector.y};
}

// Lists convert in either direction under this one name.
template <class Vector>
auto ToEngine(const std::vector<Vector>& list) {
    const auto convert = [](const Vector& vector) {
        if constexpr (std::is_same_v<Vector, Vec2> || std::is_same_v<Vector, Vec3>)
            return ToExMath(vector);
        else
            return ToEngine(vector);
    };
    std::vector<decltype(convert(list[0]))> converted;
    converted.reserve(list.size());
    for (const Vector& vector : list)
        converted.push_back(convert(vector));
    return converted;
}

} // namespace Vyperon::ExMath_Engine
