// Commands that read the player's resources, missions, social events, leaderboards and records.
#pragma once

#include "userserver/commands/command.h"

namespace Vyperon {

using Values::EPlayerListType;
using Values::ERankMode;
using Values::ETimeMode;

// Refreshes four parts of the account at once. It has no request fields, but is still sent as a
// POST, since kIsGet keeps its default.
struct QueryResource : AccountCommand<QueryResource> {
    struct Result : Response {
        AccountInfo Info;
        AccountPrestige Prestige;
        AccountItems Items;
        AccountSnake Snake;
        // Each part listed here overwrites its counterpart in the account, so all four are
        // required; otherwise a reply without Items would replace the player's items with an empty
        // set.
        VY_FIELDS_WITH_BASE(Response, Info, Prestige, Items, Snake)
        static std::vector<std::string_view> Required() { return {"Info", "Prestige", "Items", "Snake"}; }
    };
    // Runs after `ok`, which can therefore still compare old with new: with 100 diamonds in the
    // account and 150 in the result, it can show a gain of 50.
    void AfterOk(const Result& result, Account& account) const {
        account.Info = result.Info;
        account.Prestige = result.Prestige;
        account.Items = result.Items;
        account.Snake = result.Snake;
    }
};

struct QueryInteractionEvent : AccountCommand<QueryInteractionEvent> {
    struct Result : Response {
        std::vector<InteractionEvents> Events;
        VY_FIELDS_WITH_BASE(Response, Events)
    };
    // Replaces the list rather than adding to it, so asking twice does not double the events.
    // Events is not required, and an Ok reply without it empties the list.
    void BeforeOk(const Result& result, Account& account) const {
        account.InteractionEvent.InteractionEvents = result.Events;
    }
};

// Changes nothing in the account; the ranks reach the caller through `ok` alone.
struct QueryLeaderBoard : AccountCommand<QueryLeaderBoard> {
    ERankMode rankmode{};
    ETimeMode timeMode{};
    VY_FIELDS(rankmode, timeMode)

    struct Rank {
        std::string mEquipID;
        int mRank = 0;
        std::string mName;
        BigInt mScore;
        VY_FIELDS(mEquipID, mRank, mName, mScore)
    };
    struct Result : Response {
        Rank My;
        std::vector<Rank> PlayerDatas;
        VY_FIELDS_WITH_BASE(Response, My, PlayerDatas)
    };
};

struct QueryLeaderBoard_PlayerData : AccountCommand<QueryLeaderBoard_PlayerData> {
    std::string Name;
    VY_FIELDS(Name)

    struct Result : Response {
        // The type is qualified because the member has the same name, which hides the type inside
        // this struct.
        Vyperon::PlayerData PlayerData;
        VY_FIELDS_WITH_BASE(Response, PlayerData)
        static std::vector<std::string_view> Required() { return {"PlayerData"}; }
    };
};

// One reply carries friends, bounties and revenge entries together. Nothing is written into the
// account, so a caller that needs the lists later has to copy them in `ok`.
struct QueryPlayerData : AccountCommand<QueryPlayerData> {
    EPlayerListType listtype{};
    int nums = 0;
    VY_FIELDS(listtype, nums)

    struct FriendList {
        Vyperon::PlayerData PlayerData;
        VY_FIELDS(PlayerData)
    };
    // A bounty posted on the player.
    struct Reward {
        std::string name;
        bool IsFriend = false;
        int remaindiamond = 0, posteddiamond = 0;
        Vyperon::PlayerData PlayerData;
        VY_FIELDS(name, IsFriend, remaindiamond, posteddiamond, PlayerData)
    };
    struct WhoPostMeReward {
        // Read from the reply on its own; nothing here ties it to the size of PostReward, so do
        // not use one in place of the other.
        int WhoPostMeRewardTotal = 0;
        std::vector<Reward> PostReward;
        VY_FIELDS(WhoPostMeRewardTotal, PostReward)
    };
    // A bounty that the player collected.
    struct GetpostRewardRecord {
        Vyperon::DateTime DateTime;
        std::string Name;
        int Resource = 0;
        bool IsFriend = false;
        Vyperon::PlayerData PlayerData;
        VY_FIELDS(DateTime, Name, Resource, IsFriend, PlayerData)
    };
    // Someone who killed the player.
    struct RevengeList {
        DateTime datetime;
        bool Isfriend = false;
        int Resource = 0;
        Vyperon::PlayerData PlayerData;
        VY_FIELDS(datetime, Isfriend, Resource, PlayerData)
    };
    struct Result : Response {
        // Qualified with the outer struct, since the member takes over the name of its type.
        // RevengeList below needs the same.
        std::vector<QueryPlayerData::FriendList> FriendList;
        WhoPostMeReward WhoPostMeRewards;
        std::vector<GetpostRewardRecord> GetPostRewardRecord;
        std::vector<QueryPlayerData::RevengeList> RevengeList;
        VY_FIELDS_WITH_BASE(Response, FriendList, WhoPostMeRewards, GetPostRewardRecord, RevengeList)
    };
};

struct QueryMission : AccountCommand<QueryMission> {
    struct Result : Response {
        AccountMission accountMission;
        VY_FIELDS_WITH_BASE(Response, accountMission)
        static std::vector<std::string_view> Required() { return {"accountMission"}; }
    };
    // Stored before `ok`, so a view can redraw its missions from the account. The mission data is
    // required, because it replaces the old data whole.
    void BeforeOk(const Result& result, Account& account) const { account.DailyMission = result.accountMission; }
};

struct QueryWinRecords : AccountCommand<QueryWinRecords> {
    struct Result : Response {
        std::vector<WinRecord> WinRecords;
        VY_FIELDS_WITH_BASE(Response, WinRecords)
    };
};

// The pages that the player visited, sent when the game quits.
struct RecordStatisticsAccount : AccountCommand<RecordStatisticsAccount> {
    using AccountCommand::AccountCommand;

    struct UIFlowData {
        std::string UIName;
        float EngineTime = 0;
        VY_FIELDS(UIName, EngineTime)
    };
    struct Session {
        // Holds the moment when the session object was made until another time is assigned, not
        // the moment of sending.
        DateTime Logout = DateTime::UtcNow();
        std::vector<UIFlowData> UIFlows;
        VY_FIELDS(Logout, UIFlows)
        bool HasData() const { return !UIFlows.empty(); }
    };

    std::string DeviceModel;
    Session session;
    std::string Language;
    // Written out by hand because the field travels as "Session", a name that the nested type
    // already uses here; the member is therefore `session`.
    template <class Self, class Visit>
    static void ListFields(Visit&& visit) {
        visit("DeviceModel", &Self::DeviceModel);
        visit("Session", &Self::session);
        visit("Language", &Self::Language);
    }

    // Appends in the order of the calls and keeps repeated visits. A page without a name is
    // dropped, so HasData stays false after UIFlow("", 3) and turns true after UIFlow("Shop",
    // 12.5f).
    void UIFlow(const std::string& uiName, float engineTime) {
        if (!uiName.empty())
            session.UIFlows.push_back({uiName, engineTime});
    }

    struct Result : Response {
        int HttpCode = 0;
        VY_FIELDS_WITH_BASE(Response, HttpCode)
    };
};

} // namespace Vyperon
