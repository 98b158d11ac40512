/*
 * Keeps dates and spans as counts of ticks and converts them to and from calendar fields and text.
 * A date counts from the start of the year 1, and chrono does the calendar work after a shift to
 * 1970. Both Parse functions read through Scanner, which gathers errors until the end. The present
 * time and the local offset come from the system unless heldClock or fixedOffset, shared by the
 * whole process, replaces them.
 */
#include "engine/core/date_time.h"

#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

namespace Vyperon {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr std::int64_t kDay = 86400 * kSecond;
constexpr std::int64_t kDaysTo1970 = 719'162;
// The last tick of the year 9999, the upper bound for every date that FromTicks makes.
constexpr std::int64_t kLastTick = 3'652'059 * kDay - 1;
// Zero could not mark this, since it is a valid offset and a valid date.
constexpr std::int64_t kUnset = INT64_MIN;

std::atomic<std::int64_t> heldClock = kUnset;
std::atomic<std::int64_t> fixedOffset = kUnset;

chrono::year_month_day CalendarOf(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / kDay - kDaysTo1970));
}

TimeSpan LocalOffsetAt(DateTime utc) {
    // Read once into a local, so that the test and the result use the same value even if another
    // thread changes it.
    if (const std::int64_t ticks = fixedOffset; ticks != kUnset)
        return {ticks};
    const std::time_t seconds = (utc.Ticks() - kDaysTo1970 * kDay) / kSecond;
    std::tm local{};
    // Asks for the given moment, not for now, so daylight saving time applies as it did then.
    localtime_r(&seconds, &local);
    // Drops odd seconds, because the text form has room for hours and minutes alone: 1,172 s
    // becomes 1,140 s, or 19 minutes.
    return {local.tm_gmtoff / 60 * 60 * kSecond};
}

std::string FractionText(std::int64_t ticks) {
    std::string text = fmt::format(".{:07}", ticks % kSecond);
    // The point stops the search, so half a second goes from ".5000000" to ".5", and a whole
    // second leaves just ".", which becomes empty. Needs ticks that are not negative.
    text.erase(text.find_last_not_of('0') + 1);
    return text == "." ? "" : text;
}

// Takes a text apart from the front, and remembers whether anything was amiss.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(Trim(text)) {}

    bool Skip(char c) {
        const bool found = text_.starts_with(c);
        text_.remove_prefix(found);
        return found;
    }
    int Number(int min, int max) {
        const auto value = ParseNumber<int>(Digits());
        failed_ |= !value || *value < min || *value > max;
        // After a failure each number is its minimum, so callers can go on building dates from
        // valid values and ask Succeeded once at the end.
        return failed_ ? min : *value;
    }
    int NumberAfter(char separator, int min, int max) {
        failed_ |= !Skip(separator);
        return Number(min, max);
    }
    // ":minutes[:seconds[.fraction]]"
    TimeSpan TimeAfter(int hours) {
        std::int64_t ticks = (hours * 60LL + NumberAfter(':', 0, 59)) * 60 * kSecond;
        if (Skip(':'))
            ticks += Number(0, 59) * kSecond;
        if (Skip('.')) {
            std::string fraction(Digits());
            // Pads or cuts to seven digits: "5" becomes 5,000,000 ticks, and digits after the
            // seventh are dropped without rounding.
            fraction.resize(7, '0');
            ticks += *ParseNumber<int>(fraction);
        }
        return {ticks};
    }
    // Text left over is an error too.
    bool Succeeded() const { return !failed_ && text_.empty(); }

private:
    std::string_view Digits() {
        const std::string_view digits = text_.substr(0, text_.find_first_not_of("0123456789"));
        text_.remove_prefix(digits.size());
        return digits;
    }

    std::string_view text_;
    bool failed_ = false;
};

template <class T>
void ReadParsed(const JsonReader& reader, T& value, std::string_view problem) {
    // A JSON null gives the default value.
    const std::optional<T> parsed = reader.IsNull() ? T() : T::Parse(reader.Text());
    if (!parsed)
        reader.Fail(problem);
    value = *parsed;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Clamped while still a double, since rounding a value beyond 64 bits has no defined result.
    return {std::llround(std::clamp<double>(seconds * kSecond, -kLastTick, kLastTick))};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Skip('-');
    const int first = scanner.Number(0, kLastTick / kDay);
    // The first number is days if a point follows, and hours otherwise: "1.02:30" is one day and
    // 2.5 hours, while "26:30" is 26.5 hours, as hours without days may pass 23.
    const TimeSpan span = scanner.Skip('.') ? TimeSpan{first * kDay} + scanner.TimeAfter(scanner.Number(0, 23))
                                            : scanner.TimeAfter(first);
    return scanner.Succeeded() ? std::optional(negative ? -span : span) : std::nullopt;
}

