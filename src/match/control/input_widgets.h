// Small widgets of the match's controls.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"

namespace Vyperon {

class ImageWidget;

// Shows, on the image beside it, how fresh the last snake update is.
class PinTest final : public Component {
public:
    // From the best to the worst.
    std::array<std::string, 4> Ims;
    VY_FIELDS(Ims)

    static void PinUpdate(float seconds);

    void OnCreated() override { instance_ = this; }

private:
    static inline Handle<PinTest> instance_;
    std::ptrdiff_t shown_ = -1;
};

// A press-and-hold button. A press ends when the finger leaves it, which lifting does too.
class ButtonStatus final : public Component, public IPointerHandler {
public:
    bool IsUseOnDrag = false;
    float OnDrag_Time = 0;
    VY_FIELDS(IsUseOnDrag, OnDrag_Time)

    Event<> OnBeginDrag_, OnDrag_, OnEndDrag_;
    // Raised once a press has been held for OnDrag_Time.
    Event<> OnDragTime_Event;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override { OnDrag_.Raise(); }
    void OnPointerExit(const PointerEvent&) override;
};

// A round stick: dragging moves its content, but no farther than half the widget's width.
class ScrollCircle final : public Component, public IPointerHandler {
public:
    Handle<SceneObject> content;
    VY_FIELDS(content)

    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float mRadius = 0;
    Vec2 grip_; // from the finger to the content
};

} // namespace Vyperon
