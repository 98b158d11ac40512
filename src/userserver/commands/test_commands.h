// Commands for the development panels, and three of the protocol that no view sends. None writes into the account.
#pragma once

#include "userserver/commands/command.h"

namespace Vyperon {

using Values::EEventTimeMode;

// Has no fields of its own to send. Like the next two commands it builds on Command directly and
// not on AccountCommand.
struct AddAllEquips : UserServerAPI_HTTP::Command<AddAllEquips> {
    struct Result : Response {
        EquipsByKey Equipment;
        VY_FIELDS_WITH_BASE(Response, Equipment)
    };
};

struct AddAllSkin : UserServerAPI_HTTP::Command<AddAllSkin> {
    struct Result : Response {
        // Qualified because the member takes the name of its own type.
        Vyperon::AccountSkin AccountSkin;
        VY_FIELDS_WITH_BASE(Response, AccountSkin)
    };
};

struct DeleteAccount : UserServerAPI_HTTP::Command<DeleteAccount> {
    using Result = Response;
};

struct QueryTable : AccountCommand<QueryTable> {
    using AccountCommand::AccountCommand;

    // The inherited constructors do not set these members; they start as 0 and empty until the
    // caller fills them in.
    int Version = 0;
    std::vector<std::string> Filenames;
    VY_FIELDS(Version, Filenames)

    struct Item {
        // Json is a string within the reply, so its content needs a parse of its own.
        std::string Filename, Json;
        VY_FIELDS(Filename, Json)
    };
    struct Result : Response {
        // The reply's own Version, separate from the one in the request.
        int Version = 0;
        std::vector<Item> Items;
        VY_FIELDS_WITH_BASE(Response, Version, Items)
    };
};

struct QueryEventV2 : AccountCommand<QueryEventV2> {
    EEventTimeMode eventTimeMode{};
    DateTime queryTime;
    VY_FIELDS(eventTimeMode, queryTime)

    struct EventInfo {
        std::string EventID, Subject, Content;
        // Three separate periods, for notice, event and reward, each with a start, an end and a
        // flag below. The flags are read from the reply; nothing here derives them from the times.
        DateTime NoticeTimeStart, NoticeTimeEnd, EventTimeStart, EventTimeEnd, RewardTimeStart, RewardTimeEnd;
        bool EventOnActive = false, NoticeOnActive = false, RewardOnActive = false;
        VY_FIELDS(EventID, Subject, Content, NoticeTimeStart, NoticeTimeEnd, EventTimeStart, EventTimeEnd,
                  RewardTimeStart, RewardTimeEnd, EventOnActive, NoticeOnActive, RewardOnActive)
    };
    struct Result : Response {
        std::vector<EventInfo> EventList;
        VY_FIELDS_WITH_BASE(Response, EventList)
    };
};

struct TutorialDone : AccountCommand<TutorialDone> {
    struct Result : Response {
        // The reply brings the full account info, which a caller has to read from the result
        // itself.
        AccountInfo Info;
        VY_FIELDS_WITH_BASE(Response, Info)
    };
};

} // namespace Vyperon
