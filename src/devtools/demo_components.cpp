#include "devtools/demo_components.h"

#include "devtools/waiting_room/waiting_room_view.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterDemoComponents(ComponentRegistry& registry) {
    registry.Add<StubWaitingRoomView>("StubWaitingRoomView");
}

} // namespace Vyperon
