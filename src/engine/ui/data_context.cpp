/*
 * Lets a layout reach a context's members and commands by name. Both enter themselves in the
 * context's lists as they are built, as bare pointers, so they must live as long as the context.
 * List changes raise their event after the rows have changed, so a listener sees the new state.
 */
#include "engine/ui/data_context.h"

#include <fmt/core.h>

namespace Vyperon {

BoundMember::BoundMember(DataContext* owner, const char* name) : name_(name) {
    owner->members_.push_back(this);
}

void BoundList::InsertRow(int index, std::shared_ptr<DataContext> row) {
    if (index < 0 || index > Count())
        throw std::out_of_range(fmt::format("{} has no place {}", BoundName(), index));
    rows_.insert(rows_.begin() + index, std::move(row));
    OnInserted.Raise(index);
}

void BoundList::RemoveAt(int index) {
    if (index < 0 || index >= Count())
        throw std::out_of_range(fmt::format("{} has no row {}", BoundName(), index));
    rows_.erase(rows_.begin() + index);
    OnRemoved.Raise(index);
}

void BoundList::Clear() {
    // From the end, so each row raises its own removal and no index shifts.
    while (Count() > 0)
        RemoveAt(Count() - 1);
}

Command::Command(DataContext* owner, const char* name) {
    owner->commands_.push_back({name, [this](const UiValue&) { (*this)(); }});
}

void Command::operator()() const {
    // A copy, because the action may fill its row anew.
    if (const Action action = action_)
        action();
}

bool DataContext::TryCommand(std::string_view name, const UiValue& argument) const {
    const auto command = std::ranges::find(commands_, name, &BoundCommand::name);
    if (command == commands_.end())
        return false;
    command->run(argument);
    return true;
}

void DataContext::SetBoundValue(std::string_view name, const UiValue& value) {
    // Lists and nested contexts aren't BoundValues, so their names end in the throw.
    for (BoundMember* member : members_)
        if (auto* bound = dynamic_cast<BoundValue*>(member); bound && name == member->BoundName())
            return bound->Write(value);
    throw std::invalid_argument(fmt::format("the context has no property {}", name));
}

} // namespace Vyperon
