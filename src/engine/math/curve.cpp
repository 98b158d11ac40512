/*
 * Evaluates a curve as cubic Hermite pieces between neighbouring keys, and reads curves from JSON.
 * Evaluation searches by halves, so it relies on the time order that the reader enforces.
 */
#include "engine/math/curve.h"

#include "engine/core/json.h"

#include <algorithm>

namespace Vyperon {

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key strictly later than the time, so the span below is above zero even when
    // two keys share a time.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return keys.front().value;
    if (to == keys.end())
        return keys.back().value;

    const Key& from = to[-1];
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // For the linear curve at 0.25 the first part gives 0.15625 and the tangents add 0.09375,
    // which makes 0.25.
    return from.value + (to->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to->inTangent * t);
}

void ReadJson(const JsonReader& reader, Curve::Key& key) {
    auto numbers = reader.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 4)
        reader.Fail("expected two or four numbers");
    // Tangents left out become 0, so the curve is flat at that key.
    numbers.resize(4);
    key = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadJson(const JsonReader& reader, Curve& curve) {
    reader.Read(curve.keys);
    if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time))
        reader.Fail("the keys are not in time order");
}

} // namespace Vyperon
