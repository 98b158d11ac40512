// What the social windows share: how long ago something happened, in the words of the lists and the win record, and
// the log line of a request that failed.
#pragma once

#include "engine/core/date_time.h"
#include "userserver/commands/response.h"

#include <string>

namespace Vyperon {

// Days, months, or beyond three months a word alone; under two hours the minutes. A moment ahead of the clock is now.
std::string TimeAgo(TimeSpan span);
std::string TimeAgo(DateTime moment);

// "Command.Request Fail. ECode = …"
void LogRequestFail(std::string_view command, ECode code, const std::string& message);

} // namespace Vyperon
