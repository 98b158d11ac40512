/*
 * Calculates with decimal texts by way of GMP. Each operator turns its operands into Numbers, runs
 * one GMP function and stores the result as text again. Parsed and calculated values take their
 * text from GMP, so equal numbers have equal texts, which the defaulted equality relies on.
 */
#include "engine/core/big_int.h"

#include "engine/core/json.h"

#include <gmp.h>

#include <algorithm>
#include <cstring>

namespace Vyperon {

class BigInt::Number {
public:
    explicit Number(const std::string& digits) { mpz_init_set_str(value, digits.c_str(), 10); }
    // A copy would share GMP's memory, and both would free it.
    Number(const Number&) = delete;
    ~Number() { mpz_clear(value); }

    BigInt ToBigInt() const {
        BigInt result;
        // The size leaves out the sign and the closing zero, hence the 2, and may be one digit too
        // large, hence the second resize. For -45 the text takes 3 characters.
        result.digits_.resize(mpz_sizeinbase(value, 10) + 2);
        result.digits_.resize(std::strlen(mpz_get_str(result.digits_.data(), 10, value)));
        return result;
    }

    static BigInt Apply(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInt& a, const BigInt& b) {
        Number result(a.digits_);
        // GMP allows the target to be an operand too. The temporary for b lives until the call is
        // over.
        operation(result.value, result.value, Number(b.digits_).value);
        return result.ToBigInt();
    }

    mpz_t value;
};

namespace {
const BigInt& NotZero(const BigInt& divisor) {
    // GMP itself would end the program on a zero divisor.
    if (divisor == 0)
        throw std::domain_error("division by zero");
    return divisor;
}
} // namespace

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    // GMP does not accept a plus sign, so it is dropped here.
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    // The way through GMP also tidies the text: "007" becomes "7" and "-0" becomes "0".
    return Number(std::string(negative ? "-" : "").append(text)).ToBigInt();
}

double BigInt::ToDouble() const {
    return ParseNumber<double>(digits_).value_or(*this < 0 ? -HUGE_VAL : HUGE_VAL);
}

std::int64_t BigInt::ToInt64() const {
    return ParseNumber<std::int64_t>(digits_).value_or(digits_.starts_with('-') ? INT64_MIN : INT64_MAX);
}

int BigInt::ToInt() const {
    // Clamped in 64 bits first, as a bare cast would wrap: 5,000,000,000 gives 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), INT32_MIN, INT32_MAX));
}

BigInt operator+(const BigInt& a, const BigInt& b) {
    return BigInt::Number::Apply(mpz_add, a, b);
}

BigInt operator-(const BigInt& a, const BigInt& b) {
    return BigInt::Number::Apply(mpz_sub, a, b);
}

BigInt operator*(const BigInt& a, const BigInt& b) {
    return BigInt::Number::Apply(mpz_mul, a, b);
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    return BigInt::Number::Apply(mpz_tdiv_q, a, NotZero(b));
}

BigInt operator%(const BigInt& a, const BigInt& b) {
    // The remainder takes the sign of the dividend, to match the division: -7 / 2 is -3 and -7 % 2
    // is -1.
    return BigInt::Number::Apply(mpz_tdiv_r, a, NotZero(b));
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    // Compares as numbers, since as text "10" would come before "9".
    return mpz_cmp(BigInt::Number(a.digits_).value, BigInt::Number(b.digits_).value) <=> 0;
}

void ReadJson(const JsonReader& reader, BigInt& value) {
    // A JSON null reads as zero.
    const auto parsed = reader.IsNull() ? BigInt() : BigInt::Parse(reader.Text());
    if (!parsed)
        reader.Fail("expected a whole number");
    value = *parsed;
}

void WriteJson(JsonWriter writer, const BigInt& value) {
    writer.Text(value.ToString());
}

} // namespace Vyperon
