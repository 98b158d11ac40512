/*
 * Passes a single registry through the registration function of each module in turn, so that one
 * call fills it. It keeps no state of its own, and the registry stays with the caller. The calls
 * run in the order written, with the engine's components first and the prototype's last. A new
 * group of component types joins through its header and a call here.
 */
#include "app/component_types.h"

#include "combat/components.h"
#include "devtools/components.h"
#include "devtools/prototype/components.h"
#include "engine/ui/engine_components.h"
#include "foundation/components.h"
#include "match/components.h"
#include "network/gameserver/components.h"
#include "render/components.h"
#include "ui/features/components.h"
#include "ui/framework/components.h"
#include "ui/lobby/components.h"
#include "ui/match/components.h"
#include "ui/shops/hero_components.h"
#include "ui/shops/shop_components.h"
#include "userserver/session/components.h"

namespace Vyperon {

void RegisterComponentTypes(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    RegisterFoundationComponents(registry);
    RegisterGameServerComponents(registry);
    RegisterUiFrameworkComponents(registry);
    RegisterLobbyComponents(registry);
    RegisterLobbyFeatureComponents(registry);
    RegisterMatchWindowComponents(registry);
    RegisterHeroShopComponents(registry);
    RegisterShopComponents(registry);
    RegisterUserServerComponents(registry);
    RegisterMatchComponents(registry);
    RegisterCombatComponents(registry);
    RegisterEffectComponents(registry);
    RegisterDeveloperComponents(registry);
    RegisterPrototypeComponents(registry);
}

} // namespace Vyperon
