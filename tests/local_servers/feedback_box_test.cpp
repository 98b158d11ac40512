// The feedback endpoint keeps what reads as a report and refuses the rest.
#include "engine/core/json.h"
#include "local_servers/http/feedback_box.h"
#include "tests/support/engine_test.h"

namespace Vyperon::LocalServers {
namespace {

// Checks which reports a feedback box accepts, what it answers and what its file then holds. Take
// receives a report as JSON text and answers in JSON, and ReadAll reads the kept reports back in
// the order in which they came. Each test has its own temporary directory, and a box may be given
// its bounds when it is made.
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

TEST(FeedbackBoxTest, KeepsWhatItsBoundsAllowAndLosesNothingItKept) {
    TemporaryDirectory folder;
    const auto file = folder.Path() / "feedback.jsonl";
    // The device ID names the sender whose reports are counted, and the length steers how much
    // room a report takes.
    const auto report = [](const char* device, std::size_t length = 10) {
        return ToJson(FeedbackReport{.DeviceID = device, .Content = std::string(length, 'x')});
    };
    const std::string thanks = R"({"Success":true,"Message":"Thank you"})";
    const std::string later = fmt::format(R"({{"Success":false,"Message":"{}"}})", FeedbackBox::kTryLater);
    {
        FeedbackBox box(file, {.reportsPerSender = 2, .boxBytes = 4096});
        EXPECT_EQ(box.Take(report("pip")), thanks);
        EXPECT_EQ(box.Take(report("pip")), thanks);
        // The sender's third report against a bound of two; another sender is still heard.
        EXPECT_EQ(box.Take(report("pip")), later);
        EXPECT_EQ(box.Take(report("pod")), thanks);
        // A sender that names a new device each time meets the box's own bound.
        EXPECT_EQ(box.Take(report("pit", 4000)), later);
    }
    // Measured once the first box is gone. The three reports have names and contents of equal
    // length, so a third of this is the size of one.
    const auto kept = std::filesystem::file_size(file);
    {
        // The count holds over a restart, and a full box keeps what it has. Room for one more of three alike.
        FeedbackBox box(file, {.reportsPerSender = 2, .boxBytes = kept + kept / 3 + 10});
        EXPECT_EQ(box.Take(report("pip")), later);
        EXPECT_EQ(box.Take(report("pod")), thanks);
        // Pod has one report from before the restart and one from after it, which makes two.
        EXPECT_EQ(box.Take(report("pod")), later);
        // The sender is new and has its full count left, so it is the box's size that refuses this
        // one.
        EXPECT_EQ(box.Take(report("new", 200)), later);
    }
    const auto all = FeedbackBox::ReadAll(file);
    // Two from pip and two from pod: the refused reports left no trace.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2].DeviceID, "pod");
    EXPECT_EQ(all[3].DeviceID, "pod");
}

} // namespace
} // namespace Vyperon::LocalServers
