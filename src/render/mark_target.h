// A trail from one object to another that shows for a while, with a mark at its end: it shows the player where to go.
#pragma once

#include "engine/render/renderer.h"

namespace Vyperon {

class MarkTarget final : public Component {
public:
    Handle<SceneObject> SourceTarget, Target;
    float MarkTime = 4;
    // The trail's texture moves towards the target by this many lengths a second.
    float ScrollSpeed = 1.5f;
    Handle<LineRenderer> Trail;
    Handle<SceneObject> FXOBJ;
    // Plays the mark on the next frame, to try it in a scene.
    bool IsTest = false;
    VY_FIELDS(SourceTarget, Target, MarkTime, ScrollSpeed, Trail, FXOBJ, IsTest)

    bool IsPlayIng = false;
    double MarkTimeN = 0;

    // Playing again restarts the time.
    void Play();

    void OnStart() override;
    void OnFrame() override;

private:
    void Show(bool isShown);

    float offset_ = 0;
};

} // namespace Vyperon
