// The user server's operations for the partner chat platform. They travel as plain JSON and touch no account.
#pragma once

#include "userserver/commands/command.h"

namespace Vyperon::UserServerAPI_ForLumora {

enum class EGMCode { OK = 1, Error = 1000, SystemError = 1001, Ban = 2001, InputError = 10001 };

// Builds on Command rather than AccountCommand, so Request hands back the result itself, and a
// transport error is thrown to the caller.
template <class Self>
struct PartnerCommand : UserServerAPI_HTTP::Command<Self> {
    // Hides the constant of Command, which reads it through `Self`; Prepare then passes an empty
    // key.
    static constexpr bool kIsEnciphered = false;
};

struct PartnerResult : Response {
    bool IsOk = false;
    VY_FIELDS_WITH_BASE(Response, IsOk)
};

// The type's name ends the request address, so renaming a command makes it call another operation.
struct LumoraAddItemFromLicenseServer : PartnerCommand<LumoraAddItemFromLicenseServer> {
    std::string OpenID;
    EItemCode ItemCode{};
    int ItemNum = 0;
    std::string UID;
    VY_FIELDS(OpenID, ItemCode, ItemNum, UID)

    using Result = PartnerResult;
};

struct LumoraAddRubyFromLicenseServer : PartnerCommand<LumoraAddRubyFromLicenseServer> {
    std::string OpenID;
    int Amount = 0;
    std::string UID;
    VY_FIELDS(OpenID, Amount, UID)

    using Result = PartnerResult;
};

struct LumoraBindingFromLicenseServer : PartnerCommand<LumoraBindingFromLicenseServer> {
    std::string OpenID, Name, DeviceID;
    VY_FIELDS(OpenID, Name, DeviceID)

    using Result = PartnerResult;
};

struct LumoraDailyRecordAllRubyFromCRON : PartnerCommand<LumoraDailyRecordAllRubyFromCRON> {
    // Prepare sends no JSON for a GET, so a field added here would not reach the server.
    static constexpr bool kIsGet = true;

    using Result = PartnerResult;
};

struct LumoraQueryPassbookFromLicenseServer : PartnerCommand<LumoraQueryPassbookFromLicenseServer> {
    std::string OpenID;
    VY_FIELDS(OpenID)

    struct PassbookItem {
        DateTime Time = DateTime::UtcNow();
        int AddRuby = 0;
        VY_FIELDS(Time, AddRuby)
    };
    // Its own code hides the family's, which then only reports an error text.
    struct Result : Response {
        // Starts at 0, which is none of the EGMCode values. When ReadReply reports an error, the
        // result is reset and this stays 0, while ECode::Error goes into the hidden Response::Code
        // and the text into Msg.
        EGMCode Code{};
        std::string OpenID;
        std::vector<PassbookItem> Items;
        // Lists Msg by hand instead of including the base's fields, because those would bring in
        // the hidden Code under the same name.
        VY_FIELDS(Code, Msg, OpenID, Items)
    };
};

struct LumoraQueryRubyFromLicenseServer : PartnerCommand<LumoraQueryRubyFromLicenseServer> {
    std::string OpenID;
    VY_FIELDS(OpenID)

    struct Result : PartnerResult {
        int Ruby = 0;
        VY_FIELDS_WITH_BASE(PartnerResult, Ruby)
    };
};

} // namespace Vyperon::UserServerAPI_ForLumora
