// A small map that keeps its entries in the order in which they were added, as a JSON object does.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Vyperon {

// Keeps its pairs in a vector and searches it from the front, so a lookup costs time in proportion
// to the size. The lookups share the const Find, and operator[] appends a default value when it
// finds nothing, so new keys go to the end. The JSON reader fills it through mapped_type, clear
// and operator[].
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

    // Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(entries_, key, &value_type::first);
        return entry == entries_.end() ? nullptr : &entry->second;
    }
    // The cast is sound because this overload runs only on a map that is not const.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        // Appending may move the vector's storage, which ends earlier pointers, references and
        // iterators into the map.
        return value ? *value : entries_.emplace_back(key, Value{}).second;
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    void erase(const Key& key) {
        std::erase_if(entries_, [&](const value_type& entry) { return entry.first == key; });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<value_type> entries_;
};

} // namespace Vyperon
