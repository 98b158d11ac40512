// The feedback form: a question type, an e-mail address and a text, sent as one report.
#pragma once

#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct ReportResult;

struct Lobby_Report_Context : DataContext {
    Property<std::string> Name{this, "Name"};
    // What the report's type says on the wire.
    Property<std::string> ChooseQuestionName{this, "ChooseQuestionName"};
    Property<std::string> Email{this, "Email"};
    Property<std::string> ReportContent{this, "ReportContent"};
    Property<std::string> PhoneNumber{this, "PhoneNumber"};
    Property<std::string> DeviceName{this, "DeviceName"};
    Property<bool> IsFirstUse{this, "IsFirstUse"};
};

class Lobby_Report final : public FrontDialog<Lobby_Report_Context> {
public:
    // By the drop-down's index: the option's term, and the type text that is sent.
    static constexpr std::array<std::pair<const char*, const char*>, 3> kQuestions{
        {{"Lobby_Report_010", "遊玩方面"}, {"Lobby_Report_011", "儲值方面"}, {"Lobby_Report_012", "其他"}}};

    Lobby_Report();

    void ChooseQuestion(int index);
    void Submit();

private:
    void FirstInit() override;
    void OpenInit() override;
    void onSendOK(const ReportResult& result);
    void onSendFail();

    std::vector<std::string> List_Option;
};

} // namespace Vyperon
