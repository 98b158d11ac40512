#include "devtools/components.h"

#include "devtools/server_objects.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterDeveloperComponents(ComponentRegistry& registry) {
    registry.Add<SimpleGODebugObject>("SimpleGODebugObject");
    registry.Add<SimpleGODebugReceiver>("SimpleGODebugReceiver");
}

} // namespace Vyperon
