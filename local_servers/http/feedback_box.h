// Keeps the players' feedback reports, one JSON line each, in a file of the data directory.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/device/device.h"

#include <filesystem>
#include <mutex>

namespace Vyperon::LocalServers {

struct FeedbackReport {
    std::string DeviceID, DeviceModel, OS, Email, MobilePhone, Content, UserNickname, FeedbackType;
    RuntimePlatform Platform{};
    DateTime ReceivedTime;
    VY_FIELDS(DeviceID, Platform, DeviceModel, OS, Email, MobilePhone, Content, UserNickname, FeedbackType,
              ReceivedTime)
};

class FeedbackBox {
public:
    // A report is a few lines of text; anything much longer is not one.
    static constexpr std::size_t kMaxReportBytes = 16 * 1024;

    explicit FeedbackBox(std::filesystem::path file) : file_(std::move(file)) {}

    // The answer's JSON: {"Success", "Message"}.
    std::string Take(const std::string& body);
    // Every report kept so far, oldest first.
    static std::vector<FeedbackReport> ReadAll(const std::filesystem::path& file);

private:
    const std::filesystem::path file_;
    std::mutex mutex_;
};

} // namespace Vyperon::LocalServers
