/*
 * Turns the text of named constant rows into numbers, dates and addresses. Accept parses the room
 * prices and the New Year period at load, and their getters return the kept values. The other
 * getters look up and parse their row on each call, so a bad row there shows only when it is asked
 * for.
 */
#include "foundation/tables/const_table.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "foundation/tables/reward_tables.h"
#include "foundation/tables/row_reader.h"

#include <algorithm>

namespace Vyperon {

namespace {

// Turns a failed parse into an exception that names the row, so that the faulty table entry can be
// found.
template <class T>
T Parsed(const std::optional<T>& value, const std::string& id) {
    if (!value)
        throw std::invalid_argument(fmt::format("The constant {} is malformed.", id));
    return *value;
}

} // namespace

ConstTable::ConstTable() : KeyedTable({"Const", ReadRows<Row, Nulls::Ignored>, IdOf, "ID({0}) doesn't exist."}) {}

// Parses everything into locals and assigns the members last, so a throw halfway leaves the former
// prices and dates in place.
void ConstTable::Accept(const std::vector<Row>& rows) {
    const auto required = [&](const std::string& id) {
        const auto row = std::ranges::find(rows, id, &Row::ID);
        if (row == rows.end())
            throw Missing(id);
        return *row;
    };

    std::array<int, kRoomPriceCount> prices{};
    // Needs GamePlayRoomPrice0 to GamePlayRoomPrice3; the index in the name is the one
    // GetGamePlayRoomPrice takes.
    for (int index = 0; index < kRoomPriceCount; ++index) {
        const Row price = required(fmt::format("GamePlayRoomPrice{}", index));
        prices[index] = Parsed(ParseNumber<int>(price.Value), price.ID);
    }
    // One row holds both ends of the period: Value is the start and Value2 the end.
    const Row newYear = required("NewYearTime");
    const DateTime start = Parsed(ParseTableDate(newYear.Value), newYear.ID);
    const DateTime end = Parsed(ParseTableDate(newYear.Value2), newYear.ID);

    roomPrices_ = prices;
    newYearStart_ = start;
    newYearEnd_ = end;
}

// The member pointer picks the column, so one row can hold two numbers: NightRewardTime keeps its
// start hour in Value and its end hour in Value2.
int ConstTable::Integer(const std::string& id, std::string Row::*field) const {
    return Parsed(ParseNumber<int>(KeyedTable::GetByID(id).*field), id);
}

int ConstTable::GetGamePlayRoomPrice(int index) const {
    if (index < 0 || index >= kRoomPriceCount)
        throw std::out_of_range(fmt::format("Index({0}) Error.", index));
    return roomPrices_[index];
}

std::string ConstTable::GetFirstSnakeId(EFirstSnake which) const {
    constexpr std::array fields{&Row::Value, &Row::Value2, &Row::Value3, &Row::Value4};
    // As an unsigned number a negative value becomes huge, so the single comparison below covers
    // both ends. Three is index 2 and reads Value3.
    const auto index = static_cast<std::size_t>(which);
    if (index < fields.size())
        return KeyedTable::GetByID("FirstSnakeId").*fields[index];
    // An unknown position gives a warning and an empty string, whereas a missing FirstSnakeId row
    // throws.
    Log::Warning("查不到第 [{}] 條蛇的編號。", static_cast<int>(which));
    return {};
}

std::string ConstTable::ReleaseUserServerIP() const {
    return ServerAddress(PreReleaseUserServerIPID, ReleaseUserServerIPID, "Can't found Release User ServerIP...");
}

std::string ConstTable::ReleaseAgentServerIP() const {
    return ServerAddress(PreReleaseAgentServerIPID, ReleaseAgentServerIPID, "Can't found Release Agent ServerIP...");
}

std::string ConstTable::ServerAddress(const char* preReleaseId, const char* releaseId, const char* whenMissing) const {
    // The version fills the {0} in the ID. With no such row, an iPhone falls through to the
    // release row like the other platforms.
    if (Device::Platform() == RuntimePlatform::IPhone)
        if (const Row* row = Find(fmt::format(fmt::runtime(preReleaseId), Device::kAppVersion)))
            return row->Value;
    if (const Row* row = Find(releaseId))
        return row->Value;
    throw std::invalid_argument(whenMissing);
}

} // namespace Vyperon
