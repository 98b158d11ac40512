#include "userserver/session/reports.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "userserver/account/account.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {
namespace {

struct DeviceInput {
    std::string DeviceID = UserCredential::DeviceID();
    RuntimePlatform Platform = Device::Platform();
    std::string DeviceModel = Device::Current().Model();
    std::string OS = Device::Current().OperatingSystem();
    VY_FIELDS(DeviceID, Platform, DeviceModel, OS)
};

struct FeedbackInput : DeviceInput {
    std::string FeedbackType, Email, MobilePhone, Content;
    std::string UserNickname = Account::Current().Info.Name;
    VY_FIELDS_WITH_BASE(DeviceInput, UserNickname, FeedbackType, Email, MobilePhone, Content)
};

struct ErrorInput {
    std::string Error, Version;
    VY_FIELDS(Error, Version)
};

TextFailAction Logged(std::string name, TextFailAction fail) {
    return [name = std::move(name), fail = std::move(fail)](const std::string& error) {
        Log::Error("{} failed: {}", name, error.empty() ? "no answer" : error);
        if (fail)
            fail(error);
    };
}

} // namespace

void Report::Post(const std::string& json, std::function<void(const ReportResult&)> ok, TextFailAction fail) const {
    const auto onResult = [name = Url.OriginUrl(), ok = std::move(ok)](const ReportResult& result) {
        Log::Debug("{}, Success: {}, Message: {}", name, result.Success ? "True" : "False", result.Message);
        if (ok)
            ok(result);
    };
    doPost<ReportResult>(json, onResult, Logged(Url.OriginUrl(), std::move(fail)));
}

UserFeedback::UserFeedback() : Report(Settings::Current().FeedbackUrl + "UserFeedback", EEncryptKey::None) {}

void UserFeedback::Send(const std::string& feedbackType, const std::string& email, const std::string& mobilePhone,
                        const std::string& content, std::function<void(const Result&)> ok, TextFailAction fail) const {
    Post(ToJson(FeedbackInput{{}, feedbackType, email, mobilePhone, content}), std::move(ok), std::move(fail));
}

ErrorReportClient::ErrorReportClient()
    : Report(Settings::Current().ErrorReportUrl + "ErrorReportClient", EEncryptKey::None) {}

void ErrorReportClient::Send(const std::string& error, const std::string& version) const {
    Post(ToJson(ErrorInput{error, version}));
    Log::Debug("{}", error);
}

DeviceReport::DeviceReport(const std::string& place)
    : Report(Settings::Current().DeviceReportUrl + place, EEncryptKey::None) {}

void DeviceReport::Send() const {
    Post(ToJson(DeviceInput()));
}

void SendMetrics::Send(const std::string& feedbackType, const std::string& email, const std::string& mobilePhone,
                       const std::string& content, std::function<void(const Result&)> ok, TextFailAction fail) const {
    doPost<Result>(ToJson(FeedbackInput{{}, feedbackType, email, mobilePhone, content}), std::move(ok),
                   Logged("SendMetrics", std::move(fail)));
}

} // namespace Vyperon
