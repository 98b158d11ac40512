// Pools that reuse items instead of making and destroying them. They grow in batches and hand out last in, first out.
#pragma once

#include "foundation/collections/auto_sort_list.h"

#include <any>

namespace Vyperon {

// T is a cheap, comparable reference to the item, such as a Handle or a shared pointer.
template <class T, class Arg = std::any>
class ObjectPool {
public:
    ObjectPool() { storage_.reserve(buffer_); }
    ObjectPool(const ObjectPool&) = delete;
    virtual ~ObjectPool() = default;

    // How many items an empty pool makes at once.
    int Buffer() const { return buffer_; }
    void SetBuffer(int count) { buffer_ = std::max(count, 1); }
    int UsableCount() const { return static_cast<int>(storage_.size()); }

    void Supple(int amount) {
        CheckAmount(amount >= 0);
        for (int i = 0; i < amount; ++i) {
            T item = Create();
            SuppleHandler(item);
            storage_.push_back(std::move(item));
        }
    }

    virtual T Get(const Arg& arg = {}) {
        if (storage_.empty())
            Supple(buffer_);
        T item = std::move(storage_.back());
        storage_.pop_back();
        GetHandler(item, arg);
        return item;
    }

    std::vector<T> Get(int amount, const Arg& arg) {
        if (UsableCount() < amount)
            Supple(std::max(amount, buffer_));
        std::vector<T> items = TakeLast(amount);
        for (const T& item : items)
            GetHandler(item, arg);
        return items;
    }

    // An item that is idle already is not stored again.
    virtual void Recycle(const T& item) { Store(item); }
    virtual void Recycle(const std::vector<T>& items) {
        for (const T& item : items)
            Store(item);
    }

    // Destroys idle items.
    void Release(int amount) {
        for (const T& item : TakeLast(amount))
            Destroy(item);
    }
    virtual void ReleaseAll() { Release(UsableCount()); }

protected:
    virtual T Create() = 0;
    virtual void Destroy(const T& item) = 0;
    virtual void SuppleHandler(const T&) {}
    virtual void GetHandler(const T&, const Arg&) {}
    virtual void RecycleHandler(const T&) {}

    std::vector<T> storage_;

private:
    static void CheckAmount(bool isValid) {
        if (!isValid)
            throw std::invalid_argument("The amount is negative or more than the pool holds.");
    }

    void Store(const T& item) {
        if (std::find(storage_.begin(), storage_.end(), item) == storage_.end())
            storage_.push_back(item);
        RecycleHandler(item);
    }

    std::vector<T> TakeLast(int amount) {
        CheckAmount(amount >= 0 && amount <= UsableCount());
        std::vector<T> items(storage_.end() - amount, storage_.end());
        storage_.erase(storage_.end() - amount, storage_.end());
        return items;
    }

    int buffer_ = 16;
};

// Also knows which items are out, in its own order. Items taken as a batch are not tracked.
template <class T, class Arg = std::any>
class TrackableObjectPool : public ObjectPool<T, Arg> {
    using Base = ObjectPool<T, Arg>;

public:
    using Base::Get;

    int UsingCount() const { return tracker_.Count(); }

    // Throws when an item that compares equal is out already.
    T Get(const Arg& arg = {}) override {
        T item = Base::Get(arg);
        tracker_.Add(item);
        return item;
    }

    // Gives nothing in that case, and keeps the item idle.
    std::optional<T> TryGet(const Arg& arg = {}) {
        T item = Base::Get(arg);
        if (tracker_.TryAdd(item))
            return item;
        this->storage_.push_back(std::move(item));
        return std::nullopt;
    }

    void Recycle(const T& item) override {
        Base::Recycle(item);
        tracker_.Remove(item);
    }

    void Recycle(const std::vector<T>& items) override {
        Base::Recycle(items);
        tracker_.ExceptWith(items);
    }

    void RecycleAll() {
        Recycle(tracker_.ToList());
        tracker_.Clear();
    }

    // Destroys the tracked items too.
    void ReleaseAll() override {
        RecycleAll();
        Base::ReleaseAll();
    }

protected:
    virtual int Comparison(const T& x, const T& y) const = 0;

    AutoSortList<T> tracker_{[this](const T& x, const T& y) { return Comparison(x, y); }};
};

} // namespace Vyperon
