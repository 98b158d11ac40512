/*
 * Polls the pointer each frame and, on a press while the window is open, puts a copy of the touch
 * template under the pool at that point. Each copy is set to be destroyed after two seconds.
 */
#include "ui/framework/windows/common_fx.h"

namespace Vyperon {

namespace {
constexpr float kEffectSeconds = 2;
}

SceneObject& AddPrefab(const SceneObject& source, SceneObject* parent) {
    SceneObject& copy = Instantiate(source, parent);
    // Overwrites whatever transform the template carries, so that placement depends on the parent
    // alone.
    copy.SetLocalPosition({});
    copy.SetLocalRotation({});
    copy.SetLocalScale(Vec3(1));
    return copy;
}

SceneObject* Common_Fx_Layout::UseFx(EFxName fxName) const {
    const Template effect = GetFxPrefab(fxName);
    return effect ? &AddPrefab(effect, FxPool) : nullptr;
}

void Common_Fx::CheckOnTouch() {
    if (!IsOpen || !Input::PointerPressed())
        return;
    if (SceneObject* effect = Marked<Common_Fx_Layout>("FxPool").UseFx(Common_Fx_Layout::EFxName::TouchFx)) {
        // The pointer is in screen units, so it is converted to canvas units first.
        effect->SetLocalPosition({Canvas::FromScreen(Input::PointerPosition()), 0});
        effect->DestroyAfter(kEffectSeconds);
    }
}

} // namespace Vyperon
