// Tells in which of nine areas of the screen the pointer is.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class MouseTouchArea final : public Component {
public:
    enum class ETouchArea {
        Left_Top,
        Left_Mid,
        Left_Bottom,
        Mid_Top,
        Mid_Mid,
        Mid_Bottom,
        Right_Top,
        Right_Mid,
        Right_Bottom,
        Error
    };

    // Classifies every press without being asked.
    bool UseUpdate_GetMouseButtonDown = false;
    VY_FIELDS(UseUpdate_GetMouseButtonDown)

    // The last result.
    ETouchArea TouchArea = ETouchArea::Left_Top;

    // From (0, 0) at the bottom left to (1, 1).
    static Vec2 MousePosition();
    // The middle band runs from 0.4 to 0.6, both included.
    static ETouchArea AreaOf(Vec2 viewportPoint);
    ETouchArea GetTouchArea() { return TouchArea = AreaOf(MousePosition()); }

    void OnFrame() override;
};

} // namespace Vyperon
