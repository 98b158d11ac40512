// The tables of what is given and sold over time: rewards, events, announcements, the merchant and the diamond shop.
#pragma once

#include "engine/core/big_int.h"
#include "engine/core/date_time.h"
#include "foundation/tables/table.h"

namespace Vyperon {

// The reward of one day.
struct RewardRow {
    int Day = 0, Gold = 0;
    BigInt Diamond;
    std::string ItemID1, ItemID2, ItemID3;
    int ItemNum1 = 0, ItemNum2 = 0, ItemNum3 = 0, TreasureNum = 0;
    VY_FIELDS(Day, Gold, Diamond, ItemID1, ItemNum1, ItemID2, ItemNum2, ItemID3, ItemNum3, TreasureNum)
};

class RewardTable : public KeyedTable<RewardRow, int> {
public:
    enum class ERewardType { Gold, Diamond, Ruby, DiamondAndRuby, Item1, Item2, Item3, TreasureNum };

    bool HasByDay(int day) const { return HasByID(day); }
    Row GetByDay(int day) const { return GetByID(day); }

protected:
    explicit RewardTable(std::string_view fileName);
};

class DailyRewardTable final : public RewardTable {
public:
    DailyRewardTable() : RewardTable("DailyReward") {}
};

class NightRewardTable final : public RewardTable {
public:
    NightRewardTable() : RewardTable("NightReward") {}
};

struct ActivityRewardRow : RewardRow {
    int Year = 0, Month = 0;
    std::string BeginHour, EndHour;
    bool IsActive = false;
    VY_FIELDS_WITH_BASE(RewardRow, Year, Month, BeginHour, EndHour, IsActive)
};

// Rewards of calendar days, keyed by month and day. "Today" is the device's local date.
class ActivityRewardTable final : public KeyedTable<ActivityRewardRow, std::string> {
public:
    ActivityRewardTable();

    // An inactive row counts as absent, and an absent one reads as empty.
    bool HasByMonthAndDay(int month, int day) const { return GetByMonthAndDay(month, day).IsActive; }
    Row GetByMonthAndDay(int month, int day) const;
    Row GetToday() const;

    // Of today's row; -1 without one.
    int Year() const { return Today(&Row::Year); }
    int Month() const { return Today(&Row::Month); }
    int Day() const { return Today(&Row::Day); }
    int BeginHour() const;
    int EndHour() const;

    bool IsInActivityDay() const;
    bool IsInActivityTime() const;

private:
    int Today(int Row::*field) const;
};

struct AssetRewardRow {
    int ID = 0, Requirements = 0;
    BigInt GetDiamond;
    std::string GetItemID;
    int GetItemNum = 0;
    VY_FIELDS(ID, Requirements, GetDiamond, GetItemID, GetItemNum)
};

class AssetRewardTable final : public KeyedTable<AssetRewardRow, int> {
public:
    AssetRewardTable();
};

struct EventRow {
    enum class ETimeType { NewUser, Week, Festival };

    int ID = 0;
    ETimeType TimeType{};
    std::string Time1, Time2, Title, Context, Url;
    VY_FIELDS(ID, TimeType, Time1, Time2, Title, Context, Url)
};

class EventTable final : public KeyedTable<EventRow, int> {
public:
    using ETimeType = Row::ETimeType;
    EventTable();
};

struct EventTaskRow {
    enum class ETaskType { Kill, MVP };

    int ID = 0, EventID = 0;
    ETaskType TaskType{};
    BigInt TaskValue;
    std::string RewardItemID;
    int RewardItemNum = 0;
    std::string Icon;
    VY_FIELDS(ID, EventID, TaskType, TaskValue, RewardItemID, RewardItemNum, Icon)
};

class EventTaskTable final : public KeyedTable<EventTaskRow, int> {
public:
    using ETaskType = Row::ETaskType;

    EventTaskTable();
    // The event's first task. Throws when it has none.
    Row GetByEventID(int eventID) const;
    std::vector<Row> GetEventAllTask(int eventID) const;
};

struct AnnouncementRow {
    int ID = 0;
    std::string StartTime, EndTime, Title, Context, Url;
    VY_FIELDS(ID, StartTime, EndTime, Title, Context, Url)

    // In UTC; the earliest time when the text is not a date.
    DateTime StartTimeC() const;
    DateTime EndTimeC() const;
};

class AnnouncementTable final : public KeyedTable<AnnouncementRow, int> {
public:
    AnnouncementTable();
    std::vector<Row> GetAvailableRows() const;
};

struct MerchantScheduleRow {
    int WeekDay = 0;
    bool IsOpen = false;
    VY_FIELDS(WeekDay, IsOpen)
};

class MerchantScheduleTable final : public KeyedTable<MerchantScheduleRow, int> {
public:
    MerchantScheduleTable();
};

struct MerchantCommodityRow {
    int ID = 0, Type = 0;
    std::string ItemID;
    int Value = 0, Weight = 0;
    ECurrency Currency{};
    int Price = 0;
    VY_FIELDS(ID, Type, ItemID, Value, Weight, Currency, Price)
};

class MerchantCommodityTable final : public KeyedTable<MerchantCommodityRow, int> {
public:
    MerchantCommodityTable();
};

// One product of the diamond shop.
struct ShopRow {
    enum class EStatus { Hide, Show, ShowCantBuy };

    std::string ID, NameTerm, ProductID;
    int Price = 0;
    EStatus Status{};
    BigInt GetDiamond;
    std::string GetItemID1, GetItemID2, GetItemID3;
    int GetItemNum1 = 0, GetItemNum2 = 0, GetItemNum3 = 0;
    VY_FIELDS(ID, NameTerm, ProductID, Price, Status, GetDiamond, GetItemID1, GetItemNum1, GetItemID2, GetItemNum2,
              GetItemID3, GetItemNum3)

    std::string Name() const;
};

class ShopTable final : public KeyedTable<ShopRow, std::string> {
public:
    using EStatus = Row::EStatus;

    ShopTable();
    std::vector<std::string> GetAllProductID() const { return Column(GetAllRows(), &Row::ProductID); }
};

// A table's date as a UTC reading. One written without a zone is taken as it stands.
std::optional<DateTime> ParseTableDate(std::string_view text);

} // namespace Vyperon
