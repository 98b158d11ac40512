#include "ui/features/lobby_report.h"

#include "engine/ui/widgets.h"
#include "foundation/util/regex_utilities.h"
#include "userserver/account/account.h"
#include "userserver/session/reports.h"

namespace Vyperon {

Lobby_Report::Lobby_Report() : FrontDialog(UITheme_EWindow::Lobby_Report) {
    AddCommand("Submit", this, &Lobby_Report::Submit);
    AddCommand("ChooseQuestion", this, &Lobby_Report::ChooseQuestion);
}

void Lobby_Report::FirstInit() {
    Name = Account::Current().Info.Name;
    for (const auto& [term, type] : kQuestions)
        List_Option.push_back(GetText(term));
    auto& questions = Marked<DropdownWidget>("Dropdown_Question");
    questions.SetOptions(List_Option);
    questions.OnValueChanged.Add(this, &Lobby_Report::ChooseQuestion);
}

void Lobby_Report::OpenInit() {
    Email = "";
    ReportContent = "";
    Marked<DropdownWidget>("Dropdown_Question").SetValue(0);
    ChooseQuestion(0);
}

void Lobby_Report::ChooseQuestion(int index) {
    if (!IsOpen)
        return;
    if (index >= 0 && index < std::ssize(kQuestions))
        ChooseQuestionName = kQuestions[index].second;
    IsFirstUse = true;
}

void Lobby_Report::Submit() {
    if (!IsOpen)
        return;
    const char* refusal = Email->empty()                          ? "Lobby_Report_014"
                          : !RegexUtilities::IsValidEmail(*Email) ? "Lobby_Report_015"
                          : ReportContent->empty()                ? "Lobby_Report_001"
                                                                  : nullptr;
    if (refusal)
        return CommonTheme::ConfirmWindow(GetText(refusal));

    UseBusyClock(true);
    World::UserFeedback().Send(
        ChooseQuestionName, Email, PhoneNumber, ReportContent,
        [self = Handle<Lobby_Report>(this)](const ReportResult& result) {
            self ? self->onSendOK(result) : UseBusyClock(false);
        },
        [self = Handle<Lobby_Report>(this)](const std::string&) { self ? self->onSendFail() : UseBusyClock(false); });
}

void Lobby_Report::onSendOK(const ReportResult& result) {
    UseBusyClock(false);
    if (!result.Success)
        return CommonTheme::ConfirmWindow(GetText("Message_040"));
    Close();
    CommonTheme::ConfirmWindow(Email->empty() ? GetText("Message_039")
                                              : GetText("Message_039") + "\n" + GetText("Message_054"));
}

// What went wrong is in the error log already.
void Lobby_Report::onSendFail() {
    UseBusyClock(false);
    CommonTheme::ConfirmWindow(GetText("Message_053"));
}

} // namespace Vyperon
