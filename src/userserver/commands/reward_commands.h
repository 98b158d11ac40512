// Commands that claim rewards, and those that act on other players.
#pragma once

#include "userserver/commands/command.h"

namespace Vyperon {

using Values::EEventType;
using Values::EPostRewardLevel;

// A big integer that travels as a bare JSON number.
struct BareBigInt : BigInt {
    // Not explicit, so a plain BigInt converts by itself; without an argument it serves as the
    // default constructor.
    BareBigInt(BigInt value = {}) : BigInt(std::move(value)) {}
};
// Has to be declared beside the type: as the exact match it is preferred to an overload for the
// base BigInt, which would otherwise be chosen without any warning.
void WriteJson(JsonWriter writer, const BareBigInt& value);

// The two claims of a day's reward store their time before `ok` and the currencies after it.
struct ClaimDailyReward : AccountCommand<ClaimDailyReward> {
    struct Result : Response {
        ERewardType RewardType{};
        int MonthRewardDay = 0;
        DateTime ClaimDailyRewardTime;
        AccountInfo Info;
        AccountItems Items;
        VY_FIELDS_WITH_BASE(Response, RewardType, MonthRewardDay, ClaimDailyRewardTime, Info, Items)
        static std::vector<std::string_view> Required() { return {"Info", "Items"}; }
    };
    // Stores the day and time of the claim, so that a view refreshed in `ok` already shows the
    // reward as taken.
    void BeforeOk(const Result& result, Account& account) const;
    // Info and Items wait until `ok` has returned, which lets it work out what was gained from the
    // difference.
    void AfterOk(const Result& result, Account& account) const;
};

struct ClaimNightReward : AccountCommand<ClaimNightReward> {
    struct Result : Response {
        ERewardType RewardType{};
        int RewardDay = 0;
        DateTime ClaimNightRewardTime;
        AccountInfo Info;
        AccountItems Items;
        // Info is required because AfterOk stores it whole. Items is not stored by this command,
        // so a reply may leave it out.
        VY_FIELDS_WITH_BASE(Response, RewardType, RewardDay, ClaimNightRewardTime, Info, Items)
        static std::vector<std::string_view> Required() { return {"Info"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
    void AfterOk(const Result& result, Account& account) const { account.Info = result.Info; }
};

struct ClaimBuffReward : AccountCommand<ClaimBuffReward> {
    std::string BuffID;
    VY_FIELDS(BuffID)

    struct Result : Response {
        // Diamonds gained.
        BigInt Diamond;
        // Every buff after the claim, not just the claimed one. It is required, since a reply
        // without it would otherwise clear the account's buffs.
        BuffsByID Buff;
        VY_FIELDS_WITH_BASE(Response, Diamond, Buff)
        static std::vector<std::string_view> Required() { return {"Buff"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

struct ClaimActivityReward : AccountCommand<ClaimActivityReward> {
    struct Result : Response {
        DateTime ClaimActivityRewardTime;
        // Diamonds gained.
        BigInt Diamond;
        VY_FIELDS_WITH_BASE(Response, ClaimActivityRewardTime, Diamond)
    };
    void BeforeOk(const Result& result, Account& account) const;
};

// The reply lists gains per item id, and items that it does not mention keep their counts.
// Handling one reply twice would add the gains twice.
struct ClaimActivityPropReward : AccountCommand<ClaimActivityPropReward> {
    struct Result : Response {
        DateTime ClaimActivityPropRewardTime;
        // Items gained.
        Counts IDNums;
        VY_FIELDS_WITH_BASE(Response, ClaimActivityPropRewardTime, IDNums)
    };
    void BeforeOk(const Result& result, Account& account) const;
};

struct ClaimNewYearReward : AccountCommand<ClaimNewYearReward> {
    std::string TimeZoneID;
    VY_FIELDS(TimeZoneID)

    struct Result : Response {
        AccountLogin Login;
        AccountInfo Info;
        VY_FIELDS_WITH_BASE(Response, Login, Info)
        static std::vector<std::string_view> Required() { return {"Login", "Info"}; }
    };
    // Replaces Login and Info whole, and after `ok`; code in `ok` that needs the new values must
    // take them from the result.
    void AfterOk(const Result& result, Account& account) const;
};

struct GetDailyMissionReward : AccountCommand<GetDailyMissionReward> {
    int MissionIndex = 0;
    VY_FIELDS(MissionIndex)

    struct Result : Response {
        // The balance after the reward, not the reward itself. It is required, because a missing
        // value would otherwise overwrite the player's diamonds.
        BareBigInt Diamond_BigInt;
        AccountMission Mission;
        // This and Reward are not written into the account; they are there for `ok` to show.
        bool AllReceive = false;
        int Reward = 0;
        VY_FIELDS_WITH_BASE(Response, Diamond_BigInt, Mission, AllReceive, Reward)
        static std::vector<std::string_view> Required() { return {"Diamond_BigInt", "Mission"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

// Redeems a promotion code for a skin.
struct TGSReward : AccountCommand<TGSReward> {
    std::string GameSN;
    VY_FIELDS(GameSN)

    struct Result : Response {
        Vyperon::SnakeData SnakeData;
        std::string ID;
        VY_FIELDS_WITH_BASE(Response, SnakeData, ID)
        static std::vector<std::string_view> Required() { return {"SnakeData", "ID"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

// Asks for the entry fee back after a match has stalled.
struct GetCompensate : AccountCommand<GetCompensate> {
    // The fee is named by room type and price. The result is a bare Response, so success says
    // nothing about the new balance and the account stays as it was; a caller that shows the
    // balance has to query it again.
    ERoomType RoomType{};
    int Price = 0;
    VY_FIELDS(RoomType, Price)

    using Result = Response;
};

// Posts a bounty on a player.
struct PostReward : AccountCommand<PostReward> {
    // The diamonds of each level, from God to Wolf.
    static constexpr std::array<int, 5> kPrices{1'000'000, 100'000, 10'000, 1'000, 100};
    // Nothing for a level that has no price.
    static std::optional<int> PriceOf(EPostRewardLevel level) {
        // The level's number is the index into kPrices, so the order of both must agree. A
        // negative number turns into a huge one here, and the single comparison below rejects it
        // too: level 1 gives 100,000, level 4 gives 100, and 5 or -1 gives nothing.
        const auto index = static_cast<std::size_t>(level);
        return index < kPrices.size() ? std::optional(kPrices[index]) : std::nullopt;
    }

    std::string Name;
    EPostRewardLevel Level{};
    bool UseTicket = false;
    VY_FIELDS(Name, Level, UseTicket)

    struct Result : Response {
        BareBigInt Diamond_BigInt;
        VY_FIELDS_WITH_BASE(Response, Diamond_BigInt)
        static std::vector<std::string_view> Required() { return {"Diamond_BigInt"}; }
    };
    // Takes the balance from the reply instead of subtracting PriceOf(Level), so the account
    // follows what the server really charged, with or without a ticket.
    void BeforeOk(const Result& result, Account& account) const { account.Info.Diamond_BigInt = result.Diamond_BigInt; }
};

struct OperateInteraction : AccountCommand<OperateInteraction> {
    std::string Name;
    // Named like its type, which is therefore written with its namespace; the unqualified name
    // would mean the member from here on.
    Values::EEventType EEventType{};
    VY_FIELDS(Name, EEventType)

    struct Result : Response {
        Vyperon::Follow Follow;
        VY_FIELDS_WITH_BASE(Response, Follow)
        static std::vector<std::string_view> Required() { return {"Follow"}; }
    };
    // The reply brings the complete Follow data, so it is replaced and not merged. That is why
    // Required names it: a default one would wipe the player's relations.
    void BeforeOk(const Result& result, Account& account) const { account.Prestige.Follow = result.Follow; }
};

} // namespace Vyperon
