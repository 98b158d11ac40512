// A packet is an operation code and a payload: values of exact wire types under byte keys, in insertion order.
#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vyperon {

using Bytes = std::vector<std::uint8_t>;

// A payload lacks a key, or holds a value of another type than its reader needs.
struct PayloadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One value, or null. Types are exact: a byte is no int. What can be sent: bool, std::uint8_t, int, std::uint32_t,
// float, std::string, the records of records.h, and std::vector of those or of Value (see record_codec.cpp).
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Value>) Value(T&& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            value_ = std::string(std::forward<T>(value));
        else
            value_.emplace<std::remove_cvref_t<T>>(std::forward<T>(value));
    }

    bool IsNull() const { return !value_.has_value(); }
    const std::type_info& Type() const { return value_.type(); }

    // The value if it has exactly that type, else null.
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&value_);
    }
    template <class T>
    T* TryGet() {
        return std::any_cast<T>(&value_);
    }

    // Throws PayloadError for any other type.
    template <class T>
    const T& Get() const {
        if (const T* value = TryGet<T>())
            return *value;
        throw PayloadError("A value has the wrong type: " + ToString());
    }

    // Texts and numbers as they read; of anything else only what kind of value it is.
    std::string ToString() const;

    // The whole number that the value's text spells, whichever type carries it.
    std::optional<int> ToInt() const;

private:
    std::any value_;
};

// A byte on the wire that code may name by a number or by a member of any enumeration.
struct ByteCode {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr ByteCode(T code) : value(static_cast<std::uint8_t>(code)) {}
    constexpr operator std::uint8_t() const { return value; }

    std::uint8_t value;
};

class Payload {
public:
    struct Entry {
        std::uint8_t key;
        Value value;
    };

    Payload() = default;
    Payload(std::initializer_list<std::pair<ByteCode, Value>> entries);

    // A key that is already present keeps its place.
    void Set(ByteCode key, Value value);

    const Value* Find(ByteCode key) const;
    bool Contains(ByteCode key) const { return Find(key) != nullptr; }

    // These throw PayloadError for a missing key or another type.
    const Value& At(ByteCode key) const;
    template <class T>
    const T& Get(ByteCode key) const {
        return At(key).Get<T>();
    }

    // Null for a missing key or another type.
    template <class T>
    const T* TryGet(ByteCode key) const {
        const Value* value = Find(key);
        return value ? value->TryGet<T>() : nullptr;
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

namespace Orvel {

struct IPacket {
    IPacket() = default;
    IPacket(ByteCode operatorCode, Payload dic) : OperationCode(operatorCode), Parameters(std::move(dic)) {}

    std::uint8_t OperationCode = 0;
    Payload Parameters;
};

} // namespace Orvel
} // namespace Vyperon
