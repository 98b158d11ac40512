/*
 * Compares the text and status helpers of CommonTheme and the page names of RecordPageTheme with
 * fixed expectations. The helpers are static and are called directly, without a window or a
 * running engine. Two of them depend on shared state that has to be set first: the buff helpers
 * read the clock of DateTime, and the room pages read the price in UIWorld.
 */
#include "ui/framework/common_theme.h"
#include "ui/framework/record_page_theme.h"
#include "userserver/account/account.h"

#include <gtest/gtest.h>

namespace Vyperon {
namespace {

TEST(CommonThemeTest, BigNumbersAreShortened) {
    // Each row holds the input, then the results of DigitalComma and DigitalConversion. Decimals
    // are cut, not rounded: 1009999 is 1.009999 million and gives "1M", while 1010000 gives
    // "1.01M". Below a million only DigitalConversion shortens, so 1500 becomes "1K". A negative
    // number stays written out in both. The last row, 10^40, is 10000 of a unit worth 10^36, which
    // the two functions name differently.
    const std::array<std::string, 3> cases[] = {{"-2000000", "-2000000", "-2000000"},
                                                {"999", "999", "999"},
                                                {"1500", "1500", "1K"},
                                                {"999999", "999999", "999K"},
                                                {"1009999", "1M", "1M"},
                                                {"1010000", "1.01M", "1M"},
                                                {"1500000", "1.50M", "1M"},
                                                {"2500000000000", "2.50MM", "2.50MM"},
                                                {"12345678901234", "12.34MM", "12.34MM"},
                                                {"1" + std::string(40, '0'), "10000TTT", "10000TTMM"}};
    for (const auto& [number, comma, conversion] : cases) {
        EXPECT_EQ(CommonTheme::DigitalComma(*BigInt::Parse(number)), comma);
        EXPECT_EQ(CommonTheme::DigitalConversion(*BigInt::Parse(number)), conversion);
    }
}

TEST(CommonThemeTest, RanksTakeTheMedalSuffixesOrTh) {
    std::string all;
    // The suffix follows the whole rank, not its last digit: 1 gives "1st", but 21 gives "21th"
    // and 101 gives "101th".
    for (const int rank : {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 101, 111})
        all += CommonTheme::GetRankInfo(rank) + " ";
    EXPECT_EQ(all, "1st 2nd 3rd 4th 11th 12th 13th 21th 22th 23th 101th 111th ");
    EXPECT_EQ(CommonTheme::GetRank(0), CommonTheme::ERank::Other);
    EXPECT_EQ(CommonTheme::GetRank(3), CommonTheme::ERank::Third);
}

TEST(CommonThemeTest, ABuffCanBeClaimedFromItsNextTimeToItsEnd) {
    const DateTime now(2030, 5, 1, 0, 0, 0, DateTime::Zone::Utc);
    DateTime::SetClock(now);
    // Both times are given in hours from the fixed clock, so a negative value lies in the past.
    const auto status = [&](double nextHours, double endHours) {
        return CommonTheme::GetBuffReceiveStatus(
            {.NextCanGetTime = now.AddHours(nextHours), .EndTime = now.AddHours(endHours)});
    };
    // Both bounds are included: a buff whose next time and end are exactly now can still be
    // claimed.
    EXPECT_EQ(status(0, 0), CommonTheme::EReceiveType::UnReceive);
    EXPECT_EQ(status(1, 5), CommonTheme::EReceiveType::Received);
    // The next time has passed here too, but so has the end, and the end decides.
    EXPECT_EQ(status(-5, -1), CommonTheme::EReceiveType::CantReceive);
    // 71 hours are two days and 23 hours, and the unfinished day is dropped.
    EXPECT_EQ(CommonTheme::GetBuffRemainingDay({.EndTime = now.AddHours(71)}), 2);
    // The clock is static, so the fixed time must be taken off or it would reach later tests.
    DateTime::SetClock({});
}

TEST(RecordPageThemeTest, RoomPagesCarryThePrice) {
    using Page = RecordPageTheme::Page;
    UIWorld::Lobby_JoinRoomPrice = 500;
    EXPECT_EQ(RecordPageTheme::GetPageName(Page::Treasure), "Treasure");
    EXPECT_EQ(RecordPageTheme::GetPageName(Page::WaitRoomEnter), "WaitRoomEnter_500");
    // A value without a page name gives an empty string rather than an error.
    EXPECT_EQ(RecordPageTheme::GetPageName(static_cast<Page>(29)), "");
}

} // namespace
} // namespace Vyperon
