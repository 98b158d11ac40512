/*
 * Each frame draws the toggle centred near the bottom of the stage and copies its state to the
 * built canvas's object.
 */
#include "devtools/canvas_rebuild_toggle.h"

#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui_host.h"

namespace Vyperon {

namespace {

constexpr GuiRect kTogglePlace{.x = 0, .y = 0, .width = 520, .height = 64};
constexpr float kBottomMargin = 24;

} // namespace

void CanvasRebuildToggle::OnFrame() {
    // Until the builder has made its tree there is nothing to switch, so no toggle is drawn.
    if (!Builder || !Builder->instCanvasToWidget)
        return;
    const Vec2 stage = Canvas::StageSize();
    GuiRect place = kTogglePlace;
    place.x = (stage.x - place.width) / 2;
    place.y = stage.y - place.height - kBottomMargin;
    Shown = ImmediateGui::Toggle(place, Shown, UiHost::Term(Caption));
    Builder->instCanvasToWidget->Object().SetActive(Shown);
}

} // namespace Vyperon
