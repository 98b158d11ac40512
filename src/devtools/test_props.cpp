/*
 * Gives test components their start-up and per-frame behaviour. Joystick events start, steer and
 * stop a routine that walks a target, with the stored direction as the link between them. The box
 * and the chest poll the pointer in OnFrame and share PointerHit, which casts a ray from the main
 * camera. The theme look-ups only read their maps, and the cube test builds its objects once.
 */
#include "devtools/test_props.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"

namespace Vyperon {

namespace {
// Closer than this, in degrees, the lid is in its pose.
constexpr float kPoseDegrees = 0.01f;
} // namespace

Animation* CubeController::TargetAnimation() const {
    return target ? target->Get<Animation>() : nullptr;
}

void CubeController::OnStart() {
    if (!joystick)
        return;
    joystick->beginControl.Add(this, &CubeController::BeginMove);
    joystick->endControl.Add(this, &CubeController::EndMove);
    joystick->controlling.Add(this, [this](float degrees) {
        // The angle becomes a unit vector in the XY plane, 90 degrees giving about (0, 1, 0), so
        // the pace depends on speed alone.
        const float radians = glm::radians(degrees);
        UpdateDirection({std::cos(radians), std::sin(radians), 0});
    });
}

void CubeController::BeginMove() {
    if (Animation* animation = TargetAnimation())
        animation->CrossFade(parameters.moving);
    animatorValues[parameters.moving] = 1;
    // Ends a walk that is still running; a second begin without an end would otherwise leave two
    // loops moving the target at double speed.
    StopRoutines("Move");
    cououtine = true;
    StartRoutine("Move", Move());
}

void CubeController::EndMove() {
    if (Animation* animation = TargetAnimation())
        animation->Stop();
    animatorValues[parameters.moving] = 0;
    StopRoutines("Move");
    cououtine = false;
}

void CubeController::UpdateDirection(const Vec3& value) {
    Log::Debug("CubeController direction: ({}, {}, {})", value.x, value.y, value.z);
    direction = value;
}

Routine CubeController::Move() {
    for (;;) {
        if (target)
            target->SetPosition(target->Position() + direction * Time::Delta() * speed);
        animatorValues[parameters.horizotal] = direction.x;
        animatorValues[parameters.vertical] = direction.y;
        co_await Wait();
    }
}

std::optional<Physics::RaycastHit> PointerHit(float maxDistance) {
    const Camera* camera = Camera::Main();
    if (!camera || !Input::IsPointerKnown())
        return std::nullopt;
    // Dividing by the screen size gives 0 to 1 across the view; the 1 is the depth of the point
    // the ray goes through.
    const Vec3 viewport(Input::PointerPosition() / Screen::Size(), 1);
    const Vec3 eye = camera->Object().Position();
    return Physics::Raycast(eye, glm::normalize(camera->ViewportToWorld(viewport) - eye), maxDistance);
}

void TestUUU::OnFrame() {
    if (!BOX)
        return;
    if (Input::PointerPressed())
        BOX->SetLocalScale(BOX->LocalScale() + Vec3(kGrowth));
    if (const auto hit = PointerHit(kRayLength)) {
        rayHit = hit->point;
        BOX->SetPosition(hit->point);
    }
}

void ActivateChest::OnFrame() {
    // The collider must sit on this very object; a hit on a child's own collider does not count.
    if (Input::PointerPressed())
        if (const auto hit = PointerHit(Physics::kUnlimited); hit && &hit->collider->Object() == &Object())
            _open = canClose ? !_open : true;
    const Handle<SceneObject>& pose = _open ? lidOpen : lidClose;
    if (!lid || !pose)
        return;
    const Quat goal = pose->Rotation();
    // The turn below covers only a share of the remaining angle, so the last bit is closed in one
    // step.
    if (Math::Angle(lid->Rotation(), goal) < kPoseDegrees) {
        lid->SetRotation(goal);
        return;
    }
    // With openSpeed 5 and a frame of 0.02 s the share is 0.1: a lid 90 degrees away has about 81
    // left.
    lid->SetRotation(Math::Lerp(lid->Rotation(), goal, Time::Delta() * openSpeed));
}

void AssetBundleThemeTest::DownloadBundle(std::string_view, const std::function<void()>&,
                                          const std::function<void()>&) {}

std::string AssetBundleThemeTest::GetSprite(std::string_view spriteName) const {
    if (const auto found = mBundleDic.find(spriteName); found != mBundleDic.end())
        return found->second;
    Log::Info("");
    return {};
}

SceneObject* AssetBundleThemeTest::GetObject(std::string_view objectName) const {
    const auto found = mBundleObj.find(objectName);
    if (found == mBundleObj.end())
        throw std::out_of_range(fmt::format("No object \"{}\" in the theme.", objectName));
    return found->second.Get();
}

void multiObj::OnStart() {
    const std::shared_ptr<Mesh> cube = Mesh::Get("Cube");
    for (int k = 0; k < kCubes; ++k)
        SceneObject::Create("Cube", &Object()).Add<MeshRenderer>([&](MeshRenderer& renderer) { renderer.mesh = cube; });
}

} // namespace Vyperon
