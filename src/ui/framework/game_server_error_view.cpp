/*
 * Turns game server errors into server message windows, first hiding the busy clock that a pending
 * command may have left on. A synchronize failure also hands MoveToLobby to the window as its
 * callback, which starts the cloud animation and then the scene change.
 */
#include "ui/framework/game_server_error_view.h"

#include "ui/framework/load_scene_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_world.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/server_message.h"

namespace Vyperon {

namespace {

// A command that waited for an answer will get none.
void HideBusyClock() {
    // An error can come before the common scene is ready; then there is no clock to hide.
    if (const auto common = UIWorld::UITheme_CommonScene(); common && common->IsInit)
        common->Common_Loading().UseClock(false);
}

} // namespace

void GameServerErrorView::ShowConnectFail(const std::string& code) {
    HideBusyClock();
    UIWorld::UITheme_ServerScene()->Server_Message().UseConnectFail(code);
}

void GameServerErrorView::ShowSynchronizeFail(const std::string& code) {
    HideBusyClock();
    UIWorld::UITheme_ServerScene()->Server_Message().UseGamePlaySynchronizeFail(code, MoveToLobby);
}

void GameServerErrorView::MoveToLobby() {
    UIWorld::UITheme_CommonScene()->Common_ChangeScene().UseCloud(Common_ChangeScene::ECloudAnim::Out);
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

} // namespace Vyperon
