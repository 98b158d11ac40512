// The user server's main command family. A command is a record named like its operation: its listed fields are the
// request, and its nested Result is the reply. Views send one with RunCommand (session/run_command.h).
#pragma once

#include "userserver/account/account_json.h"
#include "userserver/commands/web_utility.h"

#include <future>

namespace Vyperon {

namespace SystemConfig {
// Sent with every command; set by each authentication.
extern std::string AccessToken;
const std::string& UserKey();
} // namespace SystemConfig

// No connection, a time-out, a bad status, or a reply that cannot be read.
class TransportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace UserServerAPI_HTTP {

// One call with everything it needs, so that it can run on any thread.
struct Exchange {
    std::string url;
    // Empty for plain text.
    std::string mKey;
    std::string token;
    // Without one the call is a GET.
    std::optional<std::string> json;

    // Blocks, and gives the deciphered reply. Throws TransportError.
    std::string Run() const;
    // Calls back on the main thread with a function that gives or throws the same.
    void Start(std::function<void(const std::function<std::string()>& reply)> done) const;
};

// Reads a reply into a result, or says why it counts as an error. Throws TransportError.
std::optional<std::string> ReadReply(const std::string& reply, const std::vector<std::string_view>& required,
                                     const std::function<void(const JsonReader&)>& read);

// The address that commands use unless they were given one.
extern std::string UserServerBaseUrl;

// The exchanges. `Self` may redeclare the constants, and gets the short calling forms that hand back the result as it
// came.
template <class Self>
class Command {
public:
    static constexpr bool kIsGet = false;
    static constexpr bool kIsEnciphered = true;
    VY_FIELDS()

    Command() = default;
    explicit Command(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

    HttpUrl Url() const { return baseUrl_.value_or(UserServerBaseUrl) + SimpleTypeName(typeid(Self)); }

    // Blocks. Throws TransportError.
    auto Request() const { return Read(Prepare().Run()); }
    auto RequestAsync() const {
        return std::async(std::launch::async, [exchange = Prepare()] { return Read(exchange.Run()); });
    }
    // A transport error arrives as a result with the code Unknown.
    template <class S = Self>
    void RequestCallback(std::function<void(const typename S::Result&)> callback) const {
        Prepare().Start([callback](const auto& reply) {
            typename S::Result result;
            try {
                result = Read(reply());
            } catch (const TransportError& error) {
                result.Response::Msg = error.what();
            }
            if (callback)
                callback(result);
        });
    }

private:
    Exchange Prepare() const {
        return {Url().Url(), Self::kIsEnciphered ? SystemConfig::UserKey() : "", SystemConfig::AccessToken,
                Self::kIsGet ? std::nullopt : std::optional(ToJson(static_cast<const Self&>(*this)))};
    }

    static auto Read(const std::string& reply) {
        using Result = typename Self::Result;
        Result result;
        if (auto error = ReadReply(reply, Result::Required(), [&](const JsonReader& json) { json.Read(result); })) {
            result = {};
            static_cast<Response&>(result) = {ECode::Error, std::move(*error)};
        }
        return result;
    }

    std::optional<std::string> baseUrl_;
};

} // namespace UserServerAPI_HTTP

template <class Result>
std::future<Result> FinishedTask(Result result) {
    std::promise<Result> promise;
    promise.set_value(std::move(result));
    return promise.get_future();
}

template <class Command>
using OkAction = std::function<void(const typename Command::Result&)>;

// A command that reports through `ok` and `fail`, and keeps the current account up to date. `Self` may declare
//     void BeforeOk(const Result&, Account&) const;    the writes that `ok` must see
//     void AfterOk(const Result&, Account&) const;     the writes that `ok` compares the result against
//     static const char* Refusal();                    a reason not to send at all, or null
template <class Self>
class AccountCommand : public UserServerAPI_HTTP::Command<Self> {
    using Base = UserServerAPI_HTTP::Command<Self>;

public:
    using Base::Base;
    static const char* Refusal() { return nullptr; }

    // Blocks. A TransportError reaches the caller, and neither callback runs.
    template <class S = Self>
    void Request(const OkAction<S>& ok, const FailAction& fail) const {
        Finish(Self::Refusal() ? Refused() : Base::Request(), ok, fail);
    }

    template <class S = Self>
    void RequestCallback(OkAction<S> ok, FailAction fail) const {
        if (Self::Refusal())
            return Finish(Refused(), ok, fail);
        Base::RequestCallback([self = static_cast<const Self&>(*this), ok, fail](const auto& result) {
            static_cast<const AccountCommand&>(self).Finish(result, ok, fail);
        });
    }

    // Writes nothing into the account.
    auto RequestAsync() const { return Self::Refusal() ? FinishedTask(Refused()) : Base::RequestAsync(); }

private:
    static auto Refused() {
        typename Self::Result result;
        static_cast<Response&>(result) = {ECode::Error, Self::Refusal()};
        return result;
    }

    template <class Result>
    void Finish(const Result& result, const std::function<void(const Result&)>& ok, const FailAction& fail) const {
        const Self& self = static_cast<const Self&>(*this);
        if (result.Code != ECode::Ok)
            return fail ? fail(result.Code, result.Msg) : void();
        if constexpr (requires { &Self::BeforeOk; })
            self.BeforeOk(result, Account::Current());
        if (ok)
            ok(result);
        if constexpr (requires { &Self::AfterOk; })
            self.AfterOk(result, Account::Current());
    }
};

} // namespace Vyperon
