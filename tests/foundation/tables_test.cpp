/*
 * Feeds small JSON texts to the tables and checks what is accepted, what is refused and what the
 * queries give. Init either replaces all rows of a table or throws and leaves the old ones, so a
 * test may call it repeatedly on the same set. Some tests also set inputs from outside the tables,
 * such as the clock or the count of held items, before they ask.
 */
#include "foundation/tables/tables.h"

#include "tests/foundation/foundation_test.h"

#include <set>

namespace Vyperon {
namespace {

// Reduces rows to their IDs so that a matcher can list them. The type is taken from the row, as
// some tables use texts and others numbers.
template <class Row>
auto Ids(const std::vector<Row>& rows) {
    std::vector<decltype(Row::ID)> ids;
    for (const Row& row : rows)
        ids.push_back(row.ID);
    return ids;
}

class TablesTest : public FoundationTest {
protected:
    // A set of its own for each test, so these rows do not end up in UserServer::Table.
    TableSet tables;
};

TEST_F(TablesTest, ABadTextIsRefusedAndTheRowsStay) {
    // All of this is acceptable: a null text, an unknown field and a price far beyond 64 bits.
    tables.Snake.Init(R"([{"ID": "A", "Icon": null, "Extra": 1, "BuyDiamond": 123456789012345678901234567890}])");
    // Covers an unusable document, a repeated ID and values of the wrong type. 3000000000 is a
    // valid number but exceeds a signed 32-bit int.
    for (const char* text :
         {"", "null", "{}", "[1]", "[null]", R"([{"ID": "B"}, {"ID": "B"}])", R"([{"ID": 7}])", R"([{"Energy": null}])",
          R"([{"Energy": "3"}])", R"([{"Energy": 3000000000}])", R"([{"IsActive": 1}])", R"([{"BuyDiamond": "many"}])"})
        EXPECT_ANY_THROW(tables.Snake.Init(text)) << text;
    // Row A has outlived all the failed loads, so Init may replace the rows only once the whole
    // text has been accepted.
    EXPECT_EQ(tables.Snake.GetByID("A").BuyDiamond.ToString(), "123456789012345678901234567890");

    tables.Prop.Init(R"([{"ID": "E1", "Weight": null}])");
    // Null counts as 0 for this field, whereas the Energy of a Snake row refuses it above.
    EXPECT_EQ(tables.Prop.GetByID("E1").Weight, 0);
    EXPECT_THAT([&] { tables.Lv.Init(R"([{"Lv": 2}, {"Lv": 2}])"); }, ThrowsWith("Same Lv:2"));
    // The ID looks like a placeholder itself and must come out unchanged in the message.
    EXPECT_THAT([&] { tables.Snake.GetByID("{0}"); }, ThrowsWith("Can't found SkinID({0})"));
}

TEST_F(TablesTest, SkinListsFollowAReload) {
    // B carries values to be ignored: 9999 is left out of its skills and the malformed colour
    // becomes white. The last row has an empty ID, which must not be found.
    tables.Snake.Init(R"([{"ID": "B", "IsActive": true, "Skill1": 9999, "Skill2": 12, "HexColor": "#F"},
                          {"ID": "A", "IsActive": true, "IsBuyable": true, "Type": "T"}, {"ID": ""}])");
    EXPECT_THAT(tables.Snake.GetAllActiveHero(), ElementsAre("B", "A"));
    EXPECT_THAT(tables.Snake.GetAllCanBuyHero(), ElementsAre("A"));
    EXPECT_THAT(tables.Snake.GetByID("B").Skills(), ElementsAre(12));
    EXPECT_EQ(tables.Snake.GetByID("B").Color(), kWhite);
    EXPECT_TRUE(tables.Snake.HasByType("T"));
    EXPECT_FALSE(tables.Snake.HasByID("") || tables.Snake.HasByType(""));

