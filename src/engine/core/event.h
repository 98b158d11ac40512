// An ordered list of callbacks. Each belongs to an owner and ends with it.
#pragma once

#include "engine/core/handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Vyperon {

using Action = std::function<void()>;

// A raise works on the list as it was when the raise began, but skips owners that are gone.
// An error in a callback ends the raise and reaches the raiser.
template <class... Args>
class Event {
public:
    // hub.OnLogin.Add(this, [this](const Result& result) { ... });
    template <class Callback>
    requires(!std::is_member_pointer_v<Callback>) void Add(const Tracked* owner, Callback callback) {
        Edit().push_back({owner->Life(), {}, std::move(callback)});
    }

    // hub.OnLogin.Add(this, &Loading_Self::OnLogin); the same method may be added twice.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Edit().push_back({owner->Life(), KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    // Takes out the last entry of this owner and method, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        Entries& entries = Edit();
        for (auto entry = entries.end(); entry != entries.begin();) {
            if ((--entry)->owner == owner->Life() && entry->method == KeyOf(method)) {
                entries.erase(entry);
                return;
            }
        }
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const Entry& entry) { return entry.owner == owner->Life(); });
    }

    void Clear() { entries_.reset(); }

    bool HasSubscribers() const {
        if (entries_)
            for (const Entry& entry : *entries_)
                if (entry.owner.IsAlive())
                    return true;
        return false;
    }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const Entries> snapshot = entries_)
            for (const Entry& entry : *snapshot)
                if (entry.owner.IsAlive())
                    entry.callback(args...);
    }

private:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    struct Entry {
        LifeToken owner;
        MethodKey method;
        std::function<void(Args...)> callback;
    };
    using Entries = std::vector<Entry>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    // The list is copied only when a raise is walking it.
    Entries& Edit() {
        if (!entries_)
            entries_ = std::make_shared<Entries>();
        else if (entries_.use_count() > 1)
            entries_ = std::make_shared<Entries>(*entries_);
        std::erase_if(*entries_, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        return *entries_;
    }

    std::shared_ptr<Entries> entries_;
};

} // namespace Vyperon
