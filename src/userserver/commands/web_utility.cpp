/*
 * Sends background HTTP requests, builds their query strings, and tells error texts from proper
 * replies. Post and Get both go through Send, which adds the token and hands the reply's text to
 * the callback. Since a callback gets only text, failures are recognised by content: ErrorMsg
 * writes a prefix followed by JSON, IsError detects it, and Deserialize reads it back. The two
 * address lookups stand apart and return their answer directly or throw.
 */
#include "userserver/commands/web_utility.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/net/http.h"

namespace Vyperon {

namespace WebUtility {
namespace {

void Send(Http::Request request, HTTP::Callback callback, const std::string& token) {
    // Requests outlive the command that made them.
    static const Tracked requests;
    if (!token.empty())
        request.headers.emplace_back("Authorization", token);
    Http::Start(&requests, std::move(request), [callback = std::move(callback)](const Http::Response& response) {
        // A 2xx status without Ok means that the body is incomplete, so the callback gets an empty
        // text, which IsError counts as an error. A 503 gives 503 / 100 = 5, and its body is
        // passed on as it came.
        const bool wasCutOff = !response.Ok() && response.status / 100 == 2;
        callback(wasCutOff ? "" : response.body);
    });
}

} // namespace

std::string Packet::GetQueryString() const {
    std::string query;
    // The first pair finds query empty and gets "?", later ones get "&". Names and values are
    // inserted as they are, so the caller escapes them beforehand.
    for (const auto& [name, value] : Values)
        query += (query.empty() ? "?" : "&") + name + "=" + value;
    return query;
}

void HTTP::Post(const std::string& url, const std::string& json, Callback callback, int timeoutInSeconds,
                const std::string& token, std::size_t maxReplyBytes) {
    Http::Request request{.url = url,
                          .body = json,
                          .timeoutSeconds = static_cast<double>(timeoutInSeconds),
                          .maxResponseBytes = maxReplyBytes};
    // A request without a body gets no content type.
    if (!json.empty())
        request.headers.emplace_back("Content-Type", "application/json");
    Send(std::move(request), std::move(callback), token);
}

void HTTP::Get(const HttpURL& url, Callback callback, int timeoutInSeconds, const std::string& token) {
    Send({.url = url.GetString(),
          .timeoutSeconds = static_cast<double>(timeoutInSeconds),
          .maxResponseBytes = kMaxReplyBytes},
         std::move(callback), token);
}

std::string ResponseToolkit::ErrorMsg(std::string msg) {
    return UserServerAPI_HTTP::Utility::ErrorMsg(ECode::Error, std::move(msg));
}

Response ResponseToolkit::Deserialize(std::string_view msg) {
    // A text shorter than the prefix cannot be a full error message. It is logged before the parse
    // below, which throws on it.
    if (msg.size() < ErrorKey.size())
        Log::Error("Msg:{0}, Length:{1}", msg, msg.size());
    // The prefix is cut off by length without being compared, so msg has to begin with ErrorKey.
    auto error = UserServerAPI_HTTP::Utility::Deserialize<ECode>(msg);
    return {error.Code, std::move(error.Msg)};
}

} // namespace WebUtility

HttpUrl::HttpUrl(std::string address) : mOriginUrl(std::move(address)) {
    // Tests the member, because address has already been moved from.
    if (!Http::IsHttpAddress(mOriginUrl))
        throw std::invalid_argument("Url should start with 'http://' or https://");
}

namespace UserServerAPI_HTTP::Utility {

bool IsError(std::string_view msg) {
    if (msg.empty() || msg.starts_with("Error") || msg.starts_with("error"))
        return true;
    // A plain search first spares ordinary replies the cost of a parse.
    if (!Contains(msg, "statusCode"))
        return false;
    // In JSON the word may be part of the data, such as a player's name.
    bool isTopLevelKey = false;
    try {
        // {"statusCode":502} counts as an error, while {"Name":"statusCode"} does not, as there
        // the word is a value and not a key.
        ReadJsonText(msg, {.strict = true},
                     [&](const JsonReader& json) { isTopLevelKey = json.IsObject() && json.Find("statusCode"); });
    } catch (const JsonError&) {
        // Text that mentions the word but is not valid JSON is treated as an error too.
        return true;
    }
    return isTopLevelKey;
}

std::string GetLocalIPAddress() {
    std::string address = Device::Current().LocalAddress();
    if (address.empty())
        throw std::runtime_error("No network adapters with an IPv4 address in the system!");
    return address;
}

std::string GetExternalIP() {
    constexpr std::string_view opening = "Address: ";
    const Http::Response page = Http::Send({.url = Settings::Current().AddressEchoUrl});
    const std::size_t begin = page.body.find(opening);
    const std::size_t end = page.body.rfind("</body>");
    // A missing opening gives npos, the largest value, so begin >= end covers it; a missing end
    // needs its own test. In "Address: X</body>" begin is 0 and end is 10, so the cut starts at 9
    // and is 1 long.
    if (!page.Ok() || end == std::string::npos || begin >= end)
        throw std::runtime_error(page.Ok() ? "the page names no address" : page.error);
    return page.body.substr(begin + opening.size(), end - begin - opening.size());
}

} // namespace UserServerAPI_HTTP::Utility
} // namespace Vyperon
