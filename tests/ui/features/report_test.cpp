// The feedback form: what it refuses before sending, what it sends, and how each answer reads.
#include "local_servers/http/feedback_box.h"
#include "tests/ui/features/feature_test.h"
#include "ui/features/lobby_report.h"

namespace Vyperon {
namespace {

class ReportTest : public FeatureTest {
protected:
    static Lobby_Report& Report() { return UIWorld::UITheme_LobbyScene()->Lobby_Report(); }
    static void OpenReport() {
        TapMenuEntry("feedback");
        WaitForWindow(UITheme_EWindow::Lobby_Report);
    }
    // Sets the form's own fields instead of typing into the input boxes, replacing whatever an
    // earlier case left there.
    static void Fill(const std::string& email, const std::string& content) {
        Report().Email = email;
        Report().ReportContent = content;
    }
    // The verdict of a send, which comes back later.
    static std::string Send() {
        LobbySteps::Tap("Lobby_Report/send");
        return TakeMessage();
    }
    // Reads the server's feedback file directly, so it shows what was really kept, whatever the
    // form claims.
    std::vector<LocalServers::FeedbackReport> Stored() const {
        return LocalServers::FeedbackBox::ReadAll(LocalServers::FeedbackFile(dataDirectory.Path()));
    }
};

TEST_F(ReportTest, WhatIsMissingOrMalformedIsNamedAndNothingIsSent) {
    OpenReport();
    // The email is judged before the content: with both empty the missing email is named. An
    // address without a dot after the @, or without an @, counts as malformed.
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"", "", "Lobby_Report_014"},
        {"", "It froze", "Lobby_Report_014"},
        {"pip@example", "It froze", "Lobby_Report_015"},
        {"pip example.com", "It froze", "Lobby_Report_015"},
        {"pip@example.com", "", "Lobby_Report_001"},
    };
    for (const auto& [email, content, term] : cases) {
        Fill(email, content);
        EXPECT_EQ(Send(), GetText(term)) << email << " / " << content;
        EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Report));
    }
    EXPECT_TRUE(Stored().empty());
}

TEST_F(ReportTest, AReportReachesTheServerWithItsTypeAndTheFormStartsAfresh) {
    OpenReport();
    // The option picked differs from the one a fresh form starts with, so the stored type proves
    // that the choice was sent.
    LobbySteps::Tap("Lobby_Report/Dropdown_Question");
    LobbySteps::Tap("option1");
    // The tags must arrive as typed, neither stripped nor escaped.
    Fill("pip@example.com", "The shop <b>froze</b>");
    EXPECT_EQ(Send(), GetText("Message_039") + "\n" + GetText("Message_054"));
    EXPECT_FALSE(IsOpen(UITheme_EWindow::Lobby_Report));

    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].FeedbackType, "儲值方面");
    EXPECT_EQ(stored[0].Email, "pip@example.com");
    EXPECT_EQ(stored[0].Content, "The shop <b>froze</b>");
    EXPECT_EQ(stored[0].UserNickname, kName);

    OpenReport();
    // After a send that worked, the question type is back at its default and the email is empty,
    // so nothing carries over into the next report.
    EXPECT_EQ(*Report().ChooseQuestionName, "遊玩方面");
    EXPECT_EQ(*Report().Email, "");
    EXPECT_EQ(Ui::TextOf("Dropdown_Question/text"), GetText("Lobby_Report_010"));
}

TEST_F(ReportTest, ARefusalOrAnOutageKeepsTheFormForAnotherTry) {
    OpenReport();
    // A content of kMaxReportBytes is already enough to be refused, and that has a message of its
    // own, different from the one for an outage below.
    Fill("pip@example.com", std::string(LocalServers::FeedbackBox::kMaxReportBytes, 'x'));
    EXPECT_EQ(Send(), GetText("Message_040"));
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Report));
    EXPECT_FALSE(IsBusy());

    BreakPath("/UserFeedback");
    Fill("pip@example.com", "It froze");
    EXPECT_EQ(Send(), GetText("Message_053"));
    EXPECT_TRUE(IsOpen(UITheme_EWindow::Lobby_Report));
    // What was written survives the failed send, so the player can press send again without typing
    // it anew.
    EXPECT_EQ(*Report().ReportContent, "It froze");
    EXPECT_FALSE(IsBusy());
    EXPECT_TRUE(Stored().empty());
    servers.Web().Intercept({});
    TakeErrors();
}

} // namespace
} // namespace Vyperon
