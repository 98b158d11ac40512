/*
 * Supplies what the managers' start options cannot express: the waiting room picks its window by
 * the kind of room joined, and the preview turns a scene value into the manager that is live at
 * that moment.
 */
#include "ui/framework/scene_managers.h"

#include "engine/device/device.h"
#include "ui/framework/lobby_scene.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

bool UITheme_ServerScene::CheckNetwork() {
    return Device::Current().IsNetworkReachable();
}

void UITheme_WaittingRoomScene::Ready() {
    // The base step comes first, so the chosen window is opened on a manager that has finished its
    // own start.
    WindowManager::Ready();
    const bool isPartnerRoom = UIWorld::JoinRoomType == UIWorld::EJoinRoomType::Lumora;
    UseWindow(isPartnerRoom ? UITheme_EWindow::Lobby_LumoraWattingRoom : UITheme_EWindow::Lobby_WattingRoom);
}

UITheme_ScenePreview::UITheme_ScenePreview() {
    AddCommand("OpenWindow", this, &UITheme_ScenePreview::OpenWindow);
    AddCommand("CloseWindow", this, &UITheme_ScenePreview::CloseWindow);
}

Handle<WindowManager> UITheme_ScenePreview::Manager() const {
    switch (Scene) {
    case UITheme_EScene::Loading:
        return UIWorld::UITheme_LoadingScene();
    case UITheme_EScene::Lobby:
        return UIWorld::UITheme_LobbyScene();
    case UITheme_EScene::WaittingRoom:
        return UIWorld::UITheme_WaittingRoomScene();
    case UITheme_EScene::Load:
        return UIWorld::UITheme_LoadScene();
    case UITheme_EScene::Common:
        return UIWorld::UITheme_CommonScene();
    case UITheme_EScene::TeachLobby:
        return UIWorld::UITheme_TeachLobbyScene();
    case UITheme_EScene::GamePlay:
        // The match's manager is found by a window that it holds, not by an accessor as for the
        // other scenes.
        return WindowManager::Holding(UITheme_EWindow::GamePlay_Self);
    case UITheme_EScene::RentalShop:
        return UIWorld::UITheme_RentalShopScene();
    case UITheme_EScene::Server:
        return UIWorld::UITheme_ServerScene();
    }
    return {};
}

// Loads the scene directly, without the black cover and the unloading that
// LoadSceneTheme::MoveScene adds.
void UITheme_LogoScene::ChangeScene() {
    Scenes::Load("Scene_Lobby");
}

} // namespace Vyperon
