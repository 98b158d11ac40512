// The screen, and the touches and keys of the current frame. The mouse is touch 0 while its left button is held.
// Positions are in pixels from the lower left corner.
#pragma once

#include "engine/math/math.h"

#include <string_view>
#include <vector>

namespace Vyperon {

namespace Screen {
Vec2 Size();
} // namespace Screen

struct Touch {
    int Id = 0;
    Vec2 Position;
    // Both are set for a tap that fits into one frame.
    bool Began = false;
    bool Ended = false;
};

namespace Input {

const std::vector<Touch>& Touches();
// Where the first finger is or last was, or where the mouse hovers.
Vec2 PointerPosition();
// False until a finger or the mouse has been on the window.
bool IsPointerKnown();
// Steps of the mouse wheel in this frame, positive when it turns away from the player.
float ScrollWheel();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

// Keys go by their usual names: "A", "1", "Space", "Left", "Esc", "Return", "F1". Typing in a field is not seen.
bool KeyPressed(std::string_view key);
// Whether any key went down in this frame.
bool AnyKeyPressed();
bool KeyHeld(std::string_view key);
bool KeyReleased(std::string_view key);

// The device's acceleration in units of gravity: x to the right, y up the screen, z out of it. A desktop has no
// sensor, and it stays at rest (0, 0, 0) unless something tells it otherwise.
Vec3 Acceleration();

// For the window, which feeds the state above.
void SetAcceleration(Vec3 acceleration);
void PressTouch(int id, Vec2 position);
void MoveTouch(int id, Vec2 position);
void ReleaseTouch(int id);
// A mouse that moves with no button held.
void HoverPointer(Vec2 position);
void Scroll(float steps);
void SetKey(std::string_view key, bool held);
void ReleaseKeys();
void EndFrame();

} // namespace Input

struct PointerEvent {
    int PointerId = 0;
    Vec2 Position;
    // The way gone since the last event.
    Vec2 Delta;
};

// Implemented by a component beside a widget. Down, drag and up go to the topmost widget that was pressed. Enter and
// exit go to every widget that a finger passes over, and only while it is down.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After an up inside the widget.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

} // namespace Vyperon
