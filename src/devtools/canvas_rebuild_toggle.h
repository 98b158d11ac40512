// Shows or hides the tree that a canvas builder made, which the build leaves hidden, from a toggle under the scene.
#pragma once

#include "ui/framework/helpers/canvas_conversion.h"

namespace Vyperon {

class CanvasRebuildToggle final : public Component {
public:
    Handle<CanvasToWidgetBuilder> Builder;
    // The toggle's term.
    std::string Caption;
    bool Shown = false;
    VY_FIELDS(Builder, Caption, Shown)

    void OnFrame() override;
};

} // namespace Vyperon
