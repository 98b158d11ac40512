// How a view sends a user-server command.
#pragma once

#include "userserver/commands/command.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {

// Runs the work between OnPreCommand and OnPostCommand. A transport error goes to `fail` with the code Error.
void RunWhileBusy(const Action& work, const FailAction& fail);

// Blocks for the exchange with the busy clock on, and says whether the command succeeded. Exactly one callback runs.
template <class Command>
bool RunCommand(const Command& command, const OkAction<Command>& ok = {}, const FailAction& fail = {}) {
    bool succeeded = false;
    const auto onOk = [&](const typename Command::Result& result) {
        succeeded = true;
        if (ok)
            ok(result);
    };
    RunWhileBusy([&] { command.Request(onOk, fail); }, fail);
    return succeeded;
}

// The same, and then announces the currencies that changed, when the account holds their new amounts.
template <class Command>
bool RunCurrencyCommand(const Command& command, const OkAction<Command>& ok = {}, const FailAction& fail = {}) {
    const AccountInfo before = Account::Current().Info;
    const bool succeeded = RunCommand(command, ok, fail);
    World::GameSystemEvents()->FireCurrencyChanges(before);
    return succeeded;
}

} // namespace Vyperon
