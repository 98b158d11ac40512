/*
 * Scales the pointer's position by the screen size and sorts it into a three by three grid.
 */
#include "foundation/util/mouse_touch_area.h"

#include "engine/ui/input.h"

namespace Vyperon {

Vec2 MouseTouchArea::MousePosition() {
    return Input::PointerPosition() / Screen::Size();
}

MouseTouchArea::ETouchArea MouseTouchArea::AreaOf(Vec2 viewportPoint) {
    // NaN fails both comparisons in band and would pass for the right or top band.
    if (std::isnan(viewportPoint.x) || std::isnan(viewportPoint.y))
        return ETouchArea::Error;
    const auto band = [](float place) { return place < 0.4f ? 0 : place <= 0.6f ? 1 : 2; };
    const int column = band(viewportPoint.x);
    const int rowFromTop = 2 - band(viewportPoint.y);
    // For (0.9, 0.5), column 2 and row 1 give 7, Right_Mid.
    return static_cast<ETouchArea>(3 * column + rowFromTop);
}

void MouseTouchArea::OnFrame() {
    if (UseUpdate_GetMouseButtonDown && Input::PointerPressed())
        GetTouchArea();
}

} // namespace Vyperon
