/*
 * Draws random numbers from a generator that each thread creates for itself on first use. Scalars,
 * ranges and points all consume that generator, so a seed fixes their sequence; the secure
 * functions bypass it and ask the operating system.
 */
#include "engine/math/random.h"

#include <sys/random.h>

#include <random>
#include <system_error>

namespace Vyperon::Random {
namespace {

std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator(std::random_device{}());
    return generator;
}

template <class V>
V InsideUnitBall() {
    V point;
    // Draws from the enclosing square or cube until a point falls inside, which keeps the points
    // evenly spread.
    do {
        for (int axis = 0; axis < V::length(); ++axis)
            point[axis] = Range(-1.0f, 1.0f);
    } while (Math::SquaredLength(point) > 1);
    return point;
}

} // namespace

// Affects the calling thread's generator only.
void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

float Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Generator()() >> 40) * 0x1p-24f;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int begin, int end) {
    // The distribution includes both its ends, hence the end less one.
    return end <= begin ? begin : std::uniform_int_distribution(begin, end - 1)(Generator());
}

Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

Vec3 InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}

std::string SecureBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (getrandom(bytes.data(), count, 0) != static_cast<ssize_t>(count))
        throw std::system_error(errno, std::generic_category(), "no random bytes");
    return bytes;
}

std::string SecureHex(std::size_t digits) {
    std::string text = SecureBytes(digits);
    for (char& c : text)
        c = "0123456789abcdef"[c & 15];
    return text;
}

} // namespace Vyperon::Random
