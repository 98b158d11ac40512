// Steering travels as one of 32 headings, counted counter-clockwise from the world's +x axis.
#pragma once

#include "engine/math/math.h"

#include <array>
#include <cstdint>
#include <span>

namespace Vyperon {
namespace Controller {

struct Direction {
    // clang-format off
    enum class D32 : std::uint8_t {
        E, EbN, ENE, NEbE, NE, NEbN, NNE, NbE,
        N, NbW, NNW, NWbN, NW, NWbW, WNW, WbN,
        W, WbS, WSW, SWbW, SW, SWbS, SSW, SbW,
        S, SbE, SSE, SEbS, SE, SEbE, ESE, EbS,
    };
    // clang-format on

    static constexpr int kCount = 32;
    static constexpr float kStepDegrees = 11.25f;

    // The nearest heading; halves go to the even one.
    static D32 GetD32(float angle);
    static float GetAngle(D32 code) { return static_cast<float>(code) * kStepDegrees; }
    // The rotation that turns the forward axis to the heading.
    static Vec3 GetEulerAngleFromD32(D32 code) { return {0, 90 - GetAngle(code), 0}; }
};

} // namespace Controller

// The development tools' mapping, whose axes differ from Direction's: code 0 is +z and code 8 is +x.
namespace PacketToSnake {

const std::array<Vec3, Controller::Direction::kCount>& VectorTable();
Vec3 D32toVector3(Controller::Direction::D32 code);
Vec3 CalD32toVector3(int n);
// Throws std::out_of_range for fewer than three values.
Vec3 ToVector3(std::span<const float> values);

} // namespace PacketToSnake
} // namespace Vyperon
