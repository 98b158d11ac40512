// Covers the moves between lobby, waiting room and match: clouds, a black screen with a line, and a centred notice.
#pragma once

#include "foundation/bundles/bundle_name.h"
#include "ui/framework/window.h"

namespace Vyperon {

struct Common_ChangeScene_Context : DataContext {
    Property<bool> IsShowCloud{this, "IsShowCloud"};
    Property<bool> IsShowBlackAndInfo{this, "IsShowBlackAndInfo"};
    Property<std::string> Info{this, "Info"};
    Property<bool> IsShowCenterInfo{this, "IsShowCenterInfo"};
    Property<std::string> CenterInfo{this, "CenterInfo"};
};

class Common_ChangeScene final : public WindowView<Common_ChangeScene_Context> {
public:
    // `In` closes the clouds over the screen and `Out` opens them.
    VY_NESTED_ENUM(ECloudAnim, int, InAndOut, Drifting, In, Out);

    EBunldeName NextScene{};

    Common_ChangeScene() : WindowView(UITheme_EWindow::Common_ChangeScene) {}

    // Moves a second later. Another call in that second replaces the move.
    void ChangeScene(EBunldeName sceneName, bool needFadeAnim);
    void UseCloud(ECloudAnim anim);
    void UseBlackAndInfo(bool isShow, std::string info = {});
    void UseCenterInfo(std::same_as<bool> auto isShow, std::string info) { ShowCenterInfo(isShow, std::move(info)); }
    void UseCenterInfo(std::string info, float closeTime);
    void CloseCenterInfo() { IsShowCenterInfo = false, CenterInfo = ""; }

private:
    void ShowCenterInfo(bool isShow, std::string info);

    std::string Inst_Info;
    std::string MessageDecoration;
};

// One step of the dots behind a waiting line: ".", "..", "..." and none.
inline void CycleDots(std::string& dots) {
    dots = dots.size() > 2 ? "" : dots + ".";
}

} // namespace Vyperon
