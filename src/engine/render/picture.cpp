/*
 * Keeps the list of enabled renderers and, for a given camera, gathers what they draw into one
 * sorted list. The view, the clock and the light are filled in before any renderer draws, because
 * drawing reads the eye and the frustum from the same list.
 */
#include "engine/render/picture.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Vyperon {
namespace {

// Shader animations restart this often, before a float grows too coarse for them.
constexpr double kShaderClockWrapSeconds = 3600;

} // namespace

Event<>& Picture::FrameEnded() {
    static Event<> event;
    return event;
}

void Picture::Add(Renderer& renderer) {
    renderer.pictureIndex_ = renderers_.size();
    renderers_.push_back(&renderer);
}

// Moves the last renderer into the gap instead of shifting the rest: taking out index 1 of four
// puts the one from index 3 there. The renderer must be in the list, as its index is used
// unchecked.
void Picture::Remove(Renderer& renderer) {
    renderers_.back()->pictureIndex_ = renderer.pictureIndex_;
    renderers_[renderer.pictureIndex_] = renderers_.back();
    renderers_.pop_back();
}

DrawList Picture::Gather(Camera& camera) {
    DrawList list;
    const SceneObject& eye = camera.Object();
    list.eye = camera.interpolate ? camera.smoother_.Shown(eye.Position()) : eye.Position();
    list.right = eye.Right();
    list.up = eye.Up();
    list.forward = eye.Forward();
    list.viewProjection = camera.ViewProjectionFrom(list.eye);
    list.frustum = Frustum(list.viewProjection);
    list.background = camera.background;
    list.shift = camera.viewportOffset;
    list.seconds = static_cast<float>(std::fmod(Time::Now(), kShaderClockWrapSeconds));
    if (camera.screenPass && !camera.screenPass->IsNeutral())
        list.screenPass = camera.screenPass.get();

    // A range of 0 or less reaches everywhere. Of several lights that reach the eye, the last one
    // sets the light.
    for (const Light* light : lights) {
        if (light->range > 0 && glm::distance(light->Object().Position(), list.eye) > light->range)
            continue;
        list.toLight = -light->Object().Forward();
        list.lightColor = light->color * light->intensity;
        list.ambient = light->ambient;
    }
    for (Renderer* renderer : renderers_)
        if (camera.SeesLayer(renderer->Object().Layer()))
            renderer->Draw(list);
    list.Sort();
    return list;
}

} // namespace Vyperon
