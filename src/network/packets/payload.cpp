/*
 * Renders type-erased values as text or whole numbers, and stores a payload as a flat list that is
 * searched linearly by key byte. Set replaces or appends, Find returns null for an absent key, and
 * At builds on Find but throws instead.
 */
#include "network/packets/payload.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Vyperon {

std::string Value::ToString() const {
    if (const auto* text = TryGet<std::string>())
        return *text;
    // std::to_string promotes the byte to int, so 65 reads "65" and not "A".
    if (const auto* number = TryGet<std::uint8_t>())
        return std::to_string(*number);
    if (const auto* number = TryGet<int>())
        return std::to_string(*number);
    if (const auto* number = TryGet<std::uint32_t>())
        return std::to_string(*number);
    if (const auto* number = TryGet<float>())
        return fmt::to_string(*number);
    if (const auto* flag = TryGet<bool>())
        return *flag ? "True" : "False";
    return IsNull() ? "" : "(object)";
}

std::optional<int> Value::ToInt() const {
    const std::string text = ToString();
    const char* last = text.data() + text.size();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be a number that fits an int: "42" gives 42, while "4x", "True",
    // 4000000000 and the empty text of null give no value.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

// Going through Set means that a repeated key keeps its first place but takes the last value.
Payload::Payload(std::initializer_list<std::pair<ByteCode, Value>> entries) {
    for (const auto& [key, value] : entries)
        Set(key, value);
}

void Payload::Set(ByteCode key, Value value) {
    const auto entry = std::ranges::find(entries_, key.value, &Entry::key);
    if (entry != entries_.end())
        entry->value = std::move(value);
    else
        entries_.push_back({key, std::move(value)});
}

const Value* Payload::Find(ByteCode key) const {
    const auto entry = std::ranges::find(entries_, key.value, &Entry::key);
    return entry != entries_.end() ? &entry->value : nullptr;
}

const Value& Payload::At(ByteCode key) const {
    if (const Value* value = Find(key))
        return *value;
    throw PayloadError(fmt::format("The payload has no key {}.", key.value));
}

} // namespace Vyperon
