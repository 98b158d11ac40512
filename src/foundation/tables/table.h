// What every data table shares: rows read from a JSON array, kept in file order and looked up by key.
#pragma once

#include "engine/core/fields.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vyperon {

class ITable {
public:
    virtual ~ITable() = default;

    // Names the table's text in the design bundle and at the configuration service.
    virtual std::string_view JsonFileName() const = 0;
    // Replaces the rows. A bad text throws and leaves the table as it was.
    virtual void Init(std::string_view json) = 0;
};

enum class ECurrency { Gold, Diamond, Ticket };

template <class RowType, class Key>
class KeyedTable : public ITable {
public:
    using Row = RowType;

    std::string_view JsonFileName() const override { return format_.fileName; }

    void Init(std::string_view json) override {
        std::vector<Row> rows = format_.read(json, format_.fileName);
        std::unordered_map<Key, std::size_t> places;
        for (const Row& row : rows)
            if (!places.emplace(format_.keyOf(row), places.size()).second)
                throw std::invalid_argument(fmt::format(fmt::runtime(format_.duplicateKey), format_.keyOf(row)));
        Accept(rows);
        rows_ = std::move(rows);
        places_ = std::move(places);
    }

    bool HasByID(const Key& key) const { return Find(key) != nullptr; }

    // A copy of the row. Throws std::invalid_argument when there is none.
    Row GetByID(const Key& key) const {
        if (const Row* row = Find(key))
            return *row;
        throw Missing(key);
    }

    // In file order; valid until the next load.
    const std::vector<Row>& GetAllRows() const { return rows_; }

protected:
    struct Format {
        std::string_view fileName;
        std::vector<Row> (*read)(std::string_view json, std::string_view fileName);
        Key (*keyOf)(const Row&);
        // Error messages, with the key as their argument.
        std::string_view missingKey = "Can't found ID({0})";
        std::string_view duplicateKey = "Two rows have the key {0}";
    };

    explicit KeyedTable(Format format) : format_(format) {}

    // Sees the new rows before they are taken, and may refuse them by throwing.
    virtual void Accept(const std::vector<Row>&) {}

    const Row* Find(const Key& key) const {
        const auto place = places_.find(key);
        return place == places_.end() ? nullptr : &rows_[place->second];
    }

    std::invalid_argument Missing(const Key& key) const {
        return std::invalid_argument(fmt::format(fmt::runtime(format_.missingKey), key));
    }

    template <class Test>
    std::vector<Row> RowsWhere(Test test) const {
        std::vector<Row> rows;
        for (const Row& row : rows_)
            if (test(row))
                rows.push_back(row);
        return rows;
    }

    // One text field of each row, leaving out the empty ones.
    static std::vector<std::string> Column(const std::vector<Row>& rows, std::string Row::*field) {
        std::vector<std::string> texts;
        for (const Row& row : rows)
            if (!(row.*field).empty())
                texts.push_back(row.*field);
        return texts;
    }

private:
    Format format_;
    std::vector<Row> rows_;
    std::unordered_map<Key, std::size_t> places_;
};

// The terms of a row's name and description, and their texts in the current language.
struct NamedRow {
    std::string NameTerm, DescTerm;

    std::string Name() const;
    std::string Desc() const;
};

} // namespace Vyperon
