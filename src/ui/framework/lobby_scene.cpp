/*
 * Brings the lobby up and lets one element change its drawing order for a while. Ready opens the
 * starting windows before it raises OnInit, so listeners find them open; a queued shop and the
 * rating prompt come after that. SwitchSibling stores an index that RecoverySwitchSibling later
 * uses up.
 */
#include "ui/framework/lobby_scene.h"

#include "engine/scene/time.h"
#include "foundation/text/term_store.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/windows/common_loading.h"
#include "ui/framework/windows/common_show_message.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {

namespace {

constexpr int kEditorFrameRate = 60;
constexpr int kDeviceFrameRate = 30;
constexpr int kPlaysBeforeRatingPrompt = 3;

} // namespace

Common_Loading& UITheme_LobbyScene::Common_Loading() const {
    return UIWorld::UITheme_CommonScene()->Common_Loading();
}

Common_ShowMessage& UITheme_LobbyScene::Common_ShowMessage() const {
    return UIWorld::UITheme_CommonScene()->Common_ShowMessage();
}

void UITheme_LobbyScene::Ready() {
    Time::SetTargetFrameRate(CommonTheme::IsPcPlatform() ? kEditorFrameRate : kDeviceFrameRate);
    for (const UITheme_EWindow window : OpensAtStart)
        UseWindow(window);
    OnInit.Raise();
    OpenQueuedShop();
    StartProcess();
}

void UITheme_LobbyScene::OpenQueuedShop() {
    std::vector<UITheme_EWindow>& queue = UIWorld::NextOpenUI;
    if (queue.empty())
        return;
    if (queue.front() == UITheme_EWindow::Lobby_Shop_Diamond)
        CommonTheme::OpenDiamondShop();
    else if (queue.front() == UITheme_EWindow::Lobby_Shop_Prop)
        CommonTheme::OpenPropShop();
    else if (queue.front() == UITheme_EWindow::Lobby_Shop_Hero)
        CommonTheme::OpenHeroShop();
    else
        return;
    // NextOpenUI is shared and the shop has been opened in between, so it is checked again:
    // erasing from an empty vector is undefined. An entry that is no shop returns earlier and
    // stays queued.
    if (!queue.empty())
        queue.erase(queue.begin());
}

void UITheme_LobbyScene::StartProcess() {
    if (SaveTheme::HaveTrainBouns() == "true")
        SaveTheme::HaveTrainBouns = "false";
    // Any text here means that the prompt was already shown. With 2 plays nothing happens; from 3
    // on it can appear.
    if (!SaveTheme::FilledQuestionnaire().empty() || SaveTheme::PlayNums() < kPlaysBeforeRatingPrompt)
        return;
    // Where no store page can be opened, as on the desktop, the prompt's yes would lead nowhere.
    if (!CommonTheme::HasAppStorePage())
        return;
    CommonTheme::AskWindow(LocalizationLgg::GetText("Message_044"), CommonTheme::OpenAppStore);
    // Stored as soon as the prompt is shown, so declining it also keeps it from returning.
    SaveTheme::FilledQuestionnaire = "true";
}

void UITheme_LobbyScene::SwitchSibling(const SceneObject& targetA, SceneObject& targetB, bool isDown) {
    const int indexA = targetA.SiblingIndex(), indexB = targetB.SiblingIndex();
    // A return still waiting would consume the index stored below and move B back too early.
    CancelCalls("RecoverySibling");
    NowUseTargetB_SwitchSiblingIndex = indexB;
    // Moving B shifts the siblings in between. With A at 2 and B at 5, B goes to 2 and pushes A
    // up, or to 3, just above A. With B at 1 and A at 4, taking B out drops A to 3, so index 4 is
    // just above it; B is already below and needs no move for isDown.
    if (indexB > indexA)
        targetB.SetSiblingIndex(isDown ? indexA : indexA + 1);
    else if (!isDown)
        targetB.SetSiblingIndex(indexA);
}

void UITheme_LobbyScene::RecoverySwitchSibling(SceneObject& target, float delayTime) {
    NowRecoveryUI = &target;
    RestartInvoke("RecoverySibling", delayTime, [this] {
        // The exchange empties the stored index, so one switch is undone at most once, even if the
        // target has been destroyed meanwhile.
        if (const auto place = std::exchange(NowUseTargetB_SwitchSiblingIndex, std::nullopt); place && NowRecoveryUI)
            NowRecoveryUI->SetSiblingIndex(*place);
    });
}

} // namespace Vyperon
