// The component types that scene and template files may name.
#pragma once

#include "engine/core/json.h"
#include "engine/scene/template.h"

namespace Vyperon {

class ComponentRegistry {
public:
    struct Entry {
        const ComponentType* type;
        void (*readFields)(const JsonReader& reader, Component& component);
    };

    // registry.Add<FoodManager>("FoodManager");
    template <class T>
    void Add(std::string name) {
        entries_[std::move(name)] = {&kComponentType<T>, [](const JsonReader& reader, Component& component) {
                                         reader.ReadFields(static_cast<T&>(component), {"type", "enabled"});
                                     }};
    }

    const Entry* Find(std::string_view name) const {
        const auto entry = entries_.find(name);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

// A reference is a path from the component's own object: ".", "Child/Grandchild", "../Sibling". "/Name/Child" starts
// among the file's top-level objects, and "#Name" is the first object of that name anywhere in the file.
SceneObject& ResolveReference(const JsonReader& reader);

template <class T>
void ReadJson(const JsonReader& reader, Handle<T>& handle) {
    if (reader.IsNull())
        handle = nullptr;
    else if constexpr (std::is_same_v<T, SceneObject>)
        handle = &ResolveReference(reader);
    else if (!(handle = ResolveReference(reader).Get<T>()))
        reader.Fail("\"" + reader.Text() + "\" has no component of the wanted type");
}

} // namespace Vyperon
