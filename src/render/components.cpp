#include "render/components.h"

#include "engine/scene/component_registry.h"
#include "render/atmosphere.h"
#include "render/camera_effect.h"
#include "render/mark_target.h"
#include "render/own_tweens.h"

namespace Vyperon {

void RegisterEffectComponents(ComponentRegistry& registry) {
    registry.Add<Atmosphere>("Atmosphere");
    registry.Add<CameraEffect>("CameraEffect");
    registry.Add<MarkTarget>("MarkTarget");
    registry.Add<PostRender>("PostRender");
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
}

} // namespace Vyperon