std::string TimeSpan::ToString() const {
    if (Ticks < 0)
        return "-" + (-*this).ToString();
    return fmt::format("{}{:02}:{:02}:{:02}{}", Days() ? fmt::format("{}.", Days()) : "", Hours(), Minutes(), Seconds(),
                       FractionText(Ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Zone kind) {
    // Nothing is checked here: a day past the end of its month runs on into the next, so 30
    // February 2023 becomes 2 March. Parse checks the range beforehand.
    const chrono::sys_days date = chrono::year(year) / month / day;
    *this = FromTicks((date.time_since_epoch().count() + kDaysTo1970) * kDay +
                          ((hour * 60LL + minute) * 60 + second) * kSecond,
                      kind);
}

DateTime DateTime::FromTicks(std::int64_t ticks, Zone kind) {
    DateTime time;
    time.ticks_ = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    time.kind_ = kind;
    return time;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return FromTicks(kDaysTo1970 * kDay, Zone::Utc).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(1, 9999);
    const int month = scanner.NumberAfter('-', 1, 12);
    // Year and month are read in earlier statements because the limit for the day depends on them.
    DateTime time(year, month, scanner.NumberAfter('-', 1, DaysInMonth(year, month)));
    if (scanner.Skip('T') || scanner.Skip(' '))
        time = time + scanner.TimeAfter(scanner.Number(0, 23));
    if (scanner.Skip('Z')) {
        time = time.WithKind(Zone::Utc);
    } else if (const bool ahead = scanner.Skip('+'); ahead || scanner.Skip('-')) {
        const TimeSpan offset = scanner.TimeAfter(scanner.Number(0, 14));
        // A time ahead of UTC is later than UTC, so its offset is subtracted: 12:00+02:00 is 10:00
        // UTC, which then becomes local time.
        time = (time - (ahead ? offset : -offset)).ToLocalTime();
    }
    return scanner.Succeeded() ? std::optional(time) : std::nullopt;
}

DateTime DateTime::UtcNow() {
    if (const std::int64_t ticks = heldClock; ticks != kUnset)
        return FromTicks(ticks, Zone::Utc);
    return FromUnixSeconds(chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count());
}

void DateTime::SetClock(std::optional<DateTime> utc) {
    // Takes the ticks as they are without looking at the kind, so the caller must pass UTC.
    heldClock = utc ? utc->ticks_ : kUnset;
}

void DateTime::AdvanceHeldClock(TimeSpan span) {
    // Without a held clock there is nothing to move, and adding to the marker would turn it into a
    // bogus time.
    if (heldClock != kUnset)
        heldClock += span.Ticks;
}

void DateTime::SetLocalOffset(std::optional<TimeSpan> offset) {
    fixedOffset = offset ? offset->Ticks : kUnset;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(ticks_).day()));
}

int DateTime::DayOfWeek() const {
    // Day 0, 1 January of the year 1, is a Monday; adding 1 makes Sunday 0 and Saturday 6.
    return static_cast<int>((ticks_ / kDay + 1) % 7);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == Zone::Utc)
        return *this;
    // The offset depends on the UTC time that is being sought, so a first guess is refined once.
    // Where +1 hour changes to +2 at 01:00 UTC, local 01:30 is first taken for +2, giving 23:30;
    // the offset there is +1, which gives the right 00:30. A time not marked Utc counts as local
    // here, whereas ToLocalTime takes one not marked Local for UTC.
    return (*this - LocalOffsetAt(*this - LocalOffsetAt(*this))).WithKind(Zone::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return kind_ == Zone::Local ? *this : (*this + LocalOffsetAt(*this)).WithKind(Zone::Local);
}

std::string DateTime::ToString() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), TimeOfDay().ToString());
    if (kind_ == Zone::Utc)
        text += 'Z';
    if (kind_ == Zone::Local) {
        const TimeSpan offset = LocalOffsetAt(ToUniversalTime());
        // The sign comes from the ticks, since an offset of minus half an hour has zero hours and
        // would lose it.
        text += fmt::format("{}{:02}:{:02}", offset.Ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

void ReadJson(const JsonReader& reader, TimeSpan& value) {
    ReadParsed(reader, value, "expected a time span");
}

void WriteJson(JsonWriter writer, const TimeSpan& value) {
    writer.Text(value.ToString());
}

void ReadJson(const JsonReader& reader, DateTime& value) {
    ReadParsed(reader, value, "expected a date");
}

void WriteJson(JsonWriter writer, const DateTime& value) {
    writer.Text(value.ToString());
}

} // namespace Vyperon
