/*
 * Fills the reward popup and handles its confirm button, which runs a stored action and then
 * closes. Closing also schedules the headline's return to its default.
 */
#include "ui/framework/windows/common_reward.h"

namespace Vyperon {

namespace {
constexpr float kHeadlineResetSeconds = 2;
}

Common_Reward::Common_Reward() : WindowView(UITheme_EWindow::Common_Reward) {
    AddCommand("Confirm", this, &Common_Reward::Confirm);
}

void Common_Reward::FirstInit() {
    // A headline written just after a close would otherwise be overwritten by the pending reset.
    MessageType.OnWritten.Add(this, [this] { CancelCalls("resetType"); });
}

void Common_Reward::AddReward(std::string name, std::string icon, std::string amount) {
    auto& cell = ItemReward.Add();
    cell.Name = std::move(name);
    cell.Icon = std::move(icon);
    cell.Amount = std::move(amount);
}

void Common_Reward::Confirm() {
    if (!IsOpen)
        return;
    // The member is emptied before the call, so an action that the callback stores there waits for
    // the next confirm.
    if (const Action action = std::exchange(ConfirmAction, {}))
        action();
    Close();
}

void Common_Reward::Close() {
    WindowView::Close();
    RestartInvoke("resetType", kHeadlineResetSeconds, &Common_Reward::resetType);
}

} // namespace Vyperon
