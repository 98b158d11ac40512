// A whole number of any size, such as a diamond balance.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vyperon {

class JsonReader;
class JsonWriter;

// JSON: written as a decimal text; read from a text or a bare number.
class BigInt {
public:
    BigInt() = default;
    template <std::integral T>
    BigInt(T value) : digits_(std::to_string(value)) {}
    static std::optional<BigInt> Parse(std::string_view text);

    const std::string& ToString() const { return digits_; }
    double ToDouble() const;
    // These two stop at the limits of their type.
    std::int64_t ToInt64() const;
    int ToInt() const;

    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    // Division rounds toward zero; a zero divisor throws std::domain_error.
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    friend BigInt operator%(const BigInt& a, const BigInt& b);
    BigInt operator-() const { return 0 - *this; }
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }
    friend bool operator==(const BigInt&, const BigInt&) = default;
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);

private:
    class Number;

    // Amounts are shown and sent far more often than calculated with, so the text is the stored form.
    std::string digits_ = "0";
};

void ReadJson(const JsonReader& reader, BigInt& value);
void WriteJson(JsonWriter writer, const BigInt& value);

} // namespace Vyperon
