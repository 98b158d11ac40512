// Weak references. Whoever keeps another object keeps a Handle, which reads as empty once that object is gone.
// Handles belong to the thread that owns the object.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Vyperon {

// A shared flag that says whether an object still lives.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : state_(other.state_) {
        if (state_)
            ++state_->references;
    }
    LifeToken(LifeToken&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~LifeToken() {
        if (state_ && --state_->references == 0)
            delete state_;
    }

    bool IsAlive() const { return state_ && state_->alive; }
    auto operator<=>(const LifeToken&) const = default;

private:
    friend class Tracked;
    struct State {
        std::uint32_t references = 1;
        bool alive = true;
    };
    State* state_ = nullptr;
};

// The base of everything that can be held by a Handle or own a subscription.
class Tracked {
public:
    Tracked() { life_.state_ = new LifeToken::State; }
    // A copy is another object: it does not inherit the handles of its source.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { EndLife(); }

    const LifeToken& Life() const { return life_; }
    bool IsAlive() const { return life_.IsAlive(); }

protected:
    // Empties all handles ahead of the destructor.
    void EndLife() { life_.state_->alive = false; }

private:
    LifeToken life_;
};

class EmptyHandleError : public std::logic_error {
public:
    EmptyHandleError() : std::logic_error("used an object that is missing or destroyed") {}
};

// Converts to a plain pointer, null when the object is gone. `->` and `*` on an empty handle throw.
// T may be incomplete, or an interface that a Tracked class implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : object_(object) {
        if (!object)
            return;
        if constexpr (std::derived_from<U, Tracked>)
            life_ = object->Life();
        else
            life_ = dynamic_cast<const Tracked&>(*object).Life();
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : object_(other.Get()), life_(other.Life()) {}

    T* Get() const { return life_.IsAlive() ? object_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.IsAlive())
            throw EmptyHandleError();
        return *object_;
    }
    const LifeToken& Life() const { return life_; }

private:
    T* object_ = nullptr;
    LifeToken life_;
};

// Wraps a function, or a method of the owner, for a callback that may come after the owner is gone.
template <class Owner, class Call>
auto WhileAlive(Owner* owner, Call call) {
    return [owner = Handle<Owner>(owner), call]<class... Args>(Args&&... args) {
        if (!owner)
            return;
        if constexpr (std::is_member_function_pointer_v<Call>)
            (owner.Get()->*call)(std::forward<Args>(args)...);
        else
            call(std::forward<Args>(args)...);
    };
}

// Keeps the result of a look-up, and looks again once the object found is gone: `Cached(lobby_, UIWorld::Lobby)`.
template <class T, class Find>
T* Cached(Handle<T>& cache, Find&& find) {
    if (!cache)
        cache = find();
    return cache;
}

} // namespace Vyperon
