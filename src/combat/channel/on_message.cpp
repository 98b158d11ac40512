#include "combat/channel/on_message.h"

#include "engine/core/log.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_world.h"
#include "ui/framework/windows/common_change_scene.h"

namespace Vyperon {

void RUDP_GamePlay_OnMessage::On_GameStart() {
    if (const auto common = UIWorld::UITheme_CommonScene(); common && common->IsInit) {
        common->Common_ChangeScene().UseCloud(Common_ChangeScene::ECloudAnim::Out);
        common->Common_ChangeScene().CloseCenterInfo();
    }
    Log::Debug("遊戲開始");
    IsPlayGame = true;
}

void RUDP_GamePlay_OnMessage::On_GameStart_LoadAll() {
    Log::Debug("遊戲正式開始了並且載入完成了");
    IsPlayGame_LoadAll = true;
}

} // namespace Vyperon
