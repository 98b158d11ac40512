// A growing list whose enumerators come from a pool made with it, so that going through it allocates nothing.
#pragma once

#include "engine/core/log.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace Vyperon {

// m_items is sized to the whole capacity and its first m_length elements are the list, so T needs
// a default value for the spare slots.
template <class T>
class AB_List {
public:
    class ABEnumerator {
    public:
        // False once past the end, where it stays.
        bool MoveNext() {
            if (!m_list)
                throw std::logic_error("the enumerator is disposed");
            // The -1 set here makes the end final: items added afterwards are not visited until
            // Reset.
            if (m_idNext < 0 || m_idNext >= m_list->Count()) {
                m_idNext = -1;
                m_hasCurrent = false;
                return false;
            }
            // The item is copied, so Current stays valid when the list grows and moves its
            // storage. Changes made to the list during a walk are seen by the steps that follow.
            m_current = (*m_list)[m_idNext++];
            m_hasCurrent = true;
            return true;
        }
        const T& Current() const {
            if (!m_hasCurrent)
                throw std::logic_error("no current item before a successful move");
            return m_current;
        }
        void Reset() {
            m_idNext = 0;
            m_hasCurrent = false;
        }
        // Frees its slot of the pool.
        void Dispose() {
            // Enumerators made outside the pool have the id -1 and nothing to release. Call it
            // once per GetEnumerator, because the slot may already have been given to someone
            // else.
            if (m_list && m_id >= 0)
                m_list->Release(m_id);
        }

    private:
        friend class AB_List;
        AB_List* m_list = nullptr;
        int m_idNext = 0;
        T m_current{};
        bool m_hasCurrent = false;
        int m_id = -1;
    };

    // At least 10 items and 5 enumerators are set up, whatever is asked for. The initialisers rely
    // on the order of declaration: m_capacity comes before m_items, and m_enumerators before
    // m_enumStates.
    explicit AB_List(int capacity = 10, int enumCount = 5)
        : m_capacity(std::max(capacity, 10)), m_items(static_cast<std::size_t>(m_capacity)),
          m_enumerators(static_cast<std::size_t>(std::max(enumCount, 5))), m_enumStates(m_enumerators.size(), false) {
        for (std::size_t i = 0; i < m_enumerators.size(); ++i) {
            m_enumerators[i].m_list = this;
            m_enumerators[i].m_id = static_cast<int>(i);
        }
    }
    // The enumerators point back to their list, so copied ones would walk the original.
    AB_List(const AB_List&) = delete;

    int Count() const { return m_length; }

    void Add(T element) {
        if (m_length == m_capacity) {
            m_capacity *= 2;
            m_items.resize(static_cast<std::size_t>(m_capacity));
        }
        m_items[static_cast<std::size_t>(m_length++)] = std::move(element);
    }
    // A negative index is refused, and one at or past the end appends.
    bool Insert(int index, T element) {
        if (index < 0)
            return false;
        if (index >= m_length) {
            Add(std::move(element));
            return true;
        }
        // Adding first makes room and may move the storage, so the iterators are taken afterwards.
        // Inserting x at 1 in a, b, c makes the length 4, moves b and c to 2 and 3, starting from
        // the back, and puts x at 1.
        Add(T{});
        std::move_backward(At(index), At(m_length - 1), At(m_length));
        *At(index) = std::move(element);
        return true;
    }

    T& operator[](int index) {
        if (index < 0 || index >= m_length)
            throw std::logic_error(fmt::format("index {} outside a list of {}", index, m_length));
        return *At(index);
    }
    const T& operator[](int index) const { return const_cast<AB_List&>(*this)[index]; }

    // Resets the items, so whatever they own is released, and keeps the capacity.
    void Clear() {
        std::fill(At(0), At(m_length), T{});
        m_length = 0;
    }
    // Unlike Clear, leaves the old values in their slots, where they live on until overwritten.
    void Zero() { m_length = 0; }

    bool Contains(const T& element) const { return IndexOf(element) >= 0; }
    int IndexOf(const T& element) const {
        // The search stops at m_length, so values left behind by Zero are not found.
        const auto found = std::find(m_items.begin(), m_items.begin() + m_length, element);
        return found == m_items.begin() + m_length ? -1 : static_cast<int>(found - m_items.begin());
    }
    int LastIndexOf(const T& element) const {
        for (int i = m_length - 1; i >= 0; --i)
            if (m_items[static_cast<std::size_t>(i)] == element)
                return i;
        return -1;
    }

