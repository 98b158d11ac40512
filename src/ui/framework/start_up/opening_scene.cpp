/*
 * Eases a progress display toward its target while the opening film plays, and leaves the scene
 * once, on the film's end or on command.
 */
#include "ui/framework/start_up/opening_scene.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

namespace {

constexpr float kEasingPerSecond = 0.02f;
constexpr float kAsGoodAsDone = 0.99f;

} // namespace

void OpeningSceneContext::SetProgress(float ratio) {
    Progress = ratio;
    ProgressInfo = fmt::format("{:.0f}%", ratio * 100);
}

void OpeningSceneBehavior::OnStart() {
    Video->OnEnd.Add(this, [this] {
        Log::Debug("[事件] 影片結束");
        Video->OnEnd.RemoveAll(this);
        ChangeScene();
    });
    SetProgress(0);
    CanChangeScene = true;
}

void OpeningSceneBehavior::OnFrame() {
    // Dtimer keeps growing, so the easing quickens: after 10 seconds each frame covers 0.2 of the
    // remaining gap.
    const float ratio = Math::Lerp(*Progress, target, Dtimer * kEasingPerSecond);
    // Easing only approaches its target, so the last hundredth is skipped.
    SetProgress(ratio > kAsGoodAsDone ? 1 : ratio);
    Dtimer += Time::Delta();
}

void OpeningSceneBehavior::ChangeScene() {
    if (!std::exchange(isLeaving_, true))
        UIWorld::LoadSceneTheme()->MoveScene(UIWorld::IsOnlyUseOpenning ? EBunldeName::Scene_Lobby
                                                                        : EBunldeName::Scene_TeachLobby);
}

} // namespace Vyperon
