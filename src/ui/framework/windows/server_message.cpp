/*
 * Shows server and connection notices with up to two button callbacks. The Use functions mostly go
 * through Show, which opens the window and stores the kind, the first callback and an optional
 * code; lasting notices then clear the flag that lets a button close the window. Close restores
 * flags and callbacks, so settings made for one notice do not reach the next.
 */
#include "ui/framework/windows/server_message.h"

#include "foundation/text/term_store.h"
#include "ui/framework/window_manager.h"

namespace Vyperon {

Server_Message::Server_Message() : WindowView(UITheme_EWindow::Server_Message) {
    AddCommand("Button01", this, &Server_Message::Button01);
    AddCommand("Button02", this, &Server_Message::Button02);
}

void Server_Message::Show(EType type, Action button01Action, std::optional<std::string_view> code) {
    Open();
    Type = type;
    Button01Action = std::move(button01Action);
    // A code of "17" reads "Code: 17". Without one the earlier text stays, as Reset does not touch
    // it either.
    if (code)
        Code = "Code: " + std::string(*code);
}

void Server_Message::ShowLasting(EType type, Action button01Action) {
    Show(type, std::move(button01Action));
    // Stays false until Reset runs, so hiding the window through CloseUI keeps it for the next
    // notice.
    PressButton01NeedClose = false;
}

void Server_Message::UseUpdateApplication(Action clickButtonAction) {
    ShowLasting(EType::UpdateApplication, std::move(clickButtonAction));
}

void Server_Message::UseMaintenanceDeterminedTime(std::string_view repairTime, Action clickButtonAction) {
    ShowLasting(EType::MaintenanceDeterminedTime, std::move(clickButtonAction));
    // Joined once, in the language of this moment: the first term, the time, then the second term,
    // with spaces between.
    RepairTime = fmt::format("{} {} {}", LocalizationLgg::GetText("Server_Message_013"), repairTime,
                             LocalizationLgg::GetText("Server_Message_014"));
}

void Server_Message::UseMaintenance(Action clickButton01Action, Action clickButton02Action) {
    ShowLasting(EType::Maintenance, std::move(clickButton01Action));
    Button02Action = std::move(clickButton02Action);
    PressButton02NeedClose = false;
}

void Server_Message::UseMaintenanceExtensionOfTime(Action clickButtonAction) {
    ShowLasting(EType::MaintenanceExtensionOfTime, std::move(clickButtonAction));
}

void Server_Message::UseMoreTimesConnectFail(std::string_view code, Action clickButton01Action,
                                             Action clickButton02Action) {
    Show(EType::MoreThanFiveTimesConnectFail, std::move(clickButton01Action), code);
    Button02Action = std::move(clickButton02Action);
    PressButton02NeedClose = false;
}

void Server_Message::Use(EType type, bool) {
    // Bypasses Show, so callbacks, flags and the code keep their present values.
    Manager().UseWindow(Window());
    Type = type;
}

void Server_Message::Reset() {
    PressButton01NeedClose = PressButton02NeedClose = true;
    ResetButtonAction();
}

void Server_Message::Close() {
    // Calls the base close through CloseUI; the reset is what sets the two apart.
    CloseUI();
    Reset();
}

// The callback comes by value because Close empties both button members, and this copy must
// outlive that.
void Server_Message::Press(Action callback, bool closes) {
    if (!IsOpen)
        return;
    // Reset first: the callback may well open the next message.
    if (closes)
        Close();
    if (callback)
        callback();
}

} // namespace Vyperon
