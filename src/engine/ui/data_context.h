// The data and commands that a layout binds to, as plain C++. A layout sees its context as `context`, and a list's
// delegate its own as `row`.
//
//     struct Shop_Context : DataContext {
//         Property<std::string> Title{this, "Title"};
//         Property<int> Page{this, "Page", 1};
//         Collection<Shop_Goods_Context> Goods{this, "Goods"};
//     };
//
// Every change reaches the layout inside the assignment, so none is lost between frames.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_value.h"

#include <memory>
#include <string_view>

namespace Vyperon {

class DataContext;

// A named part of a context. The name must be a literal.
class BoundMember {
public:
    BoundMember(DataContext* owner, const char* name);
    BoundMember(const BoundMember&) = delete;
    virtual ~BoundMember() = default;

    const char* BoundName() const { return name_; }

private:
    const char* name_;
};

class BoundValue : public BoundMember {
public:
    using BoundMember::BoundMember;

    virtual UiValue Read() const = 0;
    virtual void Write(const UiValue& value) = 0;

    // Raised for writes from code and from the layout alike.
    Event<> OnChanged;
    // Raised for every write, also of the value that it has.
    Event<> OnWritten;
};

// Reads and assigns like a T. `*` and `->` give the value where no conversion is made.
template <class T>
class Property final : public BoundValue {
public:
    Property(DataContext* owner, const char* name, T initial = {})
        : BoundValue(owner, name), value_(std::move(initial)) {}

    Property& operator=(T value) {
        if (value != value_) {
            value_ = std::move(value);
            OnChanged.Raise();
        }
        OnWritten.Raise();
        return *this;
    }
    Property& operator=(const Property& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    friend bool operator==(const Property& property, const T& value) requires std::is_class_v<T> {
        return property.value_ == value;
    }

    UiValue Read() const override { return value_; }
    void Write(const UiValue& value) override { *this = value.As<T>(); }

private:
    T value_;
};

// A context inside another, such as the chosen item of a list. The layout sees null while there is none.
class BoundContext : public BoundMember {
public:
    using BoundMember::BoundMember;

    const std::shared_ptr<DataContext>& Shared() const { return context_; }

    Event<> OnChanged;

protected:
    std::shared_ptr<DataContext> context_;
};

template <class T>
class Nested final : public BoundContext {
public:
    using BoundContext::BoundContext;

    Nested& operator=(std::shared_ptr<T> context) {
        context_ = std::move(context);
        OnChanged.Raise();
        return *this;
    }
    T* Get() const { return static_cast<T*>(context_.get()); }
    T* operator->() const { return Get(); }
};

class BoundList : public BoundMember {
public:
    using BoundMember::BoundMember;

    int Count() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::shared_ptr<DataContext>>& Rows() const { return rows_; }
    void RemoveAt(int index);
    void Clear();

    Event<int> OnInserted;
    Event<int> OnRemoved;

protected:
    void InsertRow(int index, std::shared_ptr<DataContext> row);

private:
    std::vector<std::shared_ptr<DataContext>> rows_;
};

namespace CollectionExtension {

// Drops rows from the end, or appends what the factory makes.
template <class List, class Factory>
void Resize(List& list, int newSize, Factory factory) {
    while (list.Count() > std::max(newSize, 0))
        list.RemoveAt(list.Count() - 1);
    while (list.Count() < newSize)
        list.Add(factory());
}

} // namespace CollectionExtension

// A list of row contexts. Rows that stay keep their widgets. A bad index throws std::out_of_range.
template <class Row>
class Collection final : public BoundList {
public:
    using BoundList::BoundList;

    Row& operator[](int index) const { return static_cast<Row&>(*Rows().at(index)); }
    std::shared_ptr<Row> Share(int index) const { return std::static_pointer_cast<Row>(Rows().at(index)); }

    Row& Insert(int index, std::shared_ptr<Row> row) {
        InsertRow(index, row);
        return *row;
    }
    Row& Add(std::shared_ptr<Row> row = std::make_shared<Row>()) { return Insert(Count(), std::move(row)); }

    void Resize(int size) {
        CollectionExtension::Resize(*this, size, [] { return std::make_shared<Row>(); });
    }

    struct Iterator {
        const Collection* list;
        int index;
        Row& operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator!=(const Iterator& end) const { return index < end.index; }
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }
};

// A row's command, which whoever fills the row assigns: `row.Choose = [this, i] { Choose(i); };`
class Command {
public:
    Command(DataContext* owner, const char* name);
    Command(const Command&) = delete;

    void operator=(Action action) { action_ = std::move(action); }
    void operator()() const;

private:
    Action action_;
};

class DataContext {
public:
    struct BoundCommand {
        const char* name;
        std::function<void(const UiValue& argument)> run;
    };

    DataContext() = default;
    DataContext(const DataContext&) = delete;
    virtual ~DataContext() = default;

    // Lets the layout call `context.Name()` or `context.Name(argument)`. Add commands in a constructor.
    template <class Owner, class Base, class Result, class... Args>
    void AddCommand(const char* name, Owner* owner, Result (Base::*method)(Args...)) {
        static_assert(sizeof...(Args) <= 1, "a command takes at most one argument");
        commands_.push_back({name, [owner, method]([[maybe_unused]] const UiValue& argument) {
                                 (owner->*method)(argument.As<std::decay_t<Args>>()...);
                             }});
    }

    // False when there is no such command.
    bool TryCommand(std::string_view name, const UiValue& argument = {}) const;
    // Throws std::invalid_argument for an unknown name or a value of the wrong kind.
    void SetBoundValue(std::string_view name, const UiValue& value);

    const std::vector<BoundMember*>& BoundMembers() const { return members_; }
    const std::vector<BoundCommand>& BoundCommands() const { return commands_; }
    // Not a base class, so that a component can be its own context.
    const Tracked& ContextLife() const { return contextLife_; }

private:
    friend class BoundMember;
    friend class Command;

    std::vector<BoundMember*> members_;
    std::vector<BoundCommand> commands_;
    Tracked contextLife_;
};

} // namespace Vyperon
