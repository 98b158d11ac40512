/*
 * Translates the notices of a match into calls on the shared windows, the page record and the
 * scene loader. All handlers are registered in OnCreated with this component as their owner. Those
 * that touch shared windows go through ReadyCommonLayer and drop the notice when the layer is not
 * ready, with no later retry.
 */
#include "ui/framework/match_listener.h"

#include "match/world/match_notices.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/record_page_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_world.h"
#include "ui/framework/windows/common_change_scene.h"
#include "ui/framework/windows/common_teach.h"

namespace Vyperon {
namespace {

// Null until the layer has made its windows.
UITheme_CommonScene* ReadyCommonLayer() {
    UITheme_CommonScene* common = UIWorld::UITheme_CommonScene();
    return common && common->IsInit ? common : nullptr;
}

} // namespace

void MatchListener::OnCreated() {
    MatchNotices::CheckpointPassed.Add(this, [](MatchNotices::Checkpoint checkpoint) {
        using enum RecordPageTheme::Page;
        // Indexed by the checkpoint's numeric value, so the order must follow that enum: value 1
        // records GameInitStart. A new checkpoint needs an entry here, or the index runs past the
        // array.
        constexpr RecordPageTheme::Page pages[] = {GameEnter, GameInitStart, GameInitFinish, GameStart};
        UIWorld::RecordPageTheme()->RecordPage(pages[static_cast<int>(checkpoint)]);
    });
    MatchNotices::ArenaShown.Add(this, [] {
        if (UITheme_CommonScene* common = ReadyCommonLayer()) {
            common->Common_ChangeScene().UseCloud(Common_ChangeScene::ECloudAnim::Out);
            common->Common_ChangeScene().CloseCenterInfo();
        }
    });
    MatchNotices::SkipOffered.Add(this, [](const Action& skip) {
        if (UITheme_CommonScene* common = ReadyCommonLayer()) {
            common->Common_Teach().ActionConfrim = skip;
            common->Common_Teach().UseSkipToLobby(false);
        }
    });
    MatchNotices::SkipWithdrawn.Add(this, [] {
        if (UITheme_CommonScene* common = ReadyCommonLayer())
            common->UnUseWindow(UITheme_EWindow::Common_Teach);
    });
    // MoveScene destroys the match scene's window manager itself, so nothing has to be closed here
    // first.
    MatchNotices::LobbyWanted.Add(this, [] { UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby); });
}

} // namespace Vyperon
