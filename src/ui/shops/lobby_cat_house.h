// The two ticket shops, with their packs, prices and bonus percentages. Neither sells anything yet: buying only says
// so. A cat greets the player in the first.
#pragma once

#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct Lobby_CatHouse_Context : DataContext {
    VY_NESTED_ENUM(ETicket, int, Null, Copper, Silver, Gold);

    Property<ETicket> NowChooseTicket{this, "NowChooseTicket"};
    Property<std::string> CopperPrice{this, "CopperPrice"}, SilverPrice{this, "SilverPrice"},
        GoldPrice{this, "GoldPrice"};
    Property<std::string> CopperInfo{this, "CopperInfo"}, SilverInfo{this, "SilverInfo"}, GoldInfo{this, "GoldInfo"};
    Property<bool> PurchasedCopper{this, "PurchasedCopper"}, PurchasedSilver{this, "PurchasedSilver"},
        PurchasedGold{this, "PurchasedGold"};
    Property<bool> CanBuy{this, "CanBuy"};
};

struct Lobby_CatHouseEvent_Context : DataContext {
    VY_NESTED_ENUM(ETicket, int, Copper, Silver, Gold);

    Property<ETicket> Ticket{this, "Ticket"};
    Property<std::string> TicketInfo{this, "TicketInfo"};
    Property<std::string> Price{this, "Price"};
    Property<bool> CanBuy{this, "CanBuy"};
};

// What both ticket shops do: buying shows a notice, and Exit closes the window.
template <class Context>
class TicketShop : public LobbyDialog<Context> {
public:
    void Buy() {
        if (this->IsOpen)
            CommonTheme::ConfirmWindow(GetText("Message_015"));
    }

protected:
    explicit TicketShop(UITheme_EWindow id) : LobbyDialog<Context>(id) {
        this->AddCommand("Buy", this, &TicketShop::Buy);
    }
};

class Lobby_CatHouse final : public TicketShop<Lobby_CatHouse_Context> {
public:
    VY_NESTED_ENUM(ECatAnim, int, Open, Close);

    Lobby_CatHouse();

    void ChooseTicket(ETicket ticket);
    void Copper() { ChooseTicket(ETicket::Copper); }
    void Silver() { ChooseTicket(ETicket::Silver); }
    void Gold() { ChooseTicket(ETicket::Gold); }
    void UpdateCanBuy() { CanBuy = !(PurchasedCopper && PurchasedSilver && PurchasedGold); }
    void UpdateNowChooseTicket();
    void UseCatAnim(ECatAnim anim);

private:
    void OpenInit() override;
};

class Lobby_CatHouseEvent final : public TicketShop<Lobby_CatHouseEvent_Context> {
public:
    Lobby_CatHouseEvent();

    void UpdateTicketInfo();

private:
    void OpenInit() override;
};

} // namespace Vyperon
