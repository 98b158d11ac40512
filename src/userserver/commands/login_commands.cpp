/*
 * Logs in with two calls: the first trades the device's identity for an access token, and the
 * second uses that token to fetch the account. In between, an Attempt puts the new token and
 * address into the globals that later commands read, and remembers the earlier ones. Success keeps
 * the new pair and replaces the account; failure in the blocking or callback form puts the earlier
 * pair back. Logins must run one after another, because they share these globals.
 */
#include "userserver/commands/login_commands.h"

namespace Vyperon {
namespace {

// A token goes into a header, where a line break would start another.
Response Checked(const Authentication::Result& result) {
    const std::string& token = result.AccessToken;
    // A reply that already failed keeps its own code: Ban with an empty token stays Ban, while Ok
    // with an empty token becomes Error.
    if (result.Code == ECode::Ok && (token.empty() || token.find_first_of("\r\n") != token.npos))
        return {ECode::Error, "The access token is not usable"};
    return result;
}

} // namespace

// Holds a new token and address for the second step, and brings the earlier ones back unless that succeeds.
class Authentication::Attempt {
public:
    Attempt(const Authentication& command, const std::string& token)
        : earlierToken_(std::exchange(SystemConfig::AccessToken, token)),
          earlierUrl_(std::exchange(Url, command.baseUrl_)) {
        login.Language = command.Language;
    }
    Attempt(const Attempt&) = delete;
    ~Attempt() { Abandon(); }

    void Keep() { isOpen_ = false; }
    void Succeed(const Login::Result& result, const OkAction<Login>& ok) {
        // Closed before `ok` runs, so an exception thrown there does not bring the earlier token
        // back.
        Keep();
        Account::mAccount = std::make_shared<Account>(result.Account);
        if (ok)
            ok(result);
    }
    void Fail(ECode code, const std::string& message, const FailAction& fail) {
        // Restores first, so `fail` sees the earlier token and may start a new login; the
        // destructor then finds the attempt closed and does not undo that.
        Abandon();
        if (fail)
            fail(code, message);
    }

    Login login;

private:
    void Abandon() {
        if (std::exchange(isOpen_, false)) {
            SystemConfig::AccessToken = earlierToken_;
            Url = earlierUrl_;
        }
    }

    std::string earlierToken_, earlierUrl_;
    bool isOpen_ = true;
};

void Authentication::Request(const OkAction<Login>& ok, const FailAction& fail) const {
    const Result first = Command::Request();
    // If the login below throws a TransportError, this object's destructor restores the token and
    // address on the way out.
    Attempt attempt(*this, first.AccessToken);
    if (const Response checked = Checked(first); checked.Code != ECode::Ok)
        return attempt.Fail(checked.Code, checked.Msg, fail);
    attempt.login.Request([&](const Login::Result& result) { attempt.Succeed(result, ok); },
                          [&](ECode code, const std::string& message) { attempt.Fail(code, message, fail); });
}

void Authentication::RequestCallback(OkAction<Login> ok, FailAction fail) const {
    Command::RequestCallback([self = *this, ok, fail](const Result& first) {
        // Shared by both callbacks, since the login ends after this function has returned; if
        // neither runs, dropping the last copy restores the earlier values.
        const auto attempt = std::make_shared<Attempt>(self, first.AccessToken);
        if (const Response checked = Checked(first); checked.Code != ECode::Ok)
            return attempt->Fail(checked.Code, checked.Msg, fail);
        attempt->login.RequestCallback([=](const Login::Result& result) { attempt->Succeed(result, ok); },
                                       [=](ECode code, const std::string& text) { attempt->Fail(code, text, fail); });
    });
}

std::future<Authentication::Login::Result> Authentication::RequestAsync() const {
    const Result first = Command::Request();
    if (const Response checked = Checked(first); checked.Code != ECode::Ok)
        return FinishedTask(Login::Result{checked});
    Attempt attempt(*this, first.AccessToken);
    // Without this the destructor would put the earlier token and address back on return. The
    // login carries its own copies, taken before its thread starts.
    attempt.Keep();
    return attempt.login.RequestAsync();
}

} // namespace Vyperon
