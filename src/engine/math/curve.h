// A value over time, through keys with tangents. It may overshoot between keys, and holds its ends outside them.
#pragma once

#include <vector>

namespace Vyperon {

class JsonReader;

// JSON: a list of keys in time order, each [time, value] or [time, value, inTangent, outTangent].
struct Curve {
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };
    std::vector<Key> keys;

    // Both run from (0, 0) to (1, 1).
    static Curve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
    static Curve EaseInOut() { return {{{0, 0}, {1, 1}}}; }

    // 0 without keys.
    float Evaluate(float time) const;
};

void ReadJson(const JsonReader& reader, Curve::Key& key);
void ReadJson(const JsonReader& reader, Curve& curve);

} // namespace Vyperon
