// The signed-in player's account, as the user server sends it. Member names are the JSON keys, misspellings included.
#pragma once

#include "engine/core/big_int.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "foundation/tables/item_tables.h"
#include "foundation/values.h"

#include <memory>
#include <set>

namespace Vyperon {

using Values::EAchievement;
using Values::EDailyMissionType;
using Values::EEventStatus;
using EEquipType = EquipTable::EEquipType;

// An identifier cannot begin with a digit, hence the underscore. The digit equals the enumerator's
// value, 0 to 7, so inserting a title in the middle would break that match.
enum class ETitle { _0Nothing, _1Bronze, _2Silver, _3Gold, _4Platinum, _5Diamond, _6Master, _7Legend };
enum class ESex { Male, Female };
// Counting starts at 1, so the value-initialised Type of a fresh Buff is 0 and equals neither
// enumerator.
enum class EBuffType { OnLogin = 1, OnGamePlay };
// The values follow from the order, Gold being 0 and TreasureNum 7, so a new kind belongs at the
// end if the existing numbers are to stay.
enum class ERewardType { Gold, Diamond, Ruby, DiamondAndRuby, Item1, Item2, Item3, TreasureNum };
// The user server's room kinds; the game server has a list of its own.
VY_ENUM(ERoomType, int, Standard, Practice, Lumora, Game1, Game2);
enum class ERebirth { Free, Ticket, Resource };
enum class EItemCode { ReviveTicket };

using Counts = OrderedMap<std::string, int>;

// LumoraRubyToDiamond overwrites this whole record with the one in its reply, so a value that was
// changed only on the client is lost at that point.
struct AccountInfo {
    std::string Name;
    int ChangeNameTicket = 0;
    std::string FrameIcon, Icon;
    int Ruby = 0;
    // HasAssetReward compares this balance with a table row's requirement. It is a BigInt, unlike
    // the other currencies here, so do not narrow it to int on the way.
    BigInt Diamond_BigInt;
    int Gold = 0, Ticket = 0;
    bool IsTutorialDone = false;
    ETitle Title{};
    int Lv = 1, Exp = 0;
    bool IsBan = false;
    ESex Sex{};
    std::string Country;
    int TreasurePoint = 0;
    // A new member has to be named in this list too, since the list is what ties members to JSON
    // keys. The same holds for the other records.
    VY_FIELDS(Name, ChangeNameTicket, FrameIcon, Icon, Ruby, Diamond_BigInt, Gold, Ticket, IsTutorialDone, Title, Lv,
              Exp, IsBan, Sex, Country, TreasurePoint)
};

// One owned piece of equipment.
struct Equips {
    // The type id of the hero that wears it; empty when nobody does.
    std::string EquipOnSnake;
    int HP = 0;
    // Names the row in the equipment table, so two pieces of the same kind can share it. What
    // tells pieces apart is their key in AccountItems::Equipment.
    std::string ID;
    // The slot rules do not read this member. They take the type from the table row that ID names.
    EEquipType Type{};
    // Copied into EquipDetail::eRarity, by which the lists of unworn pieces and of other heroes'
    // pieces are sorted.
    ERarity Rarity{};
    int Attack = 0, Defense = 0;
    // SnakeData has similar figures under slightly different names and types: InitialLength is a
    // double here, while Initiallength is an int there. Code that combines the two must convert.
    double LengthRank = 0, SpeedRank = 0, AgilityRank = 0, AppetiteRank = 0, InitialLength = 0, MaxLength = 0;
    double BaseSpeed = 0, MaxSpeed = 0, Acceleration = 0, Steering = 0, AbsorbRange = 0, GrowthRatio = 0;
    double CooldownReduction = 0;
    std::string Skill;
    VY_FIELDS(EquipOnSnake, HP, ID, Type, Rarity, Attack, Defense, LengthRank, SpeedRank, AgilityRank, AppetiteRank,
              InitialLength, MaxLength, BaseSpeed, MaxSpeed, Acceleration, Steering, AbsorbRange, GrowthRatio,
              CooldownReduction, Skill)
};

struct Buff {
    std::string ID, Name;
    EBuffType Type{};
    bool ShowOnStatus = false;
    int Effect = 0;
    DateTime NextCanGetTime, EndTime;
    VY_FIELDS(ID, Name, Type, ShowOnStatus, Effect, NextCanGetTime, EndTime)
};

using EquipsByKey = OrderedMap<std::string, Equips>;
using BuffsByID = OrderedMap<std::string, Buff>;

struct AccountItems {
    // An item can stay listed with a count of 0. HasByID then still says yes, while IsHaveByID,
    // which wants more than 0, says no.
    Counts IDNums;
    // Keyed by the single piece, not by Equips::ID, so a table id is no use for a lookup here.
    EquipsByKey Equipment;
    // Within this struct the name Buff now means the member, which is why the map type gets its
    // alias outside, where Buff is still the record.
    BuffsByID Buff;
    std::string UseItemID;
    VY_FIELDS(IDNums, Equipment, Buff, UseItemID)
};

// One owned hero.
struct SnakeData {
    // GetHeroByTypeId searches on TypeID and stops at the first match, so a second entry with the
    // same id would not be found.
    std::string TypeID, DefaultSkinID;
    OrderedMap<std::string, std::string> EquipID;
    // A default record has level 0, whereas GetHeroLvByTypeId answers 1 for a hero that is not
    // owned. The two defaults are not interchangeable.
    int Lv = 0, Exp = 0, NextLevelExp = 0;
    OrderedMap<std::string, std::string> Skill;
    int HP = 0, LengthRank = 0, SpeedRank = 0, AgilityRank = 0, AppetiteRank = 0, Initiallength = 0, Maxlength = 0;
    double Basespeed = 0, Maxspeed = 0, Acceleration = 0, Steer = 0, AbsorbRange = 0, GrowthRatio = 0;
    VY_FIELDS(TypeID, DefaultSkinID, EquipID, Lv, Exp, NextLevelExp, Skill, HP, LengthRank, SpeedRank, AgilityRank,
              AppetiteRank, Initiallength, Maxlength, Basespeed, Maxspeed, Acceleration, Steer, AbsorbRange,
              GrowthRatio)
};

struct AccountSkin {
    // The skin worn in matches.
    std::string EquipID;
    // The type is written with its namespace because the member takes the same name and would
    // otherwise change what SnakeData means inside the struct. Pointers from GetHeroByTypeId point
    // into this vector and end with any reallocation.
    std::vector<Vyperon::SnakeData> SnakeData;
    // HasSkin searches IDs and IsAlreadyEquiped searches AlreadyEquipedIDs. Both are linear
    // searches, and neither list is checked against the other.
    std::vector<std::string> IDs, AlreadyEquipedIDs;
    // Keyed by skin id, the same ids as in IDs. HasTransformableFragment relies on that to match
    // fragments with owned skins.
    Counts Fragments;
    VY_FIELDS(EquipID, SnakeData, IDs, AlreadyEquipedIDs, Fragments)
};

struct AccountSnake {
    AccountSkin Skin;
    // By hero type id.
    Counts SkinPlayNums, SkinKillNums;
    Counts AlmightyFragments;
    VY_FIELDS(Skin, SkinPlayNums, SkinKillNums, AlmightyFragments)
};

// The claim times are not all read on one clock. The daily one is compared as it stands with a
// UTC+8 reading, while the night, activity and New Year ones are first converted to local time.
struct AccountLogin {
    DateTime LoginTime, CreatedTime;
    std::vector<ERewardType> MonthRewards;
    int MonthRewardDay = 0;
    DateTime ClaimDailyRewardTime, ClaimNightRewardTime;
    // Both hours belong to the window.
    int NightStartHour = 20, NightEndHour = 22;
    // Once the local clock reaches AssetRewardIDResetTime, HasAssetReward ignores
    // ClaimAssetRewardID and offers step 1 again.
    DateTime ClaimActivityRewardTime, ClaimActivityPropRewardTime, AssetRewardIDResetTime;
    // The last asset step claimed, so the next on offer is one higher: 0 leads to step 1, and 3
    // leads to step 4.
    int ClaimAssetRewardID = 0;
    DateTime ClaimNewYearRewardTime;
    VY_FIELDS(LoginTime, CreatedTime, MonthRewards, MonthRewardDay, ClaimDailyRewardTime, ClaimNightRewardTime,
              NightStartHour, NightEndHour, ClaimActivityRewardTime, ClaimActivityPropRewardTime,
              AssetRewardIDResetTime, ClaimAssetRewardID, ClaimNewYearRewardTime)
};

struct WinRecord {
    // The clock is read for each record constructed, so two default records can differ. Set the
    // time explicitly where it must match a known match result.
    DateTime ResultTime = DateTime::UtcNow();
    ERoomType RoomType{};
    std::string SkinID;
    int Rank = 0, FinalResource = 0;
    VY_FIELDS(ResultTime, RoomType, SkinID, Rank, FinalResource)
};

struct AccountBattle {
    std::vector<WinRecord> WinsRecord;
    VY_FIELDS(WinsRecord)
};

struct AccountEvent {
    struct Event {
        int ID = 0, SumKill = 0, SumMVP = 0;
        VY_FIELDS(ID, SumKill, SumMVP)
    };

