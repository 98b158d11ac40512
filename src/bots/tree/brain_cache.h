// The blackboard through which a bot's nodes talk to one another.
#pragma once

#include "engine/core/fields.h"

#include <any>
#include <memory>

namespace Vyperon::Bots {

// The base of what the blackboard holds by reference, so that it is found under any of its types.
class IObject {
public:
    virtual ~IObject() = default;
};

// Names are case-sensitive. Numbers are not converted: an int is not found as a float.
class IBrainCache {
public:
    virtual ~IBrainCache() = default;
    virtual void Clear() = 0;

    template <class T>
    void SetValue(std::string_view name, T value) {
        if constexpr (IsInstanceOf<T, std::shared_ptr>)
            Slot(name) = std::shared_ptr<IObject>(std::move(value));
        else
            Slot(name) = std::move(value);
    }

    // A value that is missing, null or of another type gives false and the type's default.
    template <class T>
    bool TryGetValue(std::string_view name, T& value) const {
        if constexpr (IsInstanceOf<T, std::shared_ptr>) {
            const auto* object = Peek<std::shared_ptr<IObject>>(name);
            value = object ? std::dynamic_pointer_cast<typename T::element_type>(*object) : nullptr;
            return value != nullptr;
        } else {
            const T* stored = Peek<T>(name);
            value = stored ? *stored : T{};
            return stored != nullptr;
        }
    }

    template <class T>
    T GetValue(std::string_view name) const {
        T value;
        TryGetValue(name, value);
        return value;
    }

    // The stored value itself, valid until the name is written again; null when there is none of this type.
    template <class T>
    const T* Peek(std::string_view name) const {
        return std::any_cast<T>(Find(name));
    }

    virtual const std::any* Find(std::string_view name) const = 0;

protected:
    virtual std::any& Slot(std::string_view name) = 0;
};

class AIMemory final : public IBrainCache {
public:
    void Clear() override { memory.clear(); }
    const std::any* Find(std::string_view name) const override {
        const auto found = memory.find(name);
        return found == memory.end() ? nullptr : &found->second;
    }
    auto begin() const { return memory.begin(); }
    auto end() const { return memory.end(); }

private:
    std::any& Slot(std::string_view name) override { return memory[std::string(name)]; }

    std::map<std::string, std::any, std::less<>> memory;
};

} // namespace Vyperon::Bots
