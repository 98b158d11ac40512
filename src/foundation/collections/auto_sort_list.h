// A list kept in the order of its owner's comparison, with binary search and set operations by merge walk.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Vyperon {

// A comparison answers negative, zero or positive. Items that compare equal count as the same key.
template <class T>
class AutoSortList {
public:
    using Comparison = std::function<int(const T&, const T&)>;

    template <class Other>
    struct Difference {
        std::vector<Other> added;
        std::vector<T> removed;
        // Pairs by position: this list's item and its equal on the other side.
        std::vector<T> existed;
        std::vector<Other> updated;
    };

    explicit AutoSortList(Comparison order) : comparison(std::move(order)) {}
    // Keeps equal items.
    AutoSortList(std::vector<T> items, Comparison order)
        : comparison(std::move(order)), container_(Sorted(std::move(items))) {}

    // Assigning it alone does not sort again.
    Comparison comparison;

    void SetComparison(Comparison order) {
        comparison = std::move(order);
        container_ = Sorted(std::move(container_));
    }

    int Count() const { return static_cast<int>(container_.size()); }
    const T& operator[](int index) const { return container_.at(index); }
    auto begin() const { return container_.begin(); }
    auto end() const { return container_.end(); }
    std::vector<T> ToList() const { return container_; }
    void Clear() { container_.clear(); }

    std::vector<T> GetRange(int index, int count) const {
        CheckRange(index, count);
        return {begin() + index, begin() + index + count};
    }
    void RemoveRange(int index, int count) {
        CheckRange(index, count);
        container_.erase(begin() + index, begin() + index + count);
    }
    void RemoveAt(int index) { RemoveRange(index, 1); }
    template <class Test>
    int RemoveAll(Test test) {
        return static_cast<int>(std::erase_if(container_, test));
    }
    template <class Test>
    std::optional<T> Find(Test test) const {
        const auto found = std::find_if(begin(), end(), test);
        return found == end() ? std::nullopt : std::optional(*found);
    }
    template <class Test>
    std::vector<T> FindAll(Test test) const {
        std::vector<T> found;
        std::copy_if(begin(), end(), std::back_inserter(found), test);
        return found;
    }

    // False, and no change, when an equal item is there.
    bool TryAdd(const T& item) {
        const Place place = Locate(item, comparison);
        if (!place.found)
            container_.insert(begin() + place.index, item);
        return !place.found;
    }
    void Add(const T& item) {
        if (!TryAdd(item))
            throw std::logic_error("Same key item has been added.");
    }
    // The order decides the place, not the index.
    void Insert(int, const T& item) { Add(item); }

    // Replaces an item and moves the value as far as the order needs. It may end up beside an equal one.
    void Set(int index, T value) {
        CheckRange(index, 1);
        const int direction = comparison(value, container_[index]);
        for (; direction < 0 && index > 0 && comparison(value, container_[index - 1]) < 0; --index)
            container_[index] = std::move(container_[index - 1]);
        for (; direction > 0 && index + 1 < Count() && comparison(value, container_[index + 1]) > 0; ++index)
            container_[index] = std::move(container_[index + 1]);
        container_[index] = std::move(value);
    }

    int IndexOf(const T& item) const {
        const Place place = Locate(item, comparison);
        return place.found ? place.index : -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) != -1; }
    bool Remove(const T& item) { return Remove(item, comparison); }

    // These take an outside key and compare(key, item).
    template <class Key, class Compare>
    bool Remove(const Key& key, const Compare& compare) {
        const Place place = Locate(key, compare);
        if (place.found)
            RemoveAt(place.index);
        return place.found;
    }
    template <class Key, class Compare>
    std::optional<T> Search(const Key& key, const Compare& compare) const {
        const Place place = Locate(key, compare);
        return place.found ? std::optional(container_[place.index]) : std::nullopt;
    }
    template <class Key, class Compare>
    std::optional<T> Find(const Key& key, const Compare& compare) const {
        return Search(key, compare);
    }
    template <class Key, class Compare>
    std::vector<T> FindAll(const std::vector<Key>& sortedKeys, const Compare& compare) const {
        return Diff(sortedKeys, [&](const T& item, const Key& key) { return -compare(key, item); }).existed;
    }

    // An incoming item replaces its equal. Returns those that had none.
    std::vector<T> UnionWith(std::vector<T> items) { return Merge(Sorted(std::move(items))); }
    void UnionWith(const AutoSortList& other) { Merge(other.container_); }
    void IntersectWith(std::vector<T> items) { container_ = Diff(Sorted(std::move(items)), comparison).existed; }
    void IntersectWith(const AutoSortList& other) { container_ = Diff(other.container_, comparison).existed; }
    void ExceptWith(std::vector<T> items) { container_ = Diff(Sorted(std::move(items)), comparison).removed; }
    void ExceptWith(const AutoSortList& other) { container_ = Diff(other.container_, comparison).removed; }

    // `others` must be in this list's order; compare(own item, other item).
    template <class Other, class Compare>
    Difference<Other> Diff(const std::vector<Other>& others, const Compare& compare) const {
        Difference<Other> difference;
        Walk(others, compare, [&](const T* own, const Other* other) {
            if (own)
                (other ? difference.existed : difference.removed).push_back(*own);
            if (other)
                (own ? difference.updated : difference.added).push_back(*other);
        });
        return difference;
    }

private:
    struct Place {
        int index;
        bool found;
    };

    template <class Key, class Compare>
    Place Locate(const Key& key, const Compare& compare) const {
        int low = 0;
        for (int high = Count() - 1; low <= high;) {
            const int middle = (low + high) / 2;
            const int order = compare(key, container_[middle]);
            if (order == 0)
                return {middle, true};
            if (order < 0)
                high = middle - 1;
            else
                low = middle + 1;
        }
        return {low, false};
    }

    // Visits both sides in order: equal items together, any other with null for the side that lacks it.
    template <class Other, class Compare, class Visit>
    void Walk(const std::vector<Other>& others, const Compare& compare, Visit visit) const {
        auto own = begin();
        auto other = others.begin();
        while (own != end() || other != others.end()) {
            const int order = own == end() ? 1 : other == others.end() ? -1 : compare(*own, *other);
            visit(order <= 0 ? &*own++ : nullptr, order >= 0 ? &*other++ : nullptr);
        }
    }

    std::vector<T> Merge(const std::vector<T>& sorted) {
        std::vector<T> merged, added;
        Walk(sorted, comparison, [&](const T* own, const T* other) {
            merged.push_back(other ? *other : *own);
            if (!own)
                added.push_back(*other);
        });
        container_ = std::move(merged);
        return added;
    }

    std::vector<T> Sorted(std::vector<T> items) const {
        std::sort(items.begin(), items.end(), [this](const T& a, const T& b) { return comparison(a, b) < 0; });
        return items;
    }

    void CheckRange(int index, int count) const {
        if (index < 0 || count < 0 || count > Count() - index)
            throw std::out_of_range("The range lies outside the list.");
    }

    std::vector<T> container_;
};

} // namespace Vyperon
