#include "devtools/components.h"

#include "devtools/start_scene.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterDeveloperComponents(ComponentRegistry& registry) {
    registry.Add<StartScene>("StartScene");
}

} // namespace Vyperon
