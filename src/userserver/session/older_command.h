// The older command family, which posts in the background and calls back on the main thread, and the agent query.
#pragma once

#include "userserver/commands/agent_records.h"
#include "userserver/commands/web_utility.h"

namespace Vyperon {

using TextFailAction = std::function<void(const std::string& error)>;

namespace UserServer {

class Command {
public:
    enum class EEncryptKey { None, User, GM };
    static constexpr int kTimeoutSeconds = 10;

    const WebUtility::HttpURL Url;

protected:
    Command(std::string url, EEncryptKey key) : Url(std::move(url)), mEncryptKey(key) {}

    // Exactly one callback runs. The command need not outlive the call.
    template <class Result>
    void doPost(const std::string& json, std::function<void(const Result&)> ok, TextFailAction fail) const {
        const auto read = [ok = std::move(ok)](const std::string& reply) -> std::function<void()> {
            return [ok, result = FromJson<Result>(reply)] { ok(result); };
        };
        Post(json, read, std::move(fail));
    }

    // Empty for plain text.
    std::string PassPhrase() const;

private:
    // `read` throws for a reply that does not fit, and otherwise gives the call that delivers it.
    void Post(const std::string& json, std::function<std::function<void()>(const std::string&)> read,
              TextFailAction fail) const;

    EEncryptKey mEncryptKey;
};

} // namespace UserServer

// The first call of every login.
class QueryIP : public UserServer::Command {
public:
    using Input = AgentQuestion;
    using Result = AgentAnswer;

    explicit QueryIP(const std::string& agentServerIP) : Command(agentServerIP + "QueryIP", EEncryptKey::User) {}

    // An error thrown by `ok` also ends in `fail`.
    void Request(ELogin loginType, std::function<void(const Result&)> ok, TextFailAction fail) const;
};

} // namespace Vyperon
