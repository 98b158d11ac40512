// Calendar times from year 1 to 9999 that remember their kind, spans between them, and the wall clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vyperon {

class JsonReader;
class JsonWriter;

// JSON: "[-][days.]hours:minutes:seconds[.fraction]".
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    static std::optional<TimeSpan> Parse(std::string_view text);

    int Days() const { return static_cast<int>(Ticks / kTicksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(Ticks / kTicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(Ticks / kTicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }
    double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    TimeSpan operator-() const { return {-Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// Comparing and subtracting look at the calendar reading only, not at the kind. Arithmetic stops at the range's ends.
// JSON: ISO 8601 with "Z" (UTC), an offset (local) or no zone (none).
class DateTime {
public:
    enum class Zone { None, Utc, Local };

    // The first moment of year 1.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Zone kind = Zone::None);
    static DateTime FromUnixSeconds(double seconds);
    // A date, optionally with "T" or a blank, a time and a zone. A time with an offset becomes local.
    static std::optional<DateTime> Parse(std::string_view text);

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    // Holds the wall clock at this time; nothing releases it. While it is held, the engine's frames advance it.
    static void SetClock(std::optional<DateTime> utc);
    static void AdvanceHeldClock(TimeSpan span);
    // Replaces the device's time zone by a fixed offset; nothing restores it.
    static void SetLocalOffset(std::optional<TimeSpan> offset);

    Zone Kind() const { return kind_; }
    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    // 0 is Sunday.
    int DayOfWeek() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks_ % (86400 * TimeSpan::kTicksPerSecond)}; }
    static int DaysInMonth(int year, int month);

    DateTime WithKind(Zone kind) const { return FromTicks(ticks_, kind); }
    // A time of no kind counts as local for the first and as UTC for the second.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks, kind_); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    static DateTime FromTicks(std::int64_t ticks, Zone kind);

    std::int64_t ticks_ = 0;
    Zone kind_ = Zone::None;
};

void ReadJson(const JsonReader& reader, TimeSpan& value);
void WriteJson(JsonWriter writer, const TimeSpan& value);
void ReadJson(const JsonReader& reader, DateTime& value);
void WriteJson(JsonWriter writer, const DateTime& value);

} // namespace Vyperon
