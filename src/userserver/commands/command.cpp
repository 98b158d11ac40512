/*
 * Carries commands to the user server and turns its answers into text or errors. An Exchange
 * becomes an HTTP request, encrypted when it has a key, and ReplyOf undoes that on the way back.
 * Run returns the text directly, while Start passes a callable that yields it. ReadReply then
 * parses the text and reports a missing member.
 */
#include "userserver/commands/command.h"

#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "userserver/commands/string_encrypt.h"

namespace Vyperon {

std::string SystemConfig::AccessToken;

const std::string& SystemConfig::UserKey() {
    return Settings::Current().UserKey;
}

namespace UserServerAPI_HTTP {
namespace {

Http::Request RequestOf(const Exchange& exchange) {
    Http::Request request{.url = exchange.url, .maxResponseBytes = WebUtility::kMaxReplyBytes};
    if (exchange.json) {
        request.body = exchange.mKey.empty() ? *exchange.json : StringEncrypt::Encrypt(*exchange.json, exchange.mKey);
        request.headers.emplace_back("Content-Type", "application/json");
    }
    // A request without a body carries this header even when the token is empty; one with a body
    // needs a token for it.
    if (!exchange.json || !exchange.token.empty())
        request.headers.emplace_back("Authorization", exchange.token);
    return request;
}

std::string ReplyOf(const Http::Response& response, const std::string& key) {
    if (!response.Ok())
        throw TransportError(response.error);
    try {
        return key.empty() ? response.body : StringEncrypt::Decrypt(response.body, key);
    } catch (const std::runtime_error& error) {
        // Decryption failures become TransportError, so callers handle them like a failed
        // connection.
        throw TransportError(error.what());
    }
}

} // namespace

std::string UserServerBaseUrl;

std::string Exchange::Run() const {
    return ReplyOf(Http::Send(RequestOf(*this)), mKey);
}

void Exchange::Start(std::function<void(const std::function<std::string()>&)> done) const {
    static const Tracked exchanges;
    // The key is copied because the Exchange may be gone when the response arrives.
    Http::Start(&exchanges, RequestOf(*this), [key = mKey, done = std::move(done)](const Http::Response& response) {
        // Decoding waits until done calls this, so errors surface inside done. It refers to the
        // response and must not be kept.
        done([&] { return ReplyOf(response, key); });
    });
}

std::optional<std::string> ReadReply(const std::string& reply, const std::vector<std::string_view>& required,
                                     const std::function<void(const JsonReader&)>& read) {
    if (Utility::IsError(reply))
        return reply;
    std::optional<std::string> error;
    try {
        ReadJsonText(reply, {}, [&](const JsonReader& json) {
            read(json);
            // Required members are demanded only of an Ok reply, since a refusal may omit them.
            if (required.empty() || json.As<Response>().Code != ECode::Ok)
                return;
            for (const std::string_view key : required)
                if (const auto member = json.Find(key); !member || member->IsNull())
                    error = "The reply lacks " + std::string(key);
        });
    } catch (const JsonError& problem) {
        throw TransportError(problem.what());
    }
    return error;
}

} // namespace UserServerAPI_HTTP
} // namespace Vyperon
