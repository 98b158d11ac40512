// The feedback endpoint keeps what reads as a report and refuses the rest.
#include "engine/core/json.h"
#include "local_servers/http/feedback_box.h"
#include "tests/support/engine_test.h"

namespace Vyperon::LocalServers {
namespace {

TEST(FeedbackBoxTest, KeepsEachReportAndRefusesWhatIsNotOne) {
    TemporaryDirectory folder;
    const auto file = folder.Path() / "feedback.jsonl";
    FeedbackBox box(file);
    const std::pair<std::string, const char*> refused[] = {
        {"not json", "The report does not read"},
        {R"({"Email":"pip@example.com","Content":"   "})", "The report is empty"},
        {R"({"Content":")" + std::string(FeedbackBox::kMaxReportBytes, 'x') + R"("})", "The report is too long"},
    };
    for (const auto& [body, message] : refused)
        EXPECT_EQ(box.Take(body), fmt::format(R"({{"Success":false,"Message":"{}"}})", message));
    EXPECT_TRUE(FeedbackBox::ReadAll(file).empty());

    for (const char* content : {"It froze", "<b>Twice</b>\n\"quoted\""})
        EXPECT_EQ(box.Take(ToJson(FeedbackReport{.Email = "pip@example.com", .Content = content})),
                  R"({"Success":true,"Message":"Thank you"})");
    const auto kept = FeedbackBox::ReadAll(file);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].Content, "<b>Twice</b>\n\"quoted\"");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

} // namespace
} // namespace Vyperon::LocalServers
