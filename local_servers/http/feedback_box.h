// Keeps the players' feedback reports, one JSON line each, in a file of the data directory.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/device/device.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace Vyperon::LocalServers {

struct FeedbackReport {
    std::string DeviceID, DeviceModel, OS, Email, MobilePhone, Content, UserNickname, FeedbackType;
    RuntimePlatform Platform{};
    DateTime ReceivedTime;
    VY_FIELDS(DeviceID, Platform, DeviceModel, OS, Email, MobilePhone, Content, UserNickname, FeedbackType,
              ReceivedTime)
};

// How much the box keeps. Nobody signs a report, so a sender is its device's id, and the box's own bound holds the
// disk when a sender gives a new one each time.
struct FeedbackLimits {
    int reportsPerSender = 20;
    std::uintmax_t boxBytes = 8 << 20;
};

class FeedbackBox {
public:
    // A report is a few lines of text; anything much longer is not one.
    static constexpr std::size_t kMaxReportBytes = 16 * 1024;
    // The message of a report that would pass a bound; nothing is kept of it.
    static constexpr const char* kTryLater = "The feedback box is full; please try again later";

    // Counts what the file holds already, which stays as it is.
    explicit FeedbackBox(std::filesystem::path file, FeedbackLimits limits = {});

    // The answer's JSON: {"Success", "Message"}.
    std::string Take(const std::string& body);
    // Every report kept so far, oldest first.
    static std::vector<FeedbackReport> ReadAll(const std::filesystem::path& file);

private:
    std::uintmax_t StoredBytes() const;

    const std::filesystem::path file_;
    const FeedbackLimits limits_;
    std::mutex mutex_;
    std::uintmax_t storedBytes_ = 0;
    std::map<std::string, int> reportsBySender_;
};

} // namespace Vyperon::LocalServers
