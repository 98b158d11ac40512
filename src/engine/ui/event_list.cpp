/*
 * Turns JSON into bound calls' arguments and runs the calls, trying the target object first, then
 * its Widget, then its DataContexts.
 */
#include "engine/ui/event_list.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/ui/data_context.h"
#include "engine/ui/widget.h"

namespace Vyperon {

void ReadJson(const JsonReader& reader, UiValue& value) {
    if (reader.IsNull())
        value = {};
    else if (reader.IsText())
        value = reader.Text();
    else if (reader.IsNumber())
        value = reader.Number();
    else
        value = reader.Bool();
}

void BoundCall::Invoke() const {
    if (!Target)
        return Log::Warning("The call of {} has no target", Command);
    Log::Guarded(Target->Name() + "." + Command, [this] {
        if (Command == "SetActive")
            return Target->SetActive(Argument.As<bool>());
        // Without a Widget, "SetTrigger" falls through to the contexts, where the first to accept
        // a command ends the search.
        if (Widget* widget = Target->Get<Widget>(); widget && Command == "SetTrigger")
            return widget->SetTrigger(Argument.As<std::string>());
        for (const DataContext* context : Target->GetAll<DataContext>())
            if (context->TryCommand(Command, Argument))
                return;
        // Guarded logs this, so the next call still runs.
        throw std::invalid_argument("no component has this command");
    });
}

// Taken by value, so a call may change the source list during the loop.
void Invoke(EventList calls) {
    for (const BoundCall& call : calls)
        call.Invoke();
}

} // namespace Vyperon
