#include "local_servers/http/feedback_box.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

#include <fstream>

namespace Vyperon::LocalServers {
namespace {

struct Answer {
    bool Success = false;
    std::string Message;
    VY_FIELDS(Success, Message)
};

std::string Refused(const char* why) {
    return ToJson(Answer{false, why});
}

} // namespace

std::string FeedbackBox::Take(const std::string& body) {
    if (body.size() > kMaxReportBytes)
        return Refused("The report is too long");
    FeedbackReport report;
    try {
        report = FromJson<FeedbackReport>(body);
    } catch (const JsonError&) {
        return Refused("The report does not read");
    }
    if (Trim(report.Content).empty())
        return Refused("The report is empty");
    report.ReceivedTime = DateTime::UtcNow();

    const std::scoped_lock lock(mutex_);
    std::ofstream out(file_, std::ios::app);
    out << ToJson(report) << '\n';
    out.close();
    if (!out) {
        Log::Error("The feedback could not be written to {}", file_.string());
        return Refused("The report was not kept");
    }
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return ToJson(Answer{true, "Thank you"});
}

std::vector<FeedbackReport> FeedbackBox::ReadAll(const std::filesystem::path& file) {
    std::vector<FeedbackReport> reports;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            reports.push_back(FromJson<FeedbackReport>(line));
    return reports;
}

} // namespace Vyperon::LocalServers
