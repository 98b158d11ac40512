// Draws a short effect wherever the player touches the screen. It takes no input itself.
#pragma once

#include "engine/scene/template.h"
#include "ui/framework/window.h"

namespace Vyperon {

class Common_Fx_Layout final : public Component {
public:
    enum class EFxName { TouchFx };

    Handle<SceneObject> FxPool;
    Template TouchFx;
    VY_FIELDS(FxPool, TouchFx)

    // Null for an effect without a template.
    SceneObject* UseFx(EFxName fxName) const;
    Template GetFxPrefab(EFxName fxName) const { return fxName == EFxName::TouchFx ? TouchFx : Template(); }
};

class Common_Fx final : public WindowView<DataContext> {
public:
    Common_Fx() : WindowView(UITheme_EWindow::Common_Fx) {}

    void OnFrame() override { CheckOnTouch(); }

private:
    void CheckOnTouch();
};

// A copy of the template below the parent, at its origin, unturned and unscaled.
SceneObject& AddPrefab(const SceneObject& source, SceneObject* parent);

} // namespace Vyperon
