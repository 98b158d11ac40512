/*
 * Fills the texts of both ticket shops from one set of packs and tracks which ticket is chosen. On
 * opening, the first shop resets its purchase flags and derives from them whether buying is
 * possible and which ticket is preselected; the event shop has one price and takes only the
 * percentage from the packs.
 */
#include "ui/shops/lobby_cat_house.h"

#include "engine/ui/widgets.h"

namespace Vyperon {

namespace {

// A pack's price, and the bonus that its info text ends in.
struct Pack {
    const char* price;
    int percent;
};
constexpr Pack kCopper{"NTD 30", 5}, kSilver{"NTD 300", 12}, kGold{"NTD 3000", 20};
constexpr const char* kEventPrice = "NTD 350";

std::string Info(const char* term, int percent) {
    return fmt::format("{}{}%", GetText(term), percent);
}

} // namespace

Lobby_CatHouse::Lobby_CatHouse() : TicketShop(UITheme_EWindow::Lobby_CatHouse) {
    AddCommand("Copper", this, &Lobby_CatHouse::Copper);
    AddCommand("Silver", this, &Lobby_CatHouse::Silver);
    AddCommand("Gold", this, &Lobby_CatHouse::Gold);
}

void Lobby_CatHouse::OpenInit() {
    CopperPrice = kCopper.price;
    SilverPrice = kSilver.price;
    GoldPrice = kGold.price;
    CopperInfo = Info("Lobby_CatHouse_004", kCopper.percent);
    SilverInfo = Info("Lobby_CatHouse_004", kSilver.percent);
    GoldInfo = Info("Lobby_CatHouse_004", kGold.percent);
    // The two updates below read these flags, so the reset must precede them. The shop thus opens
    // with CanBuy true and Copper chosen.
    PurchasedCopper = PurchasedSilver = PurchasedGold = false;
    UpdateCanBuy();
    UpdateNowChooseTicket();
    UseCatAnim(ECatAnim::Open);
}

// Picks the first ticket not yet purchased, in the order Copper, Silver, Gold, and Null once all
// three are.
void Lobby_CatHouse::UpdateNowChooseTicket() {
    NowChooseTicket = !PurchasedCopper   ? ETicket::Copper
                      : !PurchasedSilver ? ETicket::Silver
                      : !PurchasedGold   ? ETicket::Gold
                                         : ETicket::Null;
}

void Lobby_CatHouse::ChooseTicket(ETicket ticket) {
    if (IsOpen)
        NowChooseTicket = ticket;
}

void Lobby_CatHouse::UseCatAnim(ECatAnim anim) {
    // The enumerator's name is the animation's name, so renaming one means renaming the other.
    Marked<SkeletalGraphic>("Cat").SetAnimation(EnumName(anim), false);
}

Lobby_CatHouseEvent::Lobby_CatHouseEvent() : TicketShop(UITheme_EWindow::Lobby_CatHouseEvent) {}

void Lobby_CatHouseEvent::OpenInit() {
    Price = kEventPrice;
    CanBuy = true;
    UpdateTicketInfo();
}

// TicketInfo does not follow Ticket by itself, so this must run again after Ticket changes. Silver
// gives 12 and Gold 20; everything else gets Copper's 5.
void Lobby_CatHouseEvent::UpdateTicketInfo() {
    const int percent = Ticket == ETicket::Gold     ? kGold.percent
                        : Ticket == ETicket::Silver ? kSilver.percent
                                                    : kCopper.percent;
    TicketInfo = Info("Lobby_CatHouseEvent_006", percent);
}

} // namespace Vyperon
