/*
 * Steers the main camera through a match and jitters its picture when asked. The view starts over
 * the birthplace; then each physics step picks a snake to look at, turns its head's place into a
 * goal in T_Pos, and eases the camera towards that goal. When no snake is picked the goal stays as
 * it was, so the camera comes to rest there. The shake works apart from this: it writes just the
 * viewport offset, so the two never overwrite each other's values.
 */
#include "match/control/match_camera.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "match/world/game_play_statistics.h"
#include "match/world/world_manager.h"

namespace Vyperon {
namespace {

constexpr float kSecondsOverOwnGrave = 7;
constexpr float kLowestHeight = 3, kHighestHeight = 7;
constexpr float shakeDelta = 0.005f;

} // namespace

// It starts over the birthplace instead of sweeping across the arena.
void RespawnView::OnStart() {
    transform_mainCamera = &Camera::Main()->Object();
    // Reads the snake without a check, so gSnake has to be set before the start. Size 1 gives the
    // lowest height, 3.
    T_Pos = PlaceOver(gSnake->bornPos, 0, 1);
    transform_mainCamera->SetPosition(T_Pos);
}

// Null means that the camera should stay where it is heading: during the first seven seconds after
// a death, and later while there is no board or no leader on it.
const DudavIzave* RespawnView::ChooseSnake() {
    if (gSnake && !gSnake->IsDie()) {
        // Cleared while alive, so that the next death gets its full wait again.
        characterDieIdleTime = 0;
        return gSnake;
    }
    characterDieIdleTime += Time::Delta();
    const GamePlayStatistics* board = GamePlayStatistics::_;
    if (characterDieIdleTime <= kSecondsOverOwnGrave || !board || board->currentLeaderBoardList.empty())
        return nullptr;
    return DudavIzaveWorldManager::GetDudavIzaveFromID(board->currentLeaderBoardList.front().id);
}

Vec3 RespawnView::PlaceOver(const Vec3& point, float yaw, float size) const {
    // Size 1 gives height 3 and size 2 gives 7, measured from the point.
    const float cameraHeight = Math::Lerp(kLowestHeight, kHighestHeight, size - 1);
    const Vec3 aim = point + Math::Euler(0, yaw, 0) * kForward * targetOffset;
    // The yaw moves the aim but not the direction of the setback, which stays along -z to match
    // the fixed pitch. Height 3 at 60 degrees sets the camera 3 / 1.73 = 1.73 back, so the aim
    // lies in the middle of the view.
    return aim + Vec3(0, cameraHeight, -cameraHeight / std::tan(cameraAngles * kDegToRad));
}

void RespawnView::OnPhysicsStep() {
    if (const DudavIzave* snake = ChooseSnake(); snake && snake->Head())
        T_Pos = PlaceOver(snake->Head()->Position(), snake->Head()->EulerAngles().y, snake->remoteSize);
    SceneObject& camera = *transform_mainCamera;
    camera.SetEulerAngles({cameraAngles, 0, 0});
    // SmoothDamp keeps its running velocity in targetDampPos, which therefore has to last from
    // step to step.
    camera.SetPosition(Math::SmoothDamp(camera.Position(), T_Pos, targetDampPos, dampTime, Time::Delta()));
}

void ShakeCamera::shake() {
    if (std::exchange(isshakeCamera, true))
        return;
    shakeTime = setShakeTime;
    // More than 1 / 45 = 0.022, so at the default rate the first frame already moves the picture.
    frameTime = 0.03f;
}

void ShakeCamera::OnFrame() {
    if (!isshakeCamera)
        return;
    Vec2& offset = Object().Get<Camera>()->viewportOffset;
    // The end is tested before a new offset is drawn, so the last frame puts the picture back to
    // zero.
    if ((shakeTime -= Time::Delta()) <= 0) {
        isshakeCamera = false;
        offset = Vec2(0);
    } else if ((frameTime += Time::Delta()) > 1 / shakeFps) {
        // Starts over from zero instead of keeping the rest. At 60 frames a second an offset lasts
        // two frames, because 0.017 is below 0.022 and 0.033 is above it.
        frameTime = 0;
        offset = shakeDelta * (shakeLevel * Vec2(Random::Value(), Random::Value()) - 1.0f);
    }
}

} // namespace Vyperon
