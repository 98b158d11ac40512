// The members of an enumeration, in the order of their values.
#pragma once

#include "engine/core/enum.h"

#include <algorithm>

namespace Vyperon::EnumUtility {

template <NamedEnum T>
std::vector<T> GetEnumList() {
    std::vector<T> values = EnumValues<T>();
    std::ranges::sort(values);
    return values;
}

template <NamedEnum T>
std::vector<std::string> GetEnumOptions() {
    std::vector<std::string> names;
    for (const T value : GetEnumList<T>())
        names.push_back(EnumName(value));
    return names;
}

} // namespace Vyperon::EnumUtility
