/*
 * Opens tutorial tips and keeps a single request for a lobby window while scenes change.
 * UseOtherSceneUI stores the request and shows the clock, OnSceneLoaded waits for the lobby, and
 * OpenUI clears both. A second request before then replaces the first.
 */
#include "ui/framework/process_theme.h"

#include "ui/framework/common_theme.h"
#include "ui/framework/lobby_scene.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_loading.h"

namespace Vyperon {

void ProcessTheme::OnStart() {
    Scenes::Loaded().Add(this, [this](const std::string& name, LoadMode) { OnSceneLoaded(name); });
}

void ProcessTheme::UseTeach(std::string_view tipName, Common_Teach::TeachGroup teachGroup) {
    Common_Teach& teach = UIWorld::UITheme_CommonScene()->Common_Teach();
    teach.Open();
    teach.NowUseTeachGroup = teachGroup;
    teach.ShowTip(tipName);
}

void ProcessTheme::UseOtherSceneUI(std::string sceneName, UITheme_EWindow window) {
    NowUseOtherScene = std::move(sceneName);
    NowUseOtherSceneWindow = window;
    CommonTheme::Common_Loading().UseClock(true);
}

void ProcessTheme::OnSceneLoaded(const std::string& name) {
    if (name != NowUseOtherScene || name != "Scene_Lobby")
        return;
    // The scene can be loaded before its windows are made; in that case OpenUI waits for OnInit.
    if (const auto lobby = UIWorld::UITheme_LobbyScene(); lobby->IsInit)
        OpenUI();
    else
        lobby->OnInit.Add(this, &ProcessTheme::OpenUI);
}

void ProcessTheme::OpenUI() {
    // The request is emptied before the lobby acts on it, so UsingOtherSceneUI is already false
    // when the command runs.
    const UITheme_EWindow window = std::exchange(NowUseOtherSceneWindow, UITheme_EWindow::None);
    NowUseOtherScene.clear();
    CommonTheme::Common_Loading().UseClock(false);
    // The price room is reached through a command to Lobby_Self, where Lumora wins over Standard;
    // for other windows only the request and the clock are cleared.
    if (window == UITheme_EWindow::Lobby_PriceRoom && (CommonTheme::IsStandard() || CommonTheme::IsLumora()))
        UIWorld::UITheme_LobbyScene()->RunCommand(UITheme_EWindow::Lobby_Self,
                                                  CommonTheme::IsLumora() ? "Lumora" : "Standard");
}

} // namespace Vyperon
