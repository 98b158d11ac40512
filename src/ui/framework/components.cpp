/*
 * Fills a component registry with the UI framework's types, pairing each type with a string
 * spelled exactly like the type. The one function here works straight down in groups: the scenes'
 * window managers, then themes, notices and page controls, then common windows and start-up
 * pieces. It ends by passing the same registry on to the helpers' own registration, so a single
 * call covers both sets.
 */
#include "ui/framework/components.h"

#include "engine/scene/component_registry.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/game_server_error_view.h"
#include "ui/framework/helpers/components.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/lobby_scene.h"
#include "ui/framework/match_listener.h"
#include "ui/framework/process_theme.h"
#include "ui/framework/record_page_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/start_up/loading_self.h"
#include "ui/framework/start_up/opening_scene.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/framework/windows/common_fx.h"
#include "ui/framework/windows/common_game_description.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_reward.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/framework/windows/common_teach.h"
#include "ui/framework/windows/server_message.h"

namespace Vyperon {

// Type and string are written out separately, and nothing here checks that they agree. Renaming a
// class therefore means changing both halves of its line. Spellings such as "WaittingRoomScene"
// and "OpenningSceneAnimationTrigger" follow the class names, so correcting the string alone would
// part it from its type.
void RegisterUiFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<UITheme_CommonScene>("UITheme_CommonScene");
    registry.Add<UITheme_HeroShopScene>("UITheme_HeroShopScene");
    registry.Add<UITheme_LoadScene>("UITheme_LoadScene");
    registry.Add<UITheme_LoadingScene>("UITheme_LoadingScene");
    registry.Add<UITheme_LobbyScene>("UITheme_LobbyScene");
    registry.Add<UITheme_LogoScene>("UITheme_LogoScene");
    registry.Add<UITheme_RentalShopScene>("UITheme_RentalShopScene");
    registry.Add<UITheme_ScenePreview>("UITheme_ScenePreview");
    registry.Add<UITheme_ServerScene>("UITheme_ServerScene");
    registry.Add<UITheme_TeachLobbyScene>("UITheme_TeachLobbyScene");
    registry.Add<UITheme_WaittingRoomScene>("UITheme_WaittingRoomScene");

    registry.Add<CommonTheme>("CommonTheme");
    registry.Add<GameServerErrorView>("GameServerErrorView");
    registry.Add<MatchListener>("MatchListener");
    registry.Add<LoadAdditive_GamePlay>("LoadAdditive_GamePlay");
    registry.Add<LoadSceneTheme>("LoadSceneTheme");
    registry.Add<LoadSceneThemeEvent>("LoadSceneThemeEvent");
    registry.Add<LoginFailureNotice>("LoginFailureNotice");
    registry.Add<PageRecordControl>("PageRecordControl");
    registry.Add<ProcessTheme>("ProcessTheme");
    registry.Add<RecordPageTheme>("RecordPageTheme");

    registry.Add<Common_ChangeScene>("Common_ChangeScene");
    registry.Add<Common_Fx>("Common_Fx");
    registry.Add<Common_Fx_Layout>("Common_Fx_Layout");
    registry.Add<Common_GameDescription>("Common_GameDescription");
    registry.Add<Common_Loading>("Common_Loading");
    registry.Add<Common_Reward>("Common_Reward");
    registry.Add<Common_ShowMessage>("Common_ShowMessage");
    registry.Add<Common_Teach>("Common_Teach");
    registry.Add<Load_Self>("Load_Self");
    registry.Add<Loading_Self>("Loading_Self");
    registry.Add<MoviePlayEnd>("MoviePlayEnd");
    registry.Add<OpeningSceneBehavior>("OpeningSceneBehavior");
    registry.Add<OpenningSceneAnimationTrigger>("OpenningSceneAnimationTrigger");
    registry.Add<Server_Message>("Server_Message");

    // Helper types are added in that function rather than listed above, so a new helper belongs
    // there. Adding it here as well would register it twice.
    RegisterUiHelperComponents(registry);
}

} // namespace Vyperon
