// The game's source of chance: one for each thread, which a test can seed.
#pragma once

#include "engine/math/math.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace Vyperon::Random {

void Seed(std::uint64_t seed);

// From 0 up to, not including, 1.
float Value();
float Range(float min, float max);
// `end` is never drawn; an empty range gives `begin`.
int Range(int begin, int end);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

// The list must not be empty.
template <class List>
decltype(auto) Pick(List&& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

// Unguessable, from the operating system, whatever the seed: for keys, tokens and ids.
std::string SecureBytes(std::size_t count);
std::string SecureHex(std::size_t digits);

} // namespace Vyperon::Random
