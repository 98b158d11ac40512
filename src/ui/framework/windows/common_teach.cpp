/*
 * Walks the player through chains of tips. The table links each tip to a window command and a
 * successor; NextTip hides the current tip, performs its step and shows the next one, closing at
 * the end of the chain. The tip objects are children of "Tips" and are found by the same names as
 * the table rows. A second mode, set by UseSkipToLobby, shows no tip and offers only the way back.
 */
#include "ui/framework/windows/common_teach.h"

#include "engine/core/log.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/ui_world.h"
#include "ui/framework/window_manager.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {

namespace {

// Tips during which skipping is disabled. The size is spelled out, so it must grow with the list.
constexpr std::array<std::string_view, 1> CantUseSkipTip{"Lobby_003"};
// Steps that the window's manager performs; any other is one of the window's own commands.
constexpr std::string_view kOpen = "UseWindow", kClose = "UnUseWindow";

// An empty next ends the chain. The command is either one of the two manager steps above or a
// command of the window itself, which also receives the argument.
struct TipStep {
    std::string_view name;
    std::string_view next;
    UITheme_EWindow window = UITheme_EWindow::None;
    std::string_view command;
    std::string_view argument;
};

// Rows are found by name, so their order does not matter; next alone forms the chain. A tap on
// "Lobby_002" runs "ReceiveReward" with "Daily" on Lobby_Bouns, then shows "Lobby_003". A row with
// only a name just ends its chain.
constexpr TipStep kTips[] = {
    {"Lobby_001", "Lobby_002", UITheme_EWindow::Lobby_Bouns, kOpen},
    {"Lobby_002", "Lobby_003", UITheme_EWindow::Lobby_Bouns, "ReceiveReward", "Daily"},
    {"Lobby_003", "Lobby_004", UITheme_EWindow::Common_Reward, "Confirm"},
    {"Lobby_004", "Lobby_005", UITheme_EWindow::Lobby_Bouns, kClose},
    {"Lobby_005", "Lobby_006", UITheme_EWindow::Lobby_Self, "StartGame"},
    {"Lobby_006", "", UITheme_EWindow::Lobby_PriceRoom, "GeneralQueue"},
    {"Lobby_WattingRoom_001", "Lobby_WattingRoom_002", UITheme_EWindow::Lobby_WattingRoom, "SwitchUseFastStartGame"},
    {"Lobby_WattingRoom_002"},
    {"Gameplay_RespawnView_001"},
    {"GamePlay_LeaderBoard_001", "", UITheme_EWindow::GamePlay_Settlement, "Back"},
};

TipStep FindTip(std::string_view name) {
    if (const auto* tip = std::ranges::find(kTips, name, &TipStep::name); tip != std::end(kTips))
        return *tip;
    Log::Debug("找不到 [{}] 這個提示。", name);
    // An unknown name yields an empty step, whose empty next makes NextTip close the window.
    return {};
}

} // namespace

Common_Teach::Common_Teach() : WindowView(UITheme_EWindow::Common_Teach) {
    AddCommand("NextTip", this, &Common_Teach::NextTip);
    AddCommand("Skip", this, &Common_Teach::Skip);
    AddCommand("SkipToLobby", this, &Common_Teach::SkipToLobby);
}

// Does not open the window; the caller must, since NextTip ignores taps while it is closed. Hiding
// all tips first keeps at most one visible.
void Common_Teach::ShowTip(std::string_view tipName) {
    SkipType = ESkipType::Close;
    ResetAllTip();
    UpdateCanUseSkip(tipName);
    SceneObject* tip = GetChild(MarkedObject("Tips"), tipName);
    if (!tip)
        return Log::Debug("找不到 [{}] 這個提示", tipName);
    // Reached only when the object exists, so after a failed lookup the old name stays while no
    // tip is visible. NextTip tests for that state.
    NowUseTipName = tipName;
    tip->SetActive(true);
}

void Common_Teach::NextTip() {
    if (!IsOpen)
        return;
    // Copied because the step may itself show another tip and overwrite the member, while the
    // successor must come from the tip that was tapped.
    const std::string name = NowUseTipName;
    SceneObject* tip = Tip();
    // With no tip on screen there is no step to perform, whatever name is left from an earlier chain.
    if (!tip || !tip->IsActiveSelf())
        return Close();
    tip->SetActive(false);
    ExecuteTip(name);
    if (const std::string next = GetNextTipName(name); next.empty())
        Close();
    else
        ShowTip(next);
}

void Common_Teach::ExecuteTip(std::string_view tipName) {
    const TipStep tip = FindTip(tipName);
    // Returning here skips only the action; NextTip still moves on along the chain.
    WindowManager* manager = WindowManager::Holding(tip.window);
    if (!manager)
        return;
    if (tip.command == kOpen)
        manager->UseWindow(tip.window);
    else if (tip.command == kClose)
        manager->UnUseWindow(tip.window);
    else
        manager->RunCommand(tip.window, tip.command, tip.argument);
}

std::string Common_Teach::GetNextTipName(std::string_view tipName) {
    return std::string(FindTip(tipName).next);
}

void Common_Teach::Skip() {
    if (!IsOpen)
        return;
    Close();
    // Marks the whole group as done, not just the chain on screen.
    SkipTeach(NowUseTeachGroup);
}

void Common_Teach::UseSkipToLobby(bool isUseMoveToLobby) {
    // ShowTip sets SkipType back to Close, so a tip shown after this call leaves the mode again.
    ResetAllTip();
    SkipType = ESkipType::BackLobby;
    IsUseMoveToLobby = isUseMoveToLobby;
    EnsureOpen();
}

void Common_Teach::SkipToLobby() {
    if (!IsOpen)
        return;
    Close();
    // Runs before the move to the lobby, and is emptied first so that a later press cannot repeat
    // it.
    if (const Action action = std::exchange(ActionConfrim, {}))
        action();
    if (IsUseMoveToLobby)
        UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
}

void Common_Teach::SetTeachFlags(TeachGroup teachGroup, const std::string& value) {
    if (teachGroup != TeachGroup::Lobby01)
        return;
    // The four flags change together, so skipping in the lobby also ends the waiting room, respawn
    // and leader board chains.
    SaveTheme::NeedUse_Lobby_Teach01 = value;
    SaveTheme::NeedUse_Lobby_WattingRoom_Teach01 = value;
    SaveTheme::NeedUse_GamePlay_RespawnView_Teach01 = value;
    SaveTheme::NeedUse_GamePlay_LeaderBoard_Teach01 = value;
}

SceneObject* Common_Teach::GetChild(SceneObject& target, std::string_view childName) {
    // Looks at direct children only, and the first match wins.
    for (SceneObject* child : target.Children())
        if (child->Name() == childName)
            return child;
    Log::Debug("在 [{}] 裡面找不到 [{}] 這個孩子", target.Name(), childName);
    return nullptr;
}

void Common_Teach::ResetAllTip() {
    for (SceneObject* tip : MarkedObject("Tips").Children())
        tip->SetActive(false);
}

void Common_Teach::UpdateCanUseSkip(std::string_view tipName) {
    // For "Lobby_003" the count is 1, which turns skipping off; any name not in the list gives 0
    // and allows it.
    CanUseSkip = std::ranges::count(CantUseSkipTip, tipName) == 0;
}

} // namespace Vyperon
