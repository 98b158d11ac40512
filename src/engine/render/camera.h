// A perspective camera, and the light that it sees by. A CameraView in a layout shows a camera's picture.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/step_smoother.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

class Camera : public Component {
public:
    // The enabled camera whose object is tagged "MainCamera"; the one enabled last if there are several.
    static Camera* Main();
    // The enabled camera whose object has this name.
    static Camera* Find(std::string_view objectName);

    float fieldOfView = 60; // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 200;
    // A see-through background lets the layout behind the view show.
    Color background{0.118f, 0.09f, 0.275f};
    std::uint32_t cullingMask = ~0u;
    // For a camera that moves in physics steps.
    bool interpolate = false;
    // The picture is copied through this material, unless its values are neutral.
    std::shared_ptr<Material> screenPass;
    VY_FIELDS(fieldOfView, nearClip, farClip, background, cullingMask, interpolate, screenPass)

    // Shifts the picture by a fraction of its size.
    Vec2 viewportOffset;
    // Set by the view that shows this camera.
    Vec2 pixelSize{1280, 720};

    // x and y run from the lower left corner, to 1 in the viewport and to pixelSize on screen. z is the distance ahead
    // of the camera, and negative behind it.
    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& viewport) const;
    Vec3 WorldToScreen(const Vec3& world) const { return WorldToViewport(world) * Vec3(pixelSize, 1); }
    Vec3 ScreenToWorld(const Vec3& screen) const { return ViewportToWorld(screen / Vec3(pixelSize, 1)); }

    bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }
    bool Sees(const Vec3& centre, float radius) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Picture;
    Mat4 ViewProjectionFrom(const Vec3& eye) const;

    StepSmoother smoother_;
    mutable Frustum frustum_;
    mutable std::uint32_t frustumPlacement_ = 0;
    mutable Vec4 frustumLens_;
};

// Shines along its object's forward axis. A camera uses the light enabled last that reaches it, or a default one.
class Light : public Component {
public:
    Color color{1.08f, 1.05f, 1};
    float intensity = 1;
    // The colour of the side turned away.
    Color ambient{0.5f, 0.46f, 0.66f};
    // 0 reaches everywhere.
    float range = 0;
    VY_FIELDS(color, intensity, ambient, range)

    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Vyperon
