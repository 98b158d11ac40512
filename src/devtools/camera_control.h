// An overview camera that walks while the pointer rests on an edge of the screen and zooms with the wheel, within a
// box around the origin.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/data_context.h"

namespace Vyperon {

class CameraControl final : public Component, public DataContext {
public:
    // World units each frame.
    float camSpeed = 0.5f;
    VY_FIELDS(camSpeed)

    CameraControl();

    // Looks down at 40 degrees, where it stands.
    void SetPosition();

    void OnStart() override { SetPosition(); }
    void OnLateFrame() override;
};

} // namespace Vyperon
