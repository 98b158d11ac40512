// Steering: the floating joystick, and the panel that passes its angle to whoever runs the match.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"

namespace Vyperon {

// Sits beside the widget that takes the touches. Its ring jumps to where the finger lands.
class FixedJoystickHandler final : public Component, public IPointerHandler {
public:
    float radius = 100;
    // The ring, the knob, and the arrow that shows while the knob is at the rim.
    Handle<SceneObject> CircleRange, CircleHead, Arrow;
    VY_FIELDS(radius, CircleRange, CircleHead, Arrow)

    Event<> beginControl;
    // Raised while the knob is at the rim: degrees from the screen's right, counter-clockwise, from 0 up to 360.
    Event<float> controlling;
    // Raised when the finger lifts.
    Event<> endControl;
    float NowAnglex = 0;

    bool IsOnBeginDrag() const { return Arrow->IsActiveSelf(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Vec3 LocalPlaceOf(const PointerEvent& event) const;
};

class GamePlayUI_PlayerMove final : public Component {
public:
    static inline Handle<GamePlayUI_PlayerMove> Instance;

    Handle<FixedJoystickHandler> Joystick;
    VY_FIELDS(Joystick)

    // The joystick's last angle.
    float Angle = 0;

    static bool IsOnBeginDrag() { return Instance && Instance->Joystick->IsOnBeginDrag(); }
    void SetDirection(float angle);
    // Hidden, the panel also lets touches pass.
    void SetActive(bool isActive);

    void OnStart() override;

private:
    // None at first, so that a first push straight to the right counts too.
    std::optional<float> PreviousAngle;
};

} // namespace Vyperon
