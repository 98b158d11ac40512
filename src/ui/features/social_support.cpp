/*
 * Turns a time span into a count with a localized unit, trying the coarsest unit first, and logs
 * failed requests in one common format.
 */
#include "ui/features/social_support.h"

#include "engine/core/log.h"
#include "foundation/text/term_store.h"

#include <fmt/format.h>

namespace Vyperon {

namespace {

constexpr int kDaysOfAMonth = 30;
constexpr int kMostMonthsCounted = 3;
constexpr int kFewestHoursCounted = 2;

} // namespace

std::string TimeAgo(TimeSpan span) {
    using LocalizationLgg::GetText;
    if (span.Ticks < 0)
        span = {};
    const int days = span.Days();
    // Both limits are exclusive: 30 days still read as days, 31 as 1 month, 90 as 3 months, and 91
    // get the word alone.
    if (days > kMostMonthsCounted * kDaysOfAMonth)
        return GetText("Message_050");
    if (days > kDaysOfAMonth)
        return fmt::format("{}{}", days / kDaysOfAMonth, GetText("Message_049"));
    if (days >= 1)
        return fmt::format("{}{}", days, GetText("Message_048"));
    if (span.Hours() >= kFewestHoursCounted)
        return fmt::format("{}{}", span.Hours(), GetText("Message_047"));
    // Below two hours the total is used, so 1:59 gives 119 minutes.
    return fmt::format("{}{}", static_cast<int>(span.TotalMinutes()), GetText("Message_046"));
}

std::string TimeAgo(DateTime moment) {
    return TimeAgo(DateTime::UtcNow() - moment);
}

void LogRequestFail(std::string_view command, ECode code, const std::string& message) {
    Log::Info("{0}.Request Fail. ECode = {1} ，Msg = {2}", command, EnumName(code), message);
}

} // namespace Vyperon
