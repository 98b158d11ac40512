#include "ui/framework/game_server_error_view.h"

#include "ui/framework/load_scene_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_world.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/framework/windows/server_message.h"

namespace Vyperon {

void GameServerErrorView::ShowConnectFail(const std::string& code) {
    UIWorld::UITheme_ServerScene()->Server_Message().UseConnectFail(code);
}

void GameServerErrorView::ShowSynchronizeFail(const std::string& code) {
    UIWorld::UITheme_ServerScene()->Server_Message().UseGamePlaySynchronizeFail(code, MoveToLobby);
}

void GameServerErrorView::MoveToLobby() {
    UIWorld::UITheme_CommonScene()->Common_ChangeScene().UseCloud(Common_ChangeScene::ECloudAnim::Out);
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

} // namespace Vyperon
