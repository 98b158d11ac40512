// The JSON rules of table texts. For the tables' own source files.
#pragma once

#include "engine/core/big_int.h"
#include "engine/core/json.h"

namespace Vyperon {

// What a null does to a field that is not a text: it fails the load, or it leaves the field empty.
enum class Nulls { Refused, Ignored };

template <class Field>
void ReadCell(const JsonReader& cell, Field& field, Nulls nulls) {
    constexpr bool isText = std::is_same_v<Field, std::string>;
    if (cell.IsNull()) {
        if (nulls == Nulls::Refused && !isText)
            cell.Fail("must not be null");
        return;
    }
    // JsonReader would convert between texts, numbers and flags. Only a big integer may come in two forms.
    constexpr bool isNumber = !isText && !std::is_same_v<Field, bool>;
    if (!std::is_same_v<Field, BigInt> && (cell.IsText() != isText || cell.IsNumber() != isNumber))
        cell.Fail("has the wrong type");
    cell.Read(field);
}

template <class Row, Nulls nulls = Nulls::Refused>
std::vector<Row> ReadRows(std::string_view json, std::string_view fileName) {
    std::vector<Row> rows;
    ReadJsonText(json, {.source = fileName}, [&](const JsonReader& list) {
        if (!list.IsArray())
            list.Fail("expected a list of rows");
        rows.resize(list.Size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const JsonReader row = list.At(i);
            if (!row.IsObject())
                row.Fail("expected a row");
            ForEachField(rows[i], [&](std::string_view name, auto& field) {
                if (const auto cell = row.Find(name))
                    ReadCell(*cell, field, nulls);
            });
        }
    });
    return rows;
}

template <class Row>
auto IdOf(const Row& row) {
    return row.ID;
}

} // namespace Vyperon
