/*
 * Trims, splits, replaces, compares and encodes text byte by byte, independent of the locale. The
 * case functions share LowerAscii, and the Base64 functions share one digit table, whose first 62
 * characters also serve PercentEncode.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vyperon {
namespace {
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes of multi-byte UTF-8 characters are outside A to Z and pass unchanged.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

// The result is a view into the argument and lives no longer than its text.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // The rest after the last separator, even when empty: "a,,b" gives "a", "" and "b", and "a,"
    // gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 forever, so it changes nothing. Replacements are not
    // searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerAscii);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::size_t CountCodePoints(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx; every other byte starts a code point.
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view lettersAndDigits = kBase64Digits.substr(0, 62);
    std::string result;
    for (const char c : text) {
        if (lettersAndDigits.find(c) != std::string_view::npos || c == '-' || c == '.' || c == '_' || c == '~')
            result += c;
        else
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Takes six bits at a time from the top. "Hi" gives S and G and leaves four bits, which
        // the step after the loop widens to k; one "=" then completes "SGk=".
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += kBase64Digits[bits >> (bitCount - 6) & 63];
    }
    if (bitCount > 0)
        text += kBase64Digits[bits << (6 - bitCount) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (kWhiteSpace.find(c) != std::string_view::npos)
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const std::size_t value = kBase64Digits.find(c);
        if (value == std::string_view::npos || padding > 0)
            return std::nullopt;
        ++digits;
        bits = bits << 6 | static_cast<unsigned>(value);
        // A byte is complete once eight bits are waiting; the cast drops older bits above it.
        if ((bitCount += 6) >= 8)
            bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    // "SGk=" passes with three digits and one padding sign; "A===" fails, though its length is a
    // multiple of four.
    if (padding > 2 || (digits + padding) % 4 != 0)
        return std::nullopt;
    return bytes;
}

} // namespace Vyperon
