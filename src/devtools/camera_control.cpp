#include "devtools/camera_control.h"

#include "engine/render/camera.h"
#include "engine/ui/input.h"

namespace Vyperon {

namespace {

constexpr float kPitch = 40;
// Pixels from the edge.
constexpr float kEdge = 2;
constexpr float kNear = -25, kFar = 15, kSide = 25;
constexpr float kLowest = 5, kHighest = 15;

} // namespace

CameraControl::CameraControl() {
    AddCommand("SetPosition", this, &CameraControl::SetPosition);
}

void CameraControl::SetPosition() {
    Object().SetEulerAngles({kPitch, 0, 0});
}

// The limits are tested before each step, so a step may end past one. Input positions count from the lower left.
void CameraControl::OnLateFrame() {
    SceneObject& self = Object();
    // Nowhere until it has been on the window.
    const Vec2 pointer = Input::IsPointerKnown() ? Input::PointerPosition() : Screen::Size() / 2.0f;
    const Vec2 screen = Screen::Size();
    const auto walk = [&](const Vec3& step) { self.SetPosition(self.Position() + step); };
    if (pointer.y <= kEdge && self.Position().z >= kNear)
        walk({0, 0, -camSpeed});
    if (pointer.y >= screen.y - kEdge && self.Position().z <= kFar)
        walk({0, 0, camSpeed});
    if (pointer.x <= kEdge && self.Position().x >= -kSide)
        walk({-camSpeed, 0, 0});
    if (pointer.x >= screen.x - kEdge && self.Position().x <= kSide)
        walk({camSpeed, 0, 0});

    const Camera* camera = Camera::Main();
    const float height = camera ? camera->Object().Position().y : 0;
    const float wheel = Input::ScrollWheel();
    if (wheel < 0 && height <= kHighest)
        walk(self.Forward() * -camSpeed);
    if (wheel > 0 && height >= kLowest)
        walk(self.Forward() * camSpeed);
}

} // namespace Vyperon
