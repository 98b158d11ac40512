/*
 * Enters the login and session components in the registry, each type under a text name by which
 * scenes can refer to it.
 */
#include "userserver/session/components.h"

#include "engine/scene/component_registry.h"
#include "userserver/session/game_login.h"
#include "userserver/session/game_system.h"
#include "userserver/session/in_app_purchase.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {

// The names are plain strings, so renaming a class does not change them. Keep their spelling, odd
// ones included, or scenes that use the old name will no longer match.
void RegisterUserServerComponents(ComponentRegistry& registry) {
    registry.Add<BasicSceneLogic>("BasicSceneLogic");
    registry.Add<BuildSetterManger>("BuildSetterManger");
    registry.Add<DontDestoryMeOnChangeScene>("DontDestoryMeOnChangeScene");
    registry.Add<GameLogin>("GameLogin");
    registry.Add<GameLoginEvents>("GameLoginEvents");
    registry.Add<GameSystem>("GameSystem");
    registry.Add<GameSystemEvents>("GameSystemEvents");
    registry.Add<InAppPurchaseMgr>("InAppPurchaseMgr");
    registry.Add<QualityTheme>("QualityTheme");
    registry.Add<SaveTheme>("SaveTheme");
    registry.Add<ServerTheme>("ServerTheme");
}

} // namespace Vyperon
