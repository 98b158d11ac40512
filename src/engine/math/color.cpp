/*
 * Converts colours from and to HTML notation and reads them from JSON. JSON text goes through the
 * same parser as other HTML text, which reports bad input by returning nothing; the JSON reader
 * turns that into a failure.
 */
#include "engine/math/color.h"

#include "engine/core/json.h"
#include "engine/math/math.h"

#include <fmt/format.h>

namespace Vyperon {

std::optional<Color> Color::ParseHtml(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> named[] = {
        {"white", "#FFF"}, {"black", "#000"},   {"red", "#F00"},     {"green", "#008000"}, {"blue", "#00F"},
        {"cyan", "#0FF"},  {"magenta", "#F0F"}, {"grey", "#808080"}, {"yellow", "#FF0"},   {"orange", "#FFA500"}};
    // A name is replaced by its code and then parsed like one. The codes begin with "#", so no
    // later name matches them.
    for (const auto& [name, code] : named)
        if (EqualsIgnoringCase(text, name))
            text = code;
    // The search starts behind the "#". A lone "#" passes here and is refused by the length check.
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // "#F80" has one digit a channel: 15/15, 8/15 and 0/15. "#FF8800" has two, each pair divided
    // by 255.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    const auto channel = [&](std::size_t index) {
        // Only opacity can be missing, and it defaults to opaque: for six digits, 3 * 2 reaches
        // the end.
        if (index * width >= text.size())
            return 1.0f;
        return std::stoi(std::string(text.substr(index * width, width)), nullptr, 16) / (width == 2 ? 255.0f : 15.0f);
    };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

std::string Color::ToHtml() const {
    // Clamping keeps each channel to two digits. 0.5 becomes 127.5, which rounds to 128, or "80".
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

void ReadJson(const JsonReader& reader, Color& value) {
    if (reader.IsArray()) {
        const Vec4 channels = reader.Size() == 3 ? Vec4(reader.As<Vec3>(), 1) : reader.As<Vec4>();
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const auto parsed = Color::ParseHtml(reader.Text())) {
        value = *parsed;
    } else {
        reader.Fail("expected a colour");
    }
}

} // namespace Vyperon
