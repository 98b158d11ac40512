// The game's named constants: prices, hours, exchange rates, dates and server addresses.
#pragma once

#include "engine/core/date_time.h"
#include "foundation/tables/table.h"

#include <array>

namespace Vyperon {

struct ConstRow {
    std::string ID, Value, Value2, Value3, Value4;
    VY_FIELDS(ID, Value, Value2, Value3, Value4)
};

// A getter throws when its row is missing or malformed. The room prices and the New Year period are checked at load.
class ConstTable final : public KeyedTable<ConstRow, std::string> {
public:
    enum class EFirstSnake { One, Two, Three, Four };
    static constexpr const char* ReleaseUserServerIPID = "ReleaseUserServerIP";
    static constexpr const char* PreReleaseUserServerIPID = "PreReleaseUserServerIP_{0}";
    static constexpr const char* ReleaseAgentServerIPID = "ReleaseAgentServerIP";
    static constexpr const char* PreReleaseAgentServerIPID = "PreReleaseAgentServerIP_{0}";
    static constexpr int kRoomPriceCount = 4;

    ConstTable();

    // The row's Value.
    std::string GetByID(const std::string& id) const { return KeyedTable::GetByID(id).Value; }

    int ExchangeTreasurePoint() const { return Integer("ExchangeTreasurePoint", &Row::Value); }
    int ChangePlayerNameDiamond() const { return Integer("ChangePlayerNameDiamond", &Row::Value); }
    int TreasurePriceDiamond() const { return Integer("BuyOneTreasureInfo", &Row::Value); }
    int TreasureGetPoint() const { return Integer("BuyOneTreasureInfo", &Row::Value2); }
    int NightRewardTimeStartHour() const { return Integer("NightRewardTime", &Row::Value); }
    int NightRewardTimeEndHour() const { return Integer("NightRewardTime", &Row::Value2); }
    int LumoraRuby10ToDiamond() const { return Integer("LumoraRuby10ToDiamond", &Row::Value2); }
    int LumoraRuby100ToDiamond() const { return Integer("LumoraRuby100ToDiamond", &Row::Value2); }
    int FirstRenameAddDiamond() const { return Integer("FirstRenameAddDiamond", &Row::Value); }

    DateTime NewYearStart() const { return newYearStart_; }
    DateTime NewYearEnd() const { return newYearEnd_; }
    int GetGamePlayRoomPrice(int index) const;
    std::string GetFirstSnakeId(EFirstSnake which) const;

    // On an iPhone, a row for this very version wins: it points a build under store review at its own servers.
    std::string ReleaseUserServerIP() const;
    std::string ReleaseAgentServerIP() const;

private:
    void Accept(const std::vector<Row>& rows) override;
    int Integer(const std::string& id, std::string Row::*field) const;
    std::string ServerAddress(const char* preReleaseId, const char* releaseId, const char* whenMissing) const;

    std::array<int, kRoomPriceCount> roomPrices_{};
    DateTime newYearStart_, newYearEnd_;
};

} // namespace Vyperon
