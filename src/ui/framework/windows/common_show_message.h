// The one message box. A caller opens it, picks a button layout, sets the text and hands it the buttons' callbacks.
// Opening it while it is open resets nothing.
#pragma once

#include "ui/framework/window.h"

namespace Vyperon {

struct Common_ShowMessage_Context : DataContext {
    VY_NESTED_ENUM(EType, int, Default, TermLanguageFail);
    VY_NESTED_ENUM(EButtonType, int, None, Confirm, ConfirmAndCancel, TwoButton, TwoButtonAndExit,
                   TwoImageButtonAndExit);
    VY_NESTED_ENUM(EImageButtonType, int, UseDiamond, UseRuby, UseRefreshTicket);

    Property<EType> Type{this, "Type"};
    Property<EButtonType> ButtonType{this, "ButtonType"};
    Property<EImageButtonType> ImageButtonType01{this, "ImageButtonType01"};
    Property<EImageButtonType> ImageButtonType02{this, "ImageButtonType02"};
    Property<std::string> Message{this, "Message"};
    Property<std::string> DetailMessage{this, "DetailMessage"};
    // On image buttons, the amounts.
    Property<std::string> ButtonLeftName{this, "ButtonLeftName"};
    Property<std::string> ButtonRightName{this, "ButtonRightName"};
};

class Common_ShowMessage final : public WindowView<Common_ShowMessage_Context> {
public:
    Action ActionConfrim, ActionCancel, ActionConfrim_ButtonLeft, ActionConfrim_ButtonRight;
    // Off, the confirm, left and right buttons leave it to their callback to close the box.
    bool UseConfrimCloseWindow = true;

    Common_ShowMessage();

    // A backslash and an n make a line break.
    void SetMessage(std::string_view message);
    // Shows the text with a button that only closes the box.
    void ConfirmWindow(std::string_view info);
    void UseTermLanguageFail();

    void Confrim() { Press(ActionConfrim, UseConfrimCloseWindow); }
    void Cancel() { Press(ActionCancel, true); }
    void ButtonLeft() { Press(ActionConfrim_ButtonLeft, UseConfrimCloseWindow); }
    void ButtonRight() { Press(ActionConfrim_ButtonRight, UseConfrimCloseWindow); }
    void ApplicationQuit();
    void SwitchLanguage();

private:
    void OpenInit() override;
    // Takes a copy, because the callback may open the box anew.
    void Press(Action callback, bool closes);
};

} // namespace Vyperon