    // A set keeps each task id once and in ascending order, so adding an id twice changes nothing.
    std::set<int> ClaimedTask;
    std::vector<Event> Now;
    VY_FIELDS(ClaimedTask, Now)
};

// What anyone may see of a player.
struct PlayerData {
    std::string Avatar, Name;
    BigInt Diamond_BigInt;
    int Ruby = 0, Prestige = 0, FollowNums = 0, FollowerNums = 0, DownlineNums = 0, WantedNums = 0;
    OrderedMap<EAchievement, int> AchievementList;
    Counts HeroList;
    VY_FIELDS(Avatar, Name, Diamond_BigInt, Ruby, Prestige, FollowNums, FollowerNums, DownlineNums, WantedNums,
              AchievementList, HeroList)
};

// One social event.
struct InteractionEvents {
    std::string Avatar, Name;
    int Thumbs = 0;
    // Qualified because the member has the name of its type, as has PlayerData below. Inside this
    // struct the plain names refer to the members.
    Vyperon::DateTime DateTime;
    EEventStatus Event{};
    bool IsFriend = false;
    Vyperon::PlayerData PlayerData;
    VY_FIELDS(Avatar, Name, Thumbs, DateTime, Event, IsFriend, PlayerData)
};

struct AccountInteractionEvent {
    std::vector<Vyperon::InteractionEvents> InteractionEvents;
    VY_FIELDS(InteractionEvents)
};

struct TotalRank {
    BigInt Diamond_BigInt;
    int Ruby = 0, EventScore = 0, SumKillNums = 0, SurvivalTime = 0;
    VY_FIELDS(Diamond_BigInt, Ruby, EventScore, SumKillNums, SurvivalTime)
};

// Its own VY_FIELDS hides the one inherited from TotalRank, so the list repeats the base's
// members. A field added to TotalRank must therefore be added to the monthly, weekly and daily
// lists as well.
struct MonthlyRank : TotalRank {
    DateTime MonthlyResetTime;
    VY_FIELDS(MonthlyResetTime, Diamond_BigInt, Ruby, EventScore, SumKillNums, SurvivalTime)
};

struct WeeklyRank : TotalRank {
    DateTime WeeklyResetTime;
    VY_FIELDS(WeeklyResetTime, Diamond_BigInt, Ruby, EventScore, SumKillNums, SurvivalTime)
};

struct DailyRank : TotalRank {
    DateTime DailyResetTime;
    VY_FIELDS(DailyResetTime, Diamond_BigInt, Ruby, EventScore, SumKillNums, SurvivalTime)
};

struct AccountLeaderBoard {
    // Needs the namespace since member and type share a name. MonthlyRanks and WeeklyRanks differ
    // from their types by the final letter and do without it.
    Vyperon::TotalRank TotalRank;
    MonthlyRank MonthlyRanks;
    WeeklyRank WeeklyRanks;
    Vyperon::DailyRank DailyRank;
    VY_FIELDS(TotalRank, MonthlyRanks, WeeklyRanks, DailyRank)
};

struct Mail {
    std::string Sender, Gist, Text;
    // Diamond is a plain int here, though the account's balance is a BigInt. Widen it before
    // adding the two.
    int Gold = 0, Diamond = 0, Ticket = 0;
    DateTime SendTime;
    Counts Items, Fragments;
    VY_FIELDS(Sender, Gist, Text, Gold, Diamond, Ticket, SendTime, Items, Fragments)
};

struct AccountMail {
    std::vector<Mail> NewList, ClaimedList;
    VY_FIELDS(NewList, ClaimedList)
};

// A daily mission with three reward steps.
struct Mission {
    EDailyMissionType DailyMissiontype{};
    // GetNowStep and GetRewardByIndex work from the first two flags: with neither set the step is
    // 1, with IsLv1Received it is 2, and with IsLv2Received it is 3. IsLv3Received ends the
    // mission but leaves the step at 3.
    bool IsLv1Received = false, IsLv2Received = false, IsLv3Received = false;
    // GetRewardByIndex chooses among Lv1reward, Lv2reward and Lv3reward, and does not look at
    // reward.
    int nowvalue = 0, targetvalue = 0, Lv1reward = 0, Lv2reward = 0, Lv3reward = 0, reward = 0;
    bool IsReceived = false;
    VY_FIELDS(DailyMissiontype, IsLv1Received, IsLv2Received, IsLv3Received, nowvalue, targetvalue, Lv1reward,
              Lv2reward, Lv3reward, reward, IsReceived)
};

struct AccountMission {
    DateTime targettime;
    int totalvalue = 0, DailyMissionBouns = 0;
    bool IsDailyMissionBounsReceived = false;
    // Missions are addressed by their position here, so reordering the list changes what a stored
    // index refers to.
    std::vector<Mission> DailyMissionList;
    VY_FIELDS(targettime, totalvalue, DailyMissionBouns, IsDailyMissionBounsReceived, DailyMissionList)
};

struct AccountOnSale {
    int InitTime = 0;
    OrderedMap<int, int> MerchantCommodityIDNums;
    VY_FIELDS(InitTime, MerchantCommodityIDNums)
};

struct Follow {
    int FollowNums = 0;
    VY_FIELDS(FollowNums)
};

struct Follower {
    int FollowerNums = 0;
    VY_FIELDS(FollowerNums)
};

// The level in one room mode.
struct GameLv {
    // A mode with no data yet starts at level 1 with 0 of 100 experience, so a progress ratio of
    // Exp to NextExp has no zero divisor by default.
    int Lv = 1, Exp = 0, NextExp = 100;
    VY_FIELDS(Lv, Exp, NextExp)
};

struct AccountPrestige {
    int Prestige = 0;
    Vyperon::Follow Follow;
    Vyperon::Follower Follower;
    GameLv StandardLv, LumoraLv;
    VY_FIELDS(Prestige, Follow, Follower, StandardLv, LumoraLv)
};

struct AccountShop {
    int RefreshNeedDiamond = 0, SnakeRefreshTimes = 0;
    DateTime SaleSnakeTime;
    std::vector<std::string> SaleSnake;
    int RefreshPropsNeedDiamond = 0, PropsRefreshTimes = 0;
    DateTime SalePropsTime;
    // Whether each offered item has been bought.
    OrderedMap<std::string, bool> SaleProps;
    VY_FIELDS(RefreshNeedDiamond, SnakeRefreshTimes, SaleSnakeTime, SaleSnake, RefreshPropsNeedDiamond,
              PropsRefreshTimes, SalePropsTime, SaleProps)
};

struct AccountStatistics {
    struct AccountLifetime {
        int MaxSnakeLength = 0, MaxSurvivalTimeInSecond = 0, SumMVP = 0, SumKillLength = 0, SumPlayNum = 0;
        int SumKillNum = 0;
        VY_FIELDS(MaxSnakeLength, MaxSurvivalTimeInSecond, SumMVP, SumKillLength, SumPlayNum, SumKillNum)
    };
    // Serves for the day too, through the alias below, so a field added here appears in both
    // periods.
    struct AccountWeek {
        int MaxSnakeLength = 0;
        VY_FIELDS(MaxSnakeLength)
    };
    using AccountDaily = AccountWeek;