    void RemoveAt(int index) {
        if (index >= 0 && index < m_length)
            RemoveFrom(index, 1);
    }
    // None when empty.
    T RemoveEnd() {
        if (m_length == 0)
            return T{};
        T last = std::move(*At(m_length - 1));
        *At(--m_length) = T{};
        return last;
    }
    // The number of items cut, or -1 outside the list.
    int RemoveAllFrom(int index) {
        if (index < 0 || index >= m_length)
            return -1;
        const int cut = m_length - index;
        std::fill(At(index), At(m_length), T{});
        m_length = index;
        return cut;
    }
    // The number removed, or -1 outside the list.
    int RemoveFrom(int index, int count) {
        if (index < 0 || index >= m_length)
            return -1;
        if (count < 1)
            return 0;
        // The count is clipped to the end of the list. Removing 2 at index 1 from 6 items moves
        // items 3 to 5 down to 1 to 3, resets slots 4 and 5 and leaves a length of 4.
        const int removed = std::min(count, m_length - index);
        std::move(At(index + removed), At(m_length), At(index));
        std::fill(At(m_length - removed), At(m_length), T{});
        m_length -= removed;
        return removed;
    }
    // Removes the first equal item and leaves later duplicates.
    bool Remove(const T& element) {
        const int index = IndexOf(element);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }
    // Shrinking resets the items cut off, and growing appends default ones. A negative size is
    // ignored.
    void Resize(int size) {
        if (size < 0)
            return;
        if (size < m_length)
            RemoveAllFrom(size);
        while (m_length < size)
            Add(T{});
    }

    // The whole storage, including the spare slots past Count(); ToArray copies just the items in
    // use.
    std::vector<T>& GetAllItems() { return m_items; }
    std::vector<T> ToArray() const { return {m_items.begin(), m_items.begin() + m_length}; }

    void Show() const {
        std::string line;
        for (int i = 0; i < m_length; ++i)
            line += fmt::format("{},", m_items[static_cast<std::size_t>(i)]);
        Log::Info("{}", line);
    }
    void ShowByLines() const {
        std::string line;
        for (int i = 0; i < m_length; ++i)
            line += fmt::format("{}", m_items[static_cast<std::size_t>(i)]);
        Log::Info("{}", line);
    }

    // A free enumerator of the pool, reset; with none free, an error is logged and a fresh one is made.
    ABEnumerator& GetEnumerator() {
        const int pool = static_cast<int>(m_enumerators.size());
        for (int step = 0; step < pool; ++step) {
            // The search wraps round from the hint: with a pool of 5 and a hint of 3 it tries 3,
            // 4, 0, 1, 2.
            const int slot = (m_mayIdleID + step) % pool;
            if (m_enumStates[static_cast<std::size_t>(slot)])
                continue;
            m_enumStates[static_cast<std::size_t>(slot)] = true;
            m_mayIdleID = (slot + 1) % pool;
            ABEnumerator& enumerator = m_enumerators[static_cast<std::size_t>(slot)];
            enumerator.Reset();
            return enumerator;
        }
        Log::Error("use too much enumerators");
        // Held by pointer so that the returned reference stays valid as m_extra grows. These
        // enumerators live as long as the list.
        ABEnumerator& extra = *m_extra.emplace_back(std::make_unique<ABEnumerator>());
        extra.m_list = this;
        return extra;
    }

    int m_mayIdleID = 0;

private:
    typename std::vector<T>::iterator At(int index) { return m_items.begin() + index; }
    void Release(int slot) {
        m_enumStates[static_cast<std::size_t>(slot)] = false;
        // The slot just freed becomes the hint, so the next GetEnumerator finds it at the first
        // try.
        m_mayIdleID = slot;
    }

    int m_capacity;
    std::vector<T> m_items;
    int m_length = 0;
    std::vector<ABEnumerator> m_enumerators;
    std::vector<bool> m_enumStates;
    std::vector<std::unique_ptr<ABEnumerator>> m_extra;
};

} // namespace Vyperon
