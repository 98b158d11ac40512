/*
 * Turns a finger on the joystick into a steering angle and hands it to the match. Touching down
 * places the ring, and dragging measures the finger from there, so a drag relies on the touch
 * before it. While the finger is at or past the rim the joystick raises its angle; the panel
 * subscribes at its start, drops repeats, and passes the rest to the offline simulation if there
 * is one, or else to the game server.
 */
#include "match/control/player_move.h"

#include "engine/ui/widget.h"
#include "match/offline/main_caculate.h"
#include "match/world/snake_manager.h"
#include "network/gameserver/game_process.h"
#include "network/gameserver/game_server.h"

namespace Vyperon {

Vec3 FixedJoystickHandler::LocalPlaceOf(const PointerEvent& event) const {
    return {Object().Get<Widget>()->ScreenToLocal(event.Position), 0};
}

void FixedJoystickHandler::OnPointerDown(const PointerEvent& event) {
    CircleHead->SetActive(true);
    CircleRange->SetLocalPosition(LocalPlaceOf(event));
    // The ring has just moved under the finger, so this drag has length zero: it centres the knob
    // and hides the arrow without steering yet.
    OnDrag(event);
    beginControl.Raise();
}

void FixedJoystickHandler::OnDrag(const PointerEvent& event) {
    const Vec3 offset = LocalPlaceOf(event) - CircleRange->LocalPosition();
    CircleHead->SetLocalPosition(CircleRange->LocalPosition() + Math::ClampLength(offset, radius));
    // Measures the finger itself, not the clamped knob, so a finger far outside still steers. With
    // radius 100 the arrow shows beyond 99.9. Its active flag is also what IsOnBeginDrag reads, so
    // it has to be set before the test below.
    Arrow->SetActive(glm::length(offset) > radius - 0.1f);
    if (!IsOnBeginDrag())
        return;
    // atan2 gives -180 to 180. A push straight down is -90 and becomes 270.
    NowAnglex = Math::Repeat(std::atan2(offset.y, offset.x) * kRadToDeg, 360);
    // A push straight up is 90 and leaves the ring unturned.
    CircleRange->SetLocalEulerAngles({0, 0, NowAnglex - 90});
    controlling.Raise(NowAnglex);
}

void FixedJoystickHandler::OnPointerUp(const PointerEvent&) {
    CircleHead->SetActive(false);
    // Also ends IsOnBeginDrag, since that reads the arrow.
    Arrow->SetActive(false);
    CircleHead->SetLocalPosition(Vec3(0));
    CircleRange->SetLocalPosition(Vec3(0));
    CircleRange->SetLocalRotation({});
    endControl.Raise();
}

void GamePlayUI_PlayerMove::OnStart() {
    Instance = this;
    Joystick->controlling.Add(this, &GamePlayUI_PlayerMove::SetDirection);
    SetActive(true);
}

void GamePlayUI_PlayerMove::SetDirection(float angle) {
    Angle = angle;
    if (std::exchange(PreviousAngle, angle) == angle || !DudavIzaveSnakeManager::gSnake)
        return;
    // The simulation counts clockwise from +z, the joystick counter-clockwise from the right. Up
    // is 90 here and 0 there, and right is 0 here and 90 there. The server gets the joystick's
    // angle as it is.
    if (MainCaculate* mc = MainCaculate::Inst)
        mc->InputAngle(90 - angle);
    else
        World::GameServer()->_GameProcess->SendInput(angle);
}

// Changes the canvas group and leaves the object itself switched on, so the subscription made at
// the start stays in place.
void GamePlayUI_PlayerMove::SetActive(bool isActive) {
    auto& group = Object().GetOrAdd<CanvasGroup>();
    group.SetAlpha(isActive ? 1 : 0);
    group.SetBlocksHits(isActive);
}

} // namespace Vyperon
