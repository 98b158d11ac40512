// The commands that only the login sends.
#pragma once

#include "userserver/commands/command.h"

namespace Vyperon {

struct QueryStatus : AccountCommand<QueryStatus> {
    static constexpr bool kIsGet = true;
    using AccountCommand::AccountCommand;

    struct Result : Response {
        int Version = 0;
        bool IsMaintenance = false;
        VY_FIELDS_WITH_BASE(Response, Version, IsMaintenance)
    };
};

struct LoginResult : Response {
    // Granted with this login.
    int AddDiamond = 0;
    std::string ShopPackageID;
    Vyperon::Account Account;
    VY_FIELDS_WITH_BASE(Response, AddDiamond, ShopPackageID, Account)
    static std::vector<std::string_view> Required() { return {"Account"}; }
};

// Trades the device's identity for an access token, then logs in with it.
struct Authentication : UserServerAPI_HTTP::Command<Authentication> {
    // The second step, which yields the whole account.
    struct Login : AccountCommand<Login> {
        std::string Language;
        VY_FIELDS(Language)

        using Result = LoginResult;
    };

    struct Result : Response {
        std::string AccessToken;
        VY_FIELDS_WITH_BASE(Response, AccessToken)
    };

    // The user server that all later commands go to: that of the last authentication that succeeded.
    static inline std::string& Url = UserServerAPI_HTTP::UserServerBaseUrl;

    explicit Authentication(std::string baseUrl = {}) : Command(baseUrl), baseUrl_(std::move(baseUrl)) {}

    std::string DeviceID, LumoraOpenID, FBUserID;
    VY_FIELDS(DeviceID, LumoraOpenID, FBUserID)
    std::string Language;

    // Replaces the token, the address and the account, or on any failure none of them.
    void Request(const OkAction<Login>& ok, const FailAction& fail) const;
    void RequestCallback(OkAction<Login> ok, FailAction fail) const;
    // Waits for the first step. It does not replace the account.
    std::future<Login::Result> RequestAsync() const;

private:
    class Attempt;
    std::string baseUrl_;
};

} // namespace Vyperon
