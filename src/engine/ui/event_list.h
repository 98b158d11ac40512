// Calls that scene data and layouts bind to an event of a component.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_value.h"

namespace Vyperon {

void ReadJson(const JsonReader& reader, UiValue& value);

// JSON: {"Target": "#Bubble", "Command": "SetActive", "Argument": true}. The command is "SetActive", "SetTrigger", or
// one that a component of the target added as a DataContext.
struct BoundCall {
    Handle<SceneObject> Target;
    std::string Command;
    UiValue Argument;
    VY_FIELDS(Target, Command, Argument)

    // A missing target or command is logged and skipped.
    void Invoke() const;
};

using EventList = std::vector<BoundCall>;

void Invoke(EventList calls);

} // namespace Vyperon
