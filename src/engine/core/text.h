// Small operations on UTF-8 text.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vyperon {

std::string_view Trim(std::string_view text);
// Keeps empty pieces: splitting "" gives one piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Changes ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
std::size_t CountCodePoints(std::string_view text);

// The whole text as a finite number that fits T, or nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

std::string PercentEncode(std::string_view text);
std::string ToBase64(std::string_view bytes);
// Skips white space; gives nothing for any other text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Vyperon
