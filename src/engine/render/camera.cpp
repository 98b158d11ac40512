/*
 * Converts between world and viewport coordinates, tests spheres against the view, and keeps the
 * picture's lists of enabled cameras and lights. OnEnabled appends and OnDisabled erases, so the
 * lists run in the order of enabling. Main and Find depend on that order: LastCamera searches from
 * the back and so finds the newest match.
 */
#include "engine/render/camera.h"

#include "engine/render/picture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Vyperon {
namespace {

template <class Matches>
Camera* LastCamera(Matches&& matches) {
    const std::vector<Camera*>& cameras = Picture::Current().cameras;
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), matches);
    return found == cameras.rend() ? nullptr : *found;
}

// Half the size of the picture at distance 1.
Vec2 HalfExtent(const Camera& camera) {
    return Vec2(camera.pixelSize.x / camera.pixelSize.y, 1) * std::tan(camera.fieldOfView * kDegToRad / 2);
}

} // namespace

Camera* Camera::Main() {
    return LastCamera([](const Camera* camera) { return camera->Object().Tag() == "MainCamera"; });
}

Camera* Camera::Find(std::string_view objectName) {
    return LastCamera([&](const Camera* camera) { return camera->Object().Name() == objectName; });
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    // Keeps the division finite for a point level with the camera; the returned z stays the true
    // one. At a field of view of 60, a point 10 ahead and 5.77 up gives 5.77 / (0.577 * 10) / 2 +
    // 0.5 = 1, the top edge.
    const float depth = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    return {Vec2(local) / (HalfExtent(*this) * depth) / 2.0f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(*this) * viewport.z, viewport.z);
    return Object().Position() + Object().Rotation() * local;
}

bool Camera::Sees(const Vec3& centre, float radius) const {
    const Vec4 lens(fieldOfView, pixelSize.x / pixelSize.y, nearClip, farClip);
    // The frustum is rebuilt only when the lens or the placement has changed, so a new setting
    // that shapes the view has to join this test.
    if (lens != frustumLens_ || Object().PlacementVersion() != frustumPlacement_) {
        frustum_ = Frustum(ViewProjectionFrom(Object().Position()));
        frustumLens_ = lens;
        frustumPlacement_ = Object().PlacementVersion();
    }
    return frustum_.Touches(centre, radius);
}

Mat4 Camera::ViewProjectionFrom(const Vec3& eye) const {
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, pixelSize.x / pixelSize.y, nearClip, farClip) *
           glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -eye);
}

void Camera::OnEnabled() {
    Picture::Current().cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Picture::Current().cameras, this);
}

void Light::OnEnabled() {
    Picture::Current().lights.push_back(this);
}

void Light::OnDisabled() {
    std::erase(Picture::Current().lights, this);
}

} // namespace Vyperon
