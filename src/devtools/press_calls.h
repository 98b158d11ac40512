// Calls for a press and a release of its widget, such as a skill test button that aims while held and casts when let
// go.
#pragma once

#include "engine/ui/event_list.h"
#include "engine/ui/input.h"

namespace Vyperon {

class SkillTestButtObj final : public Component, public IPointerHandler {
public:
    EventList Down_Event, Up_Event;
    VY_FIELDS(Down_Event, Up_Event)

    void OnPointerDown(const PointerEvent&) override { Invoke(Down_Event); }
    void OnPointerUp(const PointerEvent&) override { Invoke(Up_Event); }
};

} // namespace Vyperon
