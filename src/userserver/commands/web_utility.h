// Addresses, error texts and the background requests that the command families share.
#pragma once

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/core/type_name.h"
#include "userserver/commands/response.h"

namespace Vyperon {

namespace WebUtility {

// A query in the making. Values are not escaped.
struct Packet {
    OrderedMap<std::string, std::string> Values;

    void Add(const std::string& key, std::string value) { Values[key] = std::move(value); }
    void Remove(const std::string& key) { Values.erase(key); }
    void Clear() { Values.clear(); }
    // "?a=1&b=2", or nothing.
    std::string GetQueryString() const;
};

class HttpURL : public Packet {
public:
    explicit HttpURL(std::string address) : mOriginUrl(std::move(address)) {}

    const std::string& OriginUrl() const { return mOriginUrl; }
    std::string GetString() const { return mOriginUrl + GetQueryString(); }

private:
    std::string mOriginUrl;
};

// The most that a reply may hold, as it comes, enciphered or not. The user server's largest, a login's, is about
// 6.5 KB, and the agent's is under 1 KB; a longer one is refused before it is read.
constexpr std::size_t kMaxReplyBytes = 1 << 20;
constexpr std::size_t kMaxAgentReplyBytes = 64 << 10;

// The callback runs on the main thread with the reply's text whatever its status, or with none when nothing arrived
// or it was too long.
namespace HTTP {
using Callback = std::function<void(const std::string& reply)>;
void Post(const std::string& url, const std::string& json, Callback callback, int timeoutInSeconds,
          const std::string& token, std::size_t maxReplyBytes = kMaxReplyBytes);
void Get(const HttpURL& url, Callback callback, int timeoutInSeconds, const std::string& token);
} // namespace HTTP

using Response = UserServerAPI::Response;

} // namespace WebUtility

// An http or https address; anything else throws std::invalid_argument.
class HttpUrl {
public:
    HttpUrl(std::string address);

    const std::string& OriginUrl() const { return mOriginUrl; }
    // Without a trailing "/".
    std::string Url() const { return mOriginUrl.substr(0, mOriginUrl.size() - mOriginUrl.ends_with('/')); }
    std::string GetFullUrl() const { return Url() + mParameters.GetQueryString(); }

    void AddParameter(const std::string& key, std::string value) { mParameters.Add(key, std::move(value)); }
    void RemoveParameter(const std::string& key) { mParameters.Remove(key); }
    void ClearParameter() { mParameters.Clear(); }

private:
    std::string mOriginUrl;
    WebUtility::Packet mParameters;
};

namespace UserServerAPI_HTTP {

template <class CodeType>
struct Error {
    CodeType Code{};
    std::string Msg;
    VY_FIELDS(Code, Msg)
};

namespace Utility {

inline constexpr std::string_view ErrorKey = "Error:";

// Empty, starting with "Error" or "error", or a gateway's answer with a "statusCode".
bool IsError(std::string_view msg);

template <class CodeType>
std::string ErrorMsg(CodeType code, std::string msg) {
    return std::string(ErrorKey) + ToJson(Error<CodeType>{code, std::move(msg)});
}
inline std::string ErrorMsg(std::string msg) {
    return ErrorMsg(0, std::move(msg));
}
// Throws JsonError.
template <class CodeType>
Error<CodeType> Deserialize(std::string_view msg) {
    return FromJson<Error<CodeType>>(msg.substr(std::min(msg.size(), ErrorKey.size())));
}

// Both throw std::runtime_error when there is no answer.
std::string GetLocalIPAddress();
std::string GetExternalIP();

} // namespace Utility
} // namespace UserServerAPI_HTTP

namespace WebUtility::ResponseToolkit {
using UserServerAPI_HTTP::Utility::ErrorKey;
using UserServerAPI_HTTP::Utility::IsError;
std::string ErrorMsg(std::string msg);
Response Deserialize(std::string_view msg);
} // namespace WebUtility::ResponseToolkit

} // namespace Vyperon
