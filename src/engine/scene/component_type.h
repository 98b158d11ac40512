// What the engine knows of a component class: how to make and clone one, and which per-frame hooks it has.
#pragma once

#include "engine/scene/component.h"

#include <unordered_map>

namespace Vyperon {

// From each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

struct ComponentType {
    enum Hook : std::uint8_t { Start = 1, PhysicsStep = 2, Frame = 4, LateFrame = 8 };

    std::unique_ptr<Component> (*make)();
    void (*copyFields)(const Component& from, Component& to, const CloneMap& clones);
    int order;
    std::uint8_t hooks;
};

namespace Detail {

template <class T>
constexpr bool MayHoldReferences() {
    if constexpr (IsInstanceOf<T, std::vector> || IsInstanceOf<T, std::optional> || IsInstanceOf<T, std::map>)
        return MayHoldReferences<typename T::value_type>();
    else if constexpr (IsInstanceOf<T, std::pair>)
        return MayHoldReferences<typename T::second_type>();
    else if constexpr (requires { std::tuple_size<T>::value, typename T::value_type{}; })
        return MayHoldReferences<typename T::value_type>();
    else
        return IsInstanceOf<T, Handle> || Record<T>;
}

// Points the references that lead into the cloned tree at the copies.
template <class T>
void Remap(T& value, const CloneMap& clones) {
    if constexpr (!MayHoldReferences<T>()) {
    } else if constexpr (IsInstanceOf<T, Handle>) {
        if (const auto clone = clones.find(dynamic_cast<const Tracked*>(value.Get())); clone != clones.end())
            value = dynamic_cast<decltype(value.Get())>(clone->second);
    } else if constexpr (Record<T>) {
        ForEachField(value, [&](std::string_view, auto& field) { Remap(field, clones); });
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        if (value)
            Remap(*value, clones);
    } else if constexpr (IsInstanceOf<T, std::pair>) {
        Remap(value.second, clones);
    } else {
        for (auto& element : value)
            Remap(element, clones);
    }
}

template <class T>
void CopyFields(const Component& from, Component& to, const CloneMap& clones) {
    T::template ListFields<T>([&](std::string_view, auto member) {
        Remap(static_cast<T&>(to).*member = static_cast<const T&>(from).*member, clones);
    });
}

// A hook that is not overridden still has the type of a method of Component. Only overridden ones are ever called.
template <class T>
constexpr std::uint8_t HooksOf() {
    using Inherited = void (Component::*)();
    // clang-format off
    return (requires { { &T::OnStart } -> std::same_as<Inherited>; } ? 0 : ComponentType::Start) |
           (requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; } ? 0 : ComponentType::PhysicsStep) |
           (requires { { &T::OnFrame } -> std::same_as<Inherited>; } ? 0 : ComponentType::Frame) |
           (requires { { &T::OnLateFrame } -> std::same_as<Inherited>; } ? 0 : ComponentType::LateFrame);
    // clang-format on
}

} // namespace Detail

template <class T>
inline constexpr ComponentType kComponentType{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                              Detail::CopyFields<T>, T::kOrder, Detail::HooksOf<T>()};

} // namespace Vyperon
