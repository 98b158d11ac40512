/*
 * Covers the screen while the game moves between scenes. The public calls open the window on
 * demand and then write bound properties or fire an animation trigger, and timed work runs as
 * named calls that later requests can cancel or restart.
 */
#include "ui/framework/windows/common_change_scene.h"

#include "ui/framework/load_scene_theme.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

namespace {

constexpr float kMoveDelaySeconds = 1;
constexpr float kDotSeconds = 0.5f;

} // namespace

void Common_ChangeScene::ChangeScene(EBunldeName sceneName, bool needFadeAnim) {
    EnsureOpen();
    if (needFadeAnim)
        UseCloud(ECloudAnim::In);
    NextScene = sceneName;
    // The callback reads NextScene when it fires, so the name stored last is the one used.
    RestartInvoke("MoveScene", kMoveDelaySeconds, [this] { UIWorld::LoadSceneTheme()->MoveScene(NextScene); });
}

void Common_ChangeScene::UseCloud(ECloudAnim anim) {
    EnsureOpen();
    IsShowCloud = true;
    // The enumerator's name doubles as the trigger name, so renaming one breaks the link to the
    // animator.
    Marked("Anim_Cloud").SetTrigger(EnumName(anim));
}

void Common_ChangeScene::UseBlackAndInfo(bool isShow, std::string info) {
    EnsureOpen();
    IsShowBlackAndInfo = isShow;
    Info = Inst_Info = std::move(info);
    MessageDecoration.clear();
    // Cancelled before isShow is tested, so that hiding also ends the ticker.
    CancelCalls("UpdateInfo");
    if (isShow)
        CallRepeating("UpdateInfo", 0, kDotSeconds, [this] {
            CycleDots(MessageDecoration);
            // Rebuilt from the plain text each time, or dots would pile up: "Wait" gives "Wait.",
            // "Wait..", "Wait...", then "Wait".
            Info = Inst_Info + MessageDecoration;
        });
}

void Common_ChangeScene::ShowCenterInfo(bool isShow, std::string info) {
    EnsureOpen();
    IsShowCenterInfo = isShow;
    CenterInfo = std::move(info);
}

void Common_ChangeScene::UseCenterInfo(std::string info, float closeTime) {
    ShowCenterInfo(true, std::move(info));
    RestartInvoke("CloseCenterInfo", closeTime, &Common_ChangeScene::CloseCenterInfo);
}

} // namespace Vyperon
