// How an item of the prop or equipment table is shown: its name, picture and rarity frame, by its id.
#pragma once

#include "foundation/tables/item_tables.h"

#include <optional>

namespace Vyperon {

struct ItemLook {
    std::string name, desc, icon, frame;
    ERarity rarity{};
    PropsRow::EPropsType type{};
};

// Nothing, after a log line, for an id that neither table has.
std::optional<ItemLook> FindItemLook(const std::string& id);

} // namespace Vyperon
