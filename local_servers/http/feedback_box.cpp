/*
 * Checks feedback reports and appends them to one file, within a bound on its bytes and on each
 * sender's reports. The constructor rebuilds both counts from the file, so the bounds hold across
 * restarts; Take then updates them under the mutex.
 */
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

FeedbackBox::FeedbackBox(std::filesystem::path file, FeedbackLimits limits) : file_(std::move(file)), limits_(limits) {
    storedBytes_ = StoredBytes();
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) {
        try {
            // Parsing comes before the map is touched, so an unreadable line adds no sender.
            ++reportsBySender_[FromJson<FeedbackReport>(line).DeviceID];
        } catch (const JsonError&) {
            // A line cut short by a full disk counts against the box's bytes only.
        }
    }
}

std::uintmax_t FeedbackBox::StoredBytes() const {
    // The error code keeps a missing file from throwing; it counts as 0 bytes.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    return error ? 0 : size;
}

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
    // Replaces whatever time the body gave.
    report.ReceivedTime = DateTime::UtcNow();
    const std::string line = ToJson(report) + '\n';

    // Held from the checks to the new counts, so that two reports cannot both take the last room.
    const std::scoped_lock lock(mutex_);
    // Only a kept report adds a sender, so that refused ones take no memory.
    const auto sent = reportsBySender_.find(report.DeviceID);
    if (storedBytes_ + line.size() > limits_.boxBytes ||
        (sent != reportsBySender_.end() && sent->second >= limits_.reportsPerSender))
        return Refused(kTryLater);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line;
    // Closing flushes the line, so a failed write shows in the test below.
    out.close();
    if (!out) {
        // Part of the line may have reached the file, so its size is measured again.
        storedBytes_ = StoredBytes();
        Log::Error("The feedback could not be written to {}", file_.string());
        return Refused("The report was not kept");
    }
    ++reportsBySender_[report.DeviceID];
    storedBytes_ = StoredBytes();
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return ToJson(Answer{true, "Thank you"});
}

std::vector<FeedbackReport> FeedbackBox::ReadAll(const std::filesystem::path& file) {
    std::vector<FeedbackReport> reports;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            reports.push_back(FromJson<FeedbackReport>(line));
    // Unlike the constructor, this lets a JsonError from an unreadable line reach the caller.
    return reports;
}

} // namespace Vyperon::LocalServers
