/*
 * Turns the text of an enum's member list into name and value pairs, then answers look-ups either
 * way by walking them in declared order. The names are views into that text, so it must outlive
 * the EnumInfo, as the macro's string literal does.
 */
#include "engine/core/enum.h"

#include "engine/core/text.h"

namespace Vyperon {

// Counts as C++ does: "Unknown, Ok, Error = 2001" gives 0, 1 and 2001.
EnumInfo::EnumInfo(std::string_view declaration) {
    std::int64_t next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(declaration.size(), member.size() + 1));
        const std::size_t equals = member.find('=');
        if (equals != std::string_view::npos)
            next = std::stoll(std::string(member.substr(equals + 1)), nullptr, 0);
        members_.push_back({Trim(member.substr(0, equals)), next++});
    }
}

// Where two members share a value, the first declared gives the name.
std::string EnumInfo::NameOf(std::int64_t value) const {
    for (const Member& member : members_)
        if (member.value == value)
            return std::string(member.name);
    return std::to_string(value);
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const Member& member : members_)
        if (member.name == name)
            return member.value;
    return std::nullopt;
}

} // namespace Vyperon
