#include "app/component_types.h"

#include "combat/components.h"
#include "engine/ui/engine_components.h"
#include "foundation/components.h"
#include "match/components.h"
#include "network/gameserver/components.h"
#include "render/components.h"
#include "ui/framework/components.h"
#include "userserver/session/components.h"

namespace Vyperon {

void RegisterComponentTypes(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    RegisterFoundationComponents(registry);
    RegisterGameServerComponents(registry);
    RegisterUiFrameworkComponents(registry);
    RegisterUserServerComponents(registry);
    RegisterMatchComponents(registry);
    RegisterCombatComponents(registry);
    RegisterEffectComponents(registry);
}

} // namespace Vyperon
