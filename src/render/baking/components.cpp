/*
 * Registers the bakers and their helper components under their type names; a scene file refers to
 * those strings, so changing one breaks scenes using it.
 */
#include "render/baking/components.h"

#include "engine/scene/component_registry.h"
#include "render/baking/bakers.h"
#include "render/baking/baking_utils.h"

namespace Vyperon {

void RegisterBakingComponents(ComponentRegistry& registry) {
    registry.Add<AutoRotation>("AutoRotation");
    registry.Add<BAT_DeepBaker>("BAT_DeepBaker");
    registry.Add<BAT_MildBaker>("BAT_MildBaker");
    registry.Add<BAT_SkinnedMeshBaker>("BAT_SkinnedMeshBaker");
    registry.Add<TestRuntimeWork>("TestRuntimeWork");
}

} // namespace Vyperon
