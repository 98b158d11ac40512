// Commands that bind the account to Facebook or to the partner chat app, and that convert the partner's rubies.
// A binding reaches the account only through the next login.
#pragma once

#include "userserver/commands/command.h"

namespace Vyperon {

using Values::ERuby;

struct ClientBindingFB : AccountCommand<ClientBindingFB> {
    std::string DeviceID;
    AccessToken FBToken;
    VY_FIELDS(DeviceID, FBToken)

    struct Result : Response {
        std::string FBUserID;
        VY_FIELDS_WITH_BASE(Response, FBUserID)
    };
};

struct ClientUnbindFB : AccountCommand<ClientUnbindFB> {
    std::string DeviceID, FBUserID;
    VY_FIELDS(DeviceID, FBUserID)

    using Result = Response;
};

struct ClientBindingLumora : AccountCommand<ClientBindingLumora> {
    // The key that the link into the partner app carried: the player's name.
    std::string DeviceID;
    VY_FIELDS(DeviceID)

    struct Result : Response {
        bool IsOK = false;
        std::string OpenID;
        VY_FIELDS_WITH_BASE(Response, IsOK, OpenID)
    };
};

struct ClientUnbindLumora : AccountCommand<ClientUnbindLumora> {
    std::string DeviceID, OpenID;
    VY_FIELDS(DeviceID, OpenID)

    struct Result : Response {
        bool IsOK = false;
        VY_FIELDS_WITH_BASE(Response, IsOK)
    };
};

struct LumoraRubyToDiamond : AccountCommand<LumoraRubyToDiamond> {
    ERuby Ruby = ERuby::Ruby10;
    VY_FIELDS(Ruby)

    struct Result : Response {
        AccountInfo Info;
        VY_FIELDS_WITH_BASE(Response, Info)
        static std::vector<std::string_view> Required() { return {"Info"}; }
    };
    void AfterOk(const Result& result, Account& account) const { account.Info = result.Info; }
};

} // namespace Vyperon
