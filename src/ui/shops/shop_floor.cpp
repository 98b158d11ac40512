/*
 * Puts the shop's prices, questions and remaining time into text, and judges that time by its
 * hours, minutes and seconds.
 */
#include "ui/shops/shop_floor.h"

namespace Vyperon {

std::string PriceQuestion(const BigInt& amount, const char* closingTerm) {
    return fmt::format("{} {} {}", GetText("Message_012"), amount.ToString(), GetText(closingTerm));
}

// Sets both forms together, since AskToBuy compares Cost while Price is only its text.
void ShopFloor_Goods_Context::SetPrice(const BigInt& cost) {
    Cost = cost;
    Price = CommonTheme::DigitalComma(cost);
}

namespace ShopClock {

// A span of 26 hours reads 02:00:00.
std::string CountDownTimeCorrection(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

bool CheckCountDownTimeIsError(TimeSpan span) {
    return span.Hours() < 0 || span.Minutes() < 0 || span.Seconds() < 0;
}

bool CheckCountDownTimeUp(TimeSpan span) {
    return span.Hours() <= 0 && span.Minutes() <= 0 && span.Seconds() <= 0;
}

bool CheckCountDownTimeIsRefresh(TimeSpan span) {
    return span.Hours() <= 0 && span.Minutes() <= 0 && span.Seconds() <= 1;
}

} // namespace ShopClock

} // namespace Vyperon
