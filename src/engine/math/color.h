// A colour with opacity, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vyperon {

class JsonReader;

// JSON: an HTML colour, or a list of three or four numbers.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name.
    static std::optional<Color> ParseHtml(std::string_view text);
    // "#RRGGBB"
    std::string ToHtml() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
// The warm yellow of prices and counts.
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};

void ReadJson(const JsonReader& reader, Color& value);

} // namespace Vyperon
