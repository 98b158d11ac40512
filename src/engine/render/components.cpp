/*
 * Registers the render components under fixed names in the registry it is given; since scene files
 * refer to these strings, changing one means changing the scenes that hold it.
 */
#include "engine/render/components.h"

#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Animation>("Animation");
    registry.Add<Camera>("Camera");
    registry.Add<Light>("Light");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Add<TextRenderer>("TextRenderer");
}

} // namespace Vyperon