    tables.Snake.Init(R"([{"ID": "C", "IsActive": true}])");
    // The lists must be derived anew from each load; a list kept from the first would still hold A
    // and B.
    EXPECT_THAT(tables.Snake.GetAllActiveHero(), ElementsAre("C"));
    EXPECT_THAT(tables.Snake.GetAllCanBuyHero(), IsEmpty());
}

TEST_F(TablesTest, MatchItemsComeFromDifferentVisibleGroups) {
    EXPECT_THAT(tables.Item.BuildGamePlayRandomItems(), IsEmpty());
    // One count below and one above the limit of five items in a draw.
    for (const std::size_t groups : {3, 7}) {
        std::string rows = R"([{"ID": "hidden", "RandomType": 99})";
        // Gives each group two items: with 3 groups, items 0 and 3 share type 0. The doubled
        // braces are literal ones for fmt.
        for (std::size_t i = 0; i < 2 * groups; ++i)
            rows += fmt::format(R"(, {{"ID": "{}", "RandomType": {}, "IsGamePlayVisible": true}})", i, i % groups);
        tables.Item.Init(rows + "]");
        // The draw is random, so a single one could miss a repeated group by luck.
        for (int draw = 0; draw < 20; ++draw) {
            std::set<int> types;
            // The insertion reports false for a type already seen, which catches two items from
            // one group.
            for (const ItemRow& item : tables.Item.BuildGamePlayRandomItems())
                EXPECT_TRUE(item.IsGamePlayVisible && types.insert(item.RandomType).second);
            EXPECT_EQ(types.size(), std::min<std::size_t>(groups, 5));
        }
    }
}

TEST_F(TablesTest, ADeadPriceIsDrawnOnceForEachCopy) {
    tables.Item.Init(R"([{"ID": "A", "MinDeadPrice": 10, "MaxDeadPrice": 12, "PriceValue": 20}, {"ID": "Free"}])");
    std::set<int> prices;
    for (int draw = 0; draw < 64; ++draw) {
        // A fresh copy, which draws its own price. Discount must then use that same price: 10 of
        // 20 gives 0.5.
        ItemRow item = tables.Item.GetByID("A");
        prices.insert(item.DeadPrice());
        EXPECT_FLOAT_EQ(item.Discount() * 20, item.DeadPrice());
    }
    // The maximum is exclusive, so 12 never appears. If both prices are equally likely, 64 draws
    // miss one of them with a chance of only 2^-63.
    EXPECT_THAT(prices, ElementsAre(10, 11));
    // The row has no PriceValue, so a plain division would be by zero; it counts as undiscounted.
    EXPECT_EQ(tables.Item.GetByID("Free").Discount(), 1);
}

TEST_F(TablesTest, GoodsAreSelectedAndDescribed) {
    tables.Equip.Init(R"([{"ID": "A", "Type": 1, "SpeedRank": 0.5, "CooldownRank": -0.2, "LengthRank": 2,
                           "NameTerm": "Test_001"}, {"ID": "B", "Type": 4}])");
    // The lines follow a fixed order and not that of the JSON, and a gain gets a plus sign.
    EXPECT_EQ(tables.Equip.GetByID("A").Contents(), "Length:+2\nSpeed:+0.5\nCooldown:-0.2");
    EXPECT_EQ(tables.Equip.GetItem("A").Name, "Hello!");
    // ALL and All are separate enumerators. ALL selects only the row of type 4, while All, used
    // below, lets the held item of type 1 through.
    EXPECT_THAT(Ids(tables.Equip.GetByType(EquipTable::EEquipType::ALL)), ElementsAre("B"));
    HeldItemCount = [](const std::string& id) { return id == "A" ? 2 : 0; };
    EXPECT_THAT(Ids(tables.Equip.GetByType_Mine(EquipTable::EEquipType::All)), ElementsAre("A"));

    tables.Prop.Init(R"([{"ID": "Gear", "Inv_Type": 4}, {"ID": "Cake", "Inv_Type": 1, "Value1": "Feed"}])");
    EXPECT_EQ(tables.Prop.GetItem("Gear").ItemType, ShopItem::EItemType::Null);
    EXPECT_EQ(tables.Prop.GetItem("Cake").ItemType, ShopItem::EItemType::Food);
    // An unknown ID gives an empty item here, where GetByID of the Snake table throws.
    EXPECT_EQ(tables.Prop.GetItem("None").ID, "");
    EXPECT_EQ(tables.Prop.GetIDByEffect("Feed"), "Cake");
}

TEST_F(TablesTest, ActivitiesFollowTheLocalClockAndAnnouncementsUtc) {
    DateTime::SetLocalOffset(TimeSpan::FromHours(8));
    const auto isOnAt = [&](const char* time) {
        // The time is written as local time, eight hours ahead, and the clock is set in UTC.
        DateTime::SetClock(DateTime::Parse(time)->ToUniversalTime());
        return tables.ActivityReward.IsInActivityTime();
    };
    tables.ActivityReward.Init(R"([
        {"Year": 2030, "Month": 6, "Day": 5, "IsActive": true, "BeginHour": "20", "EndHour": "22"},
        {"Year": 2030, "Month": 6, "Day": 6, "BeginHour": "0", "EndHour": "23"}])");
    // The end hour counts in full: 22 lasts until 22:59, and 23:00 is outside.
    EXPECT_TRUE(isOnAt("2030-06-05 20:00:00") && isOnAt("2030-06-05 22:59:00"));
    // In turn too early, too late, in another year, and on a day whose row is not active.
    for (const char* time :
         {"2030-06-05 19:59:00", "2030-06-05 23:00:00", "2031-06-05 21:00:00", "2030-06-06 09:00:00"})
        EXPECT_FALSE(isOnAt(time)) << time;
    EXPECT_EQ(tables.ActivityReward.BeginHour(), -1);

    // The clock still shows 09:00 local time from the last call, which is 01:00 UTC. Row 1 ends at
    // 01:30 UTC, and its unreadable start does not hold it back. Row 2 ended at 00:30 UTC, and an
    // unreadable end hides row 3.
    tables.Announcement.Init(R"([{"ID": 1, "StartTime": "soon", "EndTime": "2030-06-06 01:30:00"},
                                 {"ID": 2, "EndTime": "2030-06-06T08:30:00+08:00"}, {"ID": 3, "EndTime": "never"}])");
    EXPECT_THAT(Ids(tables.Announcement.GetAvailableRows()), ElementsAre(1));
}

TEST_F(TablesTest, ConstantsNeedTheirRequiredRows) {
    const std::string text = ReadShippedTable(tables.Const);
    tables.Const.Init(text);
    const int price = tables.Const.GetGamePlayRoomPrice(0);
    // Spoils the first letter of the given piece, then puts a 7 before the first occurrence of the
    // price, turning 10 into 710. A refused load that still changed the rows would show up in the
    // price compared below.
    const auto without = [&](std::string_view piece) {
        std::string changed = text;
        changed.replace(changed.find(piece), 1, "x");
        return changed.insert(changed.find(std::to_string(price)), "7");
    };
    EXPECT_THAT([&] { tables.Const.Init(without("GamePlayRoomPrice3")); }, ThrowsWith("GamePlayRoomPrice3"));
    EXPECT_THAT([&] { tables.Const.Init(without("T00:")); }, ThrowsWith("NewYearTime"));
    EXPECT_EQ(tables.Const.GetGamePlayRoomPrice(0), price);
    EXPECT_THAT([&] { tables.Const.GetGamePlayRoomPrice(4); }, ThrowsWith("Index(4) Error."));
}

} // namespace
} // namespace Vyperon
