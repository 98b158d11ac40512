// A value on its way between C++ and a layout. Enumerations with names travel as those names, others as numbers.
#pragma once

#include "engine/core/big_int.h"
#include "engine/core/enum.h"
#include "engine/math/color.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Vyperon {

class UiValue {
public:
    using Storage = std::variant<std::monostate, bool, double, std::string, Color, std::vector<std::string>>;

    UiValue() = default;
    template <class T>
    UiValue(const T& value) {
        // The order of the tests matters: a named enumeration is stored as text before the numeric
        // case can take it, and bool is kept out of that case so that it stays a bool.
        if constexpr (NamedEnum<T>)
            storage_ = EnumName(value);
        else if constexpr (std::is_enum_v<T> || (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>))
            storage_ = static_cast<double>(value);
        else if constexpr (std::is_same_v<T, BigInt>)
            storage_ = value.ToString();
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            storage_ = std::string(value);
        else
            storage_ = value;
    }

    const Storage& Stored() const { return storage_; }

    // Throws std::invalid_argument when the value is of another kind.
    template <class T>
    T As() const {
        if constexpr (std::is_enum_v<T>) {
            // Text is parsed as a name, and throws when ParseEnum finds none. A number falls
            // through to the cast below.
            if constexpr (NamedEnum<T>)
                if (const auto* name = std::get_if<std::string>(&storage_))
                    return Required(ParseEnum<T>(*name));
            return static_cast<T>(As<std::underlying_type_t<T>>());
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // Just below 2^53, up to which a double holds each whole number exactly. The clamp
            // also keeps the cast in range: As<int>() of 3e9 gives 2147483647, and of 2.7 gives 2.
            constexpr double kLargestExact = 9e15;
            const double low = std::max<double>(std::numeric_limits<T>::lowest(), -kLargestExact);
            const double high = std::min<double>(std::numeric_limits<T>::max(), kLargestExact);
            return static_cast<T>(std::max(low, std::min(Required(std::get_if<double>(&storage_)), high)));
        } else if constexpr (std::is_same_v<T, BigInt>) {
            return Required(BigInt::Parse(As<std::string>()));
        } else {
            // Nothing is converted between kinds: As<bool>() of a stored 1.0 throws.
            return Required(std::get_if<T>(&storage_));
        }
    }

private:
    template <class Optional>
    static auto Required(const Optional& value) {
        // Serves both the pointers from get_if and optionals, and returns a copy, so the result
        // outlives this value.
        if (!value)
            throw std::invalid_argument("a layout gave a value of the wrong kind");
        return *value;
    }

    Storage storage_;
};

} // namespace Vyperon
