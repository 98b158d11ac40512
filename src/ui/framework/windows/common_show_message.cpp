/*
 * Runs the shared message box: opening restores the defaults, callers then fill in text and
 * callbacks, and the buttons go through Press. Anything set before the box opens is lost to
 * OpenInit, so opening has to come first.
 */
#include "ui/framework/windows/common_show_message.h"

#include "engine/core/text.h"
#include "engine/scene/engine.h"
#include "foundation/text/term_store.h"
#include "ui/framework/lobby_scene.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

Common_ShowMessage::Common_ShowMessage() : WindowView(UITheme_EWindow::Common_ShowMessage) {
    AddCommand("Confrim", this, &Common_ShowMessage::Confrim);
    AddCommand("Cancel", this, &Common_ShowMessage::Cancel);
    AddCommand("ButtonLeft", this, &Common_ShowMessage::ButtonLeft);
    AddCommand("ButtonRight", this, &Common_ShowMessage::ButtonRight);
    AddCommand("ApplicationQuit", this, &Common_ShowMessage::ApplicationQuit);
    AddCommand("SwitchLanguage", this, &Common_ShowMessage::SwitchLanguage);
}

void Common_ShowMessage::OpenInit() {
    Type = EType::Default;
    DetailMessage = ButtonLeftName = ButtonRightName = "";
    UseConfrimCloseWindow = true;
    // Drops the callbacks of the previous message, so that its buttons cannot act for the new one.
    ActionConfrim = ActionCancel = ActionConfrim_ButtonLeft = ActionConfrim_ButtonRight = {};
}

void Common_ShowMessage::SetMessage(std::string_view message) {
    Message = ReplaceAll(message, "\\n", "\n");
}

void Common_ShowMessage::ConfirmWindow(std::string_view info) {
    Open();
    ButtonType = EButtonType::Confirm;
    SetMessage(info);
    // Needed when the box was already open, as the defaults are not restored then and an earlier
    // callback would still be attached.
    ActionConfrim = {};
}

void Common_ShowMessage::UseTermLanguageFail() {
    Open();
    // Set after opening, because OpenInit puts Type back to Default.
    Type = EType::TermLanguageFail;
}

void Common_ShowMessage::Press(Action callback, bool closes) {
    if (!IsOpen)
        return;
    // Closing after the callback would shut a message that the callback had just opened.
    if (closes)
        Close();
    if (callback)
        callback();
}

void Common_ShowMessage::ApplicationQuit() {
    if (IsOpen)
        Engine::Current().RequestQuit();
}

void Common_ShowMessage::SwitchLanguage() {
    if (!IsOpen)
        return;
    Close();
    // Outside the lobby there is no option window to ask, so the button only closes the box.
    if (const auto lobby = UIWorld::UITheme_LobbyScene())
        lobby->RunCommand(UITheme_EWindow::Lobby_Option, "SwitchLanguage", TermStore::CurrentLanguage());
}

} // namespace Vyperon
