// Enumerations that know their members' names. Use a plain `enum class` where names are not needed.
//
//     VY_ENUM(ECode, int, Unknown, Ok, Error = 2001);           // in a namespace
//     VY_NESTED_ENUM(EType, int, Default, TermLanguageFail);    // in a class
//
// Values must be integer literals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define VY_ENUM(Name, Underlying, ...) VY_DEFINE_ENUM(inline, Name, Underlying, __VA_ARGS__)
#define VY_NESTED_ENUM(Name, Underlying, ...) VY_DEFINE_ENUM(friend, Name, Underlying, __VA_ARGS__)
#define VY_DEFINE_ENUM(linkage, Name, Underlying, ...)                                                                 \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] linkage const ::Vyperon::EnumInfo& DescribeEnum(Name) {                                           \
        static const ::Vyperon::EnumInfo info(#__VA_ARGS__);                                                           \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

namespace Vyperon {

class EnumInfo {
public:
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    explicit EnumInfo(std::string_view declaration);

    const std::vector<Member>& Members() const { return members_; }
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    DescribeEnum(value);
};

// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Member& member : DescribeEnum(E{}).Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace Vyperon
