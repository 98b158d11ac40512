/*
 * Fills the registry with the effects, tweens and procedural meshes, each under its C++ type name.
 * The string is what a scene file carries and the template argument is the type it stands for, so
 * a class can be renamed without touching the string, while a changed string leaves scenes with
 * the old one unable to find their component. The bakers have their own function,
 * RegisterBakingComponents, so a scene that uses both kinds needs both calls.
 */
#include "render/components.h"

#include "engine/scene/component_registry.h"
#include "render/atmosphere.h"
#include "render/camera_effect.h"
#include "render/mark_target.h"
#include "render/meshes/procedural_meshes.h"
#include "render/own_tweens.h"
#include "render/scene_setup/scene_setup.h"
#include "render/small_effects.h"
#include "render/tween_loop_util.h"

namespace Vyperon {

void RegisterEffectComponents(ComponentRegistry& registry) {
    registry.Add<Atmosphere>("Atmosphere");
    registry.Add<AutoMesh>("AutoMesh");
    // Its OnStart fetches or adds the AutoMesh it fills, so a scene need not list one beside it.
    registry.Add<AutoMeshSample>("AutoMeshSample");
    registry.Add<baseMesh>("baseMesh");
    registry.Add<CameraEffect>("CameraEffect");
    registry.Add<DoFollow>("DoFollow");
    registry.Add<EnergyAssets>("EnergyAssets");
    registry.Add<EnergyGeneration>("EnergyGeneration");
    registry.Add<Iso2PerspCam>("Iso2PerspCam");
    registry.Add<Iso2PerspObj>("Iso2PerspObj");
    registry.Add<LightMapManager>("LightMapManager");
    registry.Add<ExpressionFollow>("ExpressionFollow");
    registry.Add<LineRendererFollow>("LineRendererFollow");
    registry.Add<MarkTarget>("MarkTarget");
    registry.Add<mobileMaterialConfig>("mobileMaterialConfig");
    registry.Add<moveObjectTo>("moveObjectTo");
    registry.Add<PostRender>("PostRender");
    registry.Add<PulseRow>("PulseRow");
    registry.Add<Rotate>("Rotate");
    registry.Add<SetLightmapsManually>("SetLightmapsManually");
    registry.Add<SnakeUser>("SnakeUser");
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
    // The string keeps the spelling of the class name; correcting it here alone would break scenes
    // that hold it.
    registry.Add<UIWillRenderCanavasesTime>("UIWillRenderCanavasesTime");
    registry.Add<UI_Flow>("UI_Flow");
    registry.Add<UI_ForcedController>("UI_ForcedController");
    registry.Add<UI_setFeeReboot>("UI_setFeeReboot");
    registry.Add<VertexColorHandler>("VertexColorHandler");
    registry.Add<WaterMovement>("WaterMovement");
}

} // namespace Vyperon
