// Starts tutorial tips, and carries a request for a lobby window across a scene change.
#pragma once

#include "ui/framework/windows/common_teach.h"

namespace Vyperon {

class ProcessTheme final : public Component {
public:
    static void UseTeach(std::string_view tipName, Common_Teach::TeachGroup teachGroup);
    // Shows the busy clock until that scene is ready; the caller changes the scene itself. Only the lobby is served.
    void UseOtherSceneUI(std::string sceneName, UITheme_EWindow window);

    bool UsingOtherSceneUI() const { return !NowUseOtherScene.empty(); }

    void OnStart() override;

private:
    void OnSceneLoaded(const std::string& name);
    void OpenUI();

    std::string NowUseOtherScene;
    UITheme_EWindow NowUseOtherSceneWindow = UITheme_EWindow::None;
};

} // namespace Vyperon
