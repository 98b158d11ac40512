// The player's feedback, and error, device and metrics reports. They return at once and never retry.
#pragma once

#include "userserver/session/older_command.h"
#include "userserver/session/world.h"

namespace Vyperon {

struct ReportResult {
    bool Success = false;
    std::string Message;
    VY_FIELDS(Success, Message)
};

class Report : public UserServer::Command {
protected:
    using Command::Command;
    // Logs the outcome before it calls back.
    void Post(const std::string& json, std::function<void(const ReportResult&)> ok = {},
              TextFailAction fail = {}) const;
};

class UserFeedback : public Report {
public:
    using Result = ReportResult;

    UserFeedback();
    void Send(const std::string& feedbackType, const std::string& email, const std::string& mobilePhone,
              const std::string& content, std::function<void(const Result&)> ok, TextFailAction fail) const;
};

class ErrorReportClient : public Report {
public:
    ErrorReportClient();
    void Send(const std::string& error, const std::string& version) const;
};

// Says which device had trouble in a place of the game.
class DeviceReport : public Report {
public:
    void Send() const;

protected:
    explicit DeviceReport(const std::string& place);
};

struct RecordErrorLoading : DeviceReport {
    RecordErrorLoading() : DeviceReport("loading/") {}
};

struct RecordErrorLobby : DeviceReport {
    RecordErrorLobby() : DeviceReport("lobby/") {}
};

struct RecordErrorGamePlay : DeviceReport {
    RecordErrorGamePlay() : DeviceReport("gamePlay/") {}
};

class SendMetrics : public UserServer::Command {
public:
    struct Result : WebUtility::Response {
        bool Success = false;
        std::string Message;
        VY_FIELDS_WITH_BASE(Response, Success, Message)
    };

    explicit SendMetrics(const std::string& baseUrl) : Command(baseUrl + "SendMetrics", EEncryptKey::User) {}
    void Send(const std::string& feedbackType, const std::string& email, const std::string& mobilePhone,
              const std::string& content, std::function<void(const Result&)> ok, TextFailAction fail) const;
};

inline auto World::UserFeedback() {
    return Vyperon::UserFeedback();
}
inline auto World::ErrorReporter() {
    return ErrorReportClient();
}
inline auto World::ErrorLoading() {
    return RecordErrorLoading();
}
inline auto World::ErrorLobby() {
    return RecordErrorLobby();
}
inline auto World::ErrorGamePlay() {
    return RecordErrorGamePlay();
}

} // namespace Vyperon
