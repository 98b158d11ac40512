// A type lists its fields once. That list serves JSON records, scene and template data, and wire records.
//
//     struct Reward {
//         std::string ID;
//         int Count = 0;
//         VY_FIELDS(ID, Count)
//     };
//
// The list must be public; the fields need not be. Where a key differs from its member's name, write out what the
// macro stands for:
//
//     template <class Self, class Visit>
//     static void ListFields(Visit&& visit) { visit("class", &Self::Class); }
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define VY_FIELDS(...)                                                                                                 \
    template <class Listed, class Visit>                                                                               \
    static void ListFields([[maybe_unused]] Visit&& visit) {                                                           \
        VY_FOR_EACH(VY_VISIT_FIELD, __VA_ARGS__)                                                                       \
    }

// For a derived type that adds fields. One that adds none inherits its base's list.
#define VY_FIELDS_WITH_BASE(Base, ...)                                                                                 \
    template <class Listed, class Visit>                                                                               \
    static void ListFields(Visit&& visit) {                                                                            \
        Base::template ListFields<Base>(visit);                                                                        \
        VY_FOR_EACH(VY_VISIT_FIELD, __VA_ARGS__)                                                                       \
    }

#define VY_VISIT_FIELD(field) visit(#field, &Listed::field);

// Applies a macro to each of up to 85 arguments.
#define VY_FOR_EACH(macro, ...) __VA_OPT__(VY_RESCAN_64(VY_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define VY_FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(VY_FOR_EACH_AGAIN VY_PARENS(macro, __VA_ARGS__))
#define VY_FOR_EACH_AGAIN() VY_FOR_EACH_STEP
#define VY_PARENS ()
#define VY_RESCAN_64(...) VY_RESCAN_16(VY_RESCAN_16(VY_RESCAN_16(VY_RESCAN_16(__VA_ARGS__))))
#define VY_RESCAN_16(...) VY_RESCAN_4(VY_RESCAN_4(VY_RESCAN_4(VY_RESCAN_4(__VA_ARGS__))))
#define VY_RESCAN_4(...) VY_RESCAN(VY_RESCAN(VY_RESCAN(VY_RESCAN(__VA_ARGS__))))
#define VY_RESCAN(...) __VA_ARGS__

namespace Vyperon {

namespace Detail {
struct AnyFieldVisitor {
    template <class Member>
    void operator()(std::string_view, Member) const {}
};
} // namespace Detail

template <class T>
concept Record = requires {
    T::template ListFields<T>(Detail::AnyFieldVisitor{});
};

// Calls visit(name, value) for each field, in the order listed.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    using Type = std::remove_const_t<T>;
    Type::template ListFields<Type>([&](std::string_view name, auto member) { visit(name, record.*member); });
}

// Whether T is some Template<...>, such as IsInstanceOf<T, std::vector>.
template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

} // namespace Vyperon
