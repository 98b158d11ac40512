/*
 * Builds the reward, event, announcement, merchant and shop tables by handing KeyedTable a file
 * name, a row reader and a key function, then answers questions that depend on the clock. Activity
 * rewards go by the device's local date and hour, while announcements are compared in UTC. Absent
 * or inactive activity days turn into empty rows and -1, so the checks built on them come out
 * false instead of throwing.
 */
#include "foundation/tables/reward_tables.h"

#include "foundation/tables/row_reader.h"
#include "foundation/text/term_store.h"

namespace Vyperon {

namespace {

// The slash keeps dates apart: January 11 gives "1/11" and November 1 gives "11/1", where bare
// digits would both give "111".
std::string DayKey(int month, int day) {
    return fmt::format("{}/{}", month, day);
}

} // namespace

// Only a time marked as local is shifted; one already in UTC or without a zone passes through
// unchanged, and unreadable text stays nullopt for the caller to handle.
std::optional<DateTime> ParseTableDate(std::string_view text) {
    const auto time = DateTime::Parse(text);
    return time && time->Kind() == DateTime::Zone::Local ? time->ToUniversalTime() : time;
}

// The table keeps fileName as a view, so the characters behind it must outlive the table, as a
// string literal does.
RewardTable::RewardTable(std::string_view fileName)
    : KeyedTable({fileName, ReadRows<Row>, [](const Row& row) { return row.Day; }, "Can't found Day:{0}"}) {}

// The year is not part of the key, so two rows for the same month and day fail the load even if
// their years differ. Nulls leave number fields at 0.
ActivityRewardTable::ActivityRewardTable()
    : KeyedTable({"ActivityReward", ReadRows<Row, Nulls::Ignored>,
                  [](const Row& row) { return DayKey(row.Month, row.Day); }}) {}

ActivityRewardRow ActivityRewardTable::GetByMonthAndDay(int month, int day) const {
    const Row* row = Find(DayKey(month, day));
    return row && row->IsActive ? *row : Row{};
}

ActivityRewardRow ActivityRewardTable::GetToday() const {
    const DateTime now = DateTime::Now();
    return GetByMonthAndDay(now.Month(), now.Day());
}

// The -1 also covers an inactive row, because GetToday has already replaced it with an empty one.
int ActivityRewardTable::Today(int Row::*field) const {
    const Row today = GetToday();
    return today.IsActive ? today.*field : -1;
}

int ActivityRewardTable::BeginHour() const {
    return ParseNumber<int>(GetToday().BeginHour).value_or(-1);
}

int ActivityRewardTable::EndHour() const {
    return ParseNumber<int>(GetToday().EndHour).value_or(-1);
}

// Without an active row Year() is -1, which matches no current year.
bool ActivityRewardTable::IsInActivityDay() const {
    // Today's row has today's month and day by its key.
    return Year() == DateTime::Now().Year();
}

// Both hours are inclusive: with 18 and 20 the activity runs from 18:00 through 20:59. An
// unreadable end hour becomes -1 and keeps it closed.
bool ActivityRewardTable::IsInActivityTime() const {
    const int hour = DateTime::Now().Hour();
    return IsInActivityDay() && BeginHour() <= hour && hour <= EndHour();
}

AssetRewardTable::AssetRewardTable() : KeyedTable({"AssetReward", ReadRows<Row>, IdOf}) {}

EventTable::EventTable() : KeyedTable({"Event", ReadRows<Row>, IdOf}) {}

EventTaskTable::EventTaskTable() : KeyedTable({"EventTask", ReadRows<Row>, IdOf}) {}

// First means first in file order, since the filter keeps that order. The exception's message
// carries the event's ID, not a task's.
EventTaskRow EventTaskTable::GetByEventID(int eventID) const {
    const std::vector<Row> tasks = GetEventAllTask(eventID);
    if (tasks.empty())
        throw Missing(eventID);
    return tasks.front();
}

std::vector<EventTaskRow> EventTaskTable::GetEventAllTask(int eventID) const {
    return RowsWhere([eventID](const Row& row) { return row.EventID == eventID; });
}

DateTime AnnouncementRow::StartTimeC() const {
    return ParseTableDate(StartTime).value_or(DateTime());
}

DateTime AnnouncementRow::EndTimeC() const {
    return ParseTableDate(EndTime).value_or(DateTime());
}

AnnouncementTable::AnnouncementTable() : KeyedTable({"Announcement", ReadRows<Row>, IdOf}) {}

// A start that is not a date counts as long past, but such an end hides the announcement, as now
// is later than the earliest time.
std::vector<AnnouncementRow> AnnouncementTable::GetAvailableRows() const {
    const DateTime now = DateTime::UtcNow();
    return RowsWhere([now](const Row& row) { return row.StartTimeC() <= now && now <= row.EndTimeC(); });
}

MerchantScheduleTable::MerchantScheduleTable()
    : KeyedTable({"MerchantSchedule", ReadRows<Row>, [](const Row& row) { return row.WeekDay; }}) {}

MerchantCommodityTable::MerchantCommodityTable() : KeyedTable({"MerchantCommodity", ReadRows<Row>, IdOf}) {}

std::string ShopRow::Name() const {
    return TermStore::GetTranslation(NameTerm);
}

ShopTable::ShopTable() : KeyedTable({"Shop", ReadRows<Row, Nulls::Ignored>, IdOf}) {}

} // namespace Vyperon
