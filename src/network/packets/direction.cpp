/*
 * Converts angles to direction codes, codes to unit vectors in the XZ plane, and packet floats to
 * positions.
 */
#include "network/packets/direction.h"

#include <stdexcept>

namespace Vyperon {

using Controller::Direction;

Direction::D32 Direction::GetD32(float angle) {
    // The mask wraps the code into 0 to kCount - 1, negative values too: -1 becomes kCount - 1.
    // This works only while kCount is a power of two.
    return static_cast<D32>(Math::RoundToInt(static_cast<double>(angle) / kStepDegrees) & (kCount - 1));
}

const std::array<Vec3, Direction::kCount>& PacketToSnake::VectorTable() {
    static const auto table = [] {
        std::array<Vec3, Direction::kCount> vectors;
        for (int code = 0; code < Direction::kCount; ++code)
            vectors[code] = CalD32toVector3(code + 1);
        return vectors;
    }();
    return table;
}

Vec3 PacketToSnake::D32toVector3(Direction::D32 code) {
    return VectorTable().at(static_cast<std::size_t>(code));
}

Vec3 PacketToSnake::CalD32toVector3(int n) {
    // Code 0 arrives as n = 1, which gives 90 degrees and so the +Z direction. Each further code
    // subtracts one step.
    const float degrees = static_cast<float>(1 - n) * Direction::kStepDegrees + 90;
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(std::cos(radians)), 0, static_cast<float>(std::sin(radians))};
}

Vec3 PacketToSnake::ToVector3(std::span<const float> values) {
    if (values.size() < 3)
        throw std::out_of_range("A position needs three values.");
    return {values[0], values[1], values[2]};
}

} // namespace Vyperon
