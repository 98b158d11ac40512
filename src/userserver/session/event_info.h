// The event that the lobby announces.
#pragma once

#include "engine/core/settings.h"
#include "userserver/commands/test_commands.h"
#include "userserver/session/world.h"

namespace Vyperon {

// Builds the announced event once, on the first call, from the settings of that moment, and hands
// each caller the same modifiable object; the notice runs exactly as long as the event itself.
inline auto& World::EventInfo() {
    const Settings& settings = Settings::Current();
    static QueryEventV2::EventInfo info{.NoticeTimeStart = settings.EventStart,
                                        .NoticeTimeEnd = settings.EventEnd,
                                        .EventTimeStart = settings.EventStart,
                                        .EventTimeEnd = settings.EventEnd};
    return info;
}

} // namespace Vyperon
