#include "render/components.h"

#include "engine/scene/component_registry.h"
#include "render/atmosphere.h"
#include "render/camera_effect.h"
#include "render/mark_target.h"
#include "render/own_tweens.h"
#include "render/small_effects.h"

namespace Vyperon {

void RegisterEffectComponents(ComponentRegistry& registry) {
    registry.Add<Atmosphere>("Atmosphere");
    registry.Add<CameraEffect>("CameraEffect");
    registry.Add<DoFollow>("DoFollow");
    registry.Add<EnergyAssets>("EnergyAssets");
    registry.Add<EnergyGeneration>("EnergyGeneration");
    registry.Add<ExpressionFollow>("ExpressionFollow");
    registry.Add<LineRendererFollow>("LineRendererFollow");
    registry.Add<MarkTarget>("MarkTarget");
    registry.Add<PostRender>("PostRender");
    registry.Add<Rotate>("Rotate");
    registry.Add<TweenCountdown>("TweenCountdown");
    registry.Add<TweenLightIntensity>("TweenLightIntensity");
    registry.Add<TweenLightRange>("TweenLightRange");
    registry.Add<TweenParticleGravity>("TweenParticleGravity");
    registry.Add<TweenParticleSystemSpeed>("TweenParticleSystemSpeed");
    registry.Add<TweenPositionX>("TweenPositionX");
    registry.Add<TweenPositionY>("TweenPositionY");
    registry.Add<TweenPositionZ>("TweenPositionZ");
    registry.Add<TweenRendererColor>("TweenRendererColor");
    registry.Add<TweenSphereColliderRadius>("TweenSphereColliderRadius");
    registry.Add<TweenUITextureUVRect>("TweenUITextureUVRect");
    registry.Add<UIWillRenderCanavasesTime>("UIWillRenderCanavasesTime");
    registry.Add<UI_Flow>("UI_Flow");
    registry.Add<UI_ForcedController>("UI_ForcedController");
    registry.Add<UI_setFeeReboot>("UI_setFeeReboot");
}

} // namespace Vyperon