    // An empty optional can tell a period without figures from one whose figures are all 0. Test
    // each before reading it.
    std::optional<AccountLifetime> Lifetime;
    std::optional<AccountWeek> Week;
    std::optional<AccountDaily> Daily;
    VY_FIELDS(Lifetime, Week, Daily)
};

// The binding to the partner chat app.
struct AccountLumora {
    std::string OpenID;
    VY_FIELDS(OpenID)
};

// The binding to a Facebook account.
struct AccessToken {
    std::string UserId;
    VY_FIELDS(UserId)
};

// Progress toward unlocking a skin.
struct UnlockMission {
    enum class EUnlockType { Unknown, Root, UnlockByPlayNumber, UnlockByKillNumber };

    std::string SkinID;
    EUnlockType UnlockType{};
    int NowValue = 0, TargetValue = 0;
    VY_FIELDS(SkinID, UnlockType, NowValue, TargetValue)
};

// Gathers the records into one value that is read and written as a whole. The rules in
// account_rules.h take the single parts, so they also work on a record that is not in the current
// account.
struct Account {
    // The client's account, for the main thread: null until the login, replaced by each one, patched by commands.
    static std::shared_ptr<Account> mAccount;
    // The same, but throws before the login.
    static Account& Current();

    AccountBattle Battle;
    AccountEvent Event;
    AccountInfo Info;
    AccountInteractionEvent InteractionEvent;
    AccountItems Items;
    AccountLeaderBoard LeaderBoard;
    AccountLogin Login;
    // Inside Account the name Mail means this member. The single letter, also called Mail, has to
    // be written Vyperon::Mail here.
    AccountMail Mail;
    AccountMission DailyMission;
    AccountOnSale OnSale;
    AccountPrestige Prestige;
    AccountShop Shop;
    AccountSnake Snake;
    AccountStatistics Statistics;
    AccountLumora Lumora;
    // Holds just the id of the bound user. The string SystemConfig::AccessToken has a similar name
    // but is a separate value.
    AccessToken FaceBook;
    std::string DeviceID;
    int Version = 0;
    VY_FIELDS(Battle, Event, Info, InteractionEvent, Items, LeaderBoard, Login, Mail, DailyMission, OnSale, Prestige,
              Shop, Snake, Statistics, Lumora, FaceBook, DeviceID, Version)
};

} // namespace Vyperon
