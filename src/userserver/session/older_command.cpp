#include "userserver/session/older_command.h"

#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "userserver/commands/string_encrypt.h"
#include "userserver/session/event_hubs.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {

using WebUtility::ResponseToolkit::IsError;

std::string UserServer::Command::PassPhrase() const {
    switch (mEncryptKey) {
    case EEncryptKey::None:
        return {};
    case EEncryptKey::User:
        return Settings::Current().UserKey;
    case EEncryptKey::GM:
        return Settings::Current().GMKey;
    }
    throw std::invalid_argument(fmt::format("Unknown Key:{0}", static_cast<int>(mEncryptKey)));
}

void UserServer::Command::Post(const std::string& json, std::function<Action(const std::string&)> read,
                               TextFailAction fail) const {
    const bool isPlain = mEncryptKey == EEncryptKey::None;
    const auto onReply = [=, key = PassPhrase()](std::string reply) {
        Action deliver;
        try {
            if (!isPlain && !IsError(reply))
                reply = StringEncrypt::Decrypt(reply, key);
            if (!IsError(reply))
                deliver = read(reply);
        } catch (const std::exception& error) {
            reply = error.what();
        }
        deliver ? deliver() : fail(reply);
    };
    WebUtility::HTTP::Post(Url.OriginUrl(), isPlain || json.empty() ? json : StringEncrypt::Encrypt(json, PassPhrase()),
                           onReply, kTimeoutSeconds, UserCredential::AccessToken);
}

void QueryIP::Request(ELogin loginType, std::function<void(const Result&)> ok, TextFailAction fail) const {
    const std::string question = StringEncrypt::Encrypt(ToJson(Input{Device::kAppVersion, loginType}), PassPhrase());
    const auto onReply = [ok = std::move(ok), fail = std::move(fail)](const std::string& reply) {
        try {
            const auto result = FromJson<Result>(reply);
            World::GameSystemEvents()->firePostCommand();
            ok(result);
        } catch (const std::exception& error) {
            const std::string reason = reply.empty() ? "no answer" : error.what();
            Log::Error("QueryIP Fail, Exception:{0}, Result:{1}", reason, reply);
            World::GameSystemEvents()->firePostCommand();
            fail(reason);
        }
    };
    World::GameSystemEvents()->firePreCommand();
    WebUtility::HTTP::Post(fmt::format("{0}?Json={1}", Url.OriginUrl(), PercentEncode(question)), "", onReply,
                           kTimeoutSeconds, "", WebUtility::kMaxAgentReplyBytes);
}

} // namespace Vyperon
