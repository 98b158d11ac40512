/*
 * Shows one room per price tag and joins the one pressed. Opening sets the join type, and
 * StartRequest then polls until the client is registered; CheckConnect asks for the rooms and
 * starts the updates. A press passes PrepareJoin, which checks the rubies and stores price and
 * index in UIWorld, before UITheme_ConnectedUser sends the join.
 */
#include "ui/lobby/lobby_lumora_room.h"

#include "ui/lobby/connected_user.h"
#include "userserver/account/account.h"

namespace Vyperon {

namespace {

constexpr float kConnectTickSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.15f;

} // namespace

Lobby_LumoraRoom::Lobby_LumoraRoom() : RoomListWindow(UITheme_EWindow::Lobby_LumoraRoom) {
    AddCommand("Refresh", this, &Lobby_LumoraRoom::Refresh);
    AddCommand("PersonalInformation", this, &Lobby_LumoraRoom::PersonalInformation);
}

void Lobby_LumoraRoom::OpenInit() {
    Model().SwitchSibling(Object(), Header().Object(), true);
    UIWorld::JoinRoomType = UIWorld::EJoinRoomType::Lumora;
    Header().ShowBlack(true);
    Header().ShowPriceRoomInfo(true);
    InShowRoom = false;
    StartRequest();
}

void Lobby_LumoraRoom::Close() {
    if (!IsOpen)
        return;
    RoomListWindow::Close();
    // A pending call means this window still holds the busy clock. Once the wait is over the clock
    // may serve something else and is left alone. This has to be asked before the call is
    // cancelled.
    if (HasCall("CheckConnect"))
        UseBusyClock(false);
    CancelCalls("CheckConnect");
    Model().RecoverySwitchSibling(Header().Object(), kFadeOutSeconds);
    Header().ShowBlack(false);
}

void Lobby_LumoraRoom::StartRequest() {
    // The game server drops a link left idle in the lobby; a kicked player stays out.
    if (!LobbyClient().IsConnect() && !LobbyClient().IsKick)
        LobbyClient().ConnectGameServer();
    CancelCalls("CheckConnect");
    UseBusyClock(true);
    CallRepeating("CheckConnect", kConnectTickSeconds, kConnectTickSeconds, &Lobby_LumoraRoom::CheckConnect);
    // Checks at once, so a client already registered need not wait for the first tick. It comes
    // after the timer is set, because success cancels that timer.
    CheckConnect();
}

void Lobby_LumoraRoom::CheckConnect() {
    if (!LobbyClient().IsCanStartGame())
        return;
    UseBusyClock(false);
    CancelCalls("CheckConnect");
    RequestAllPirceRooms(true);
    StartUpdateData();
}

void Lobby_LumoraRoom::Refresh() {
    if (IsOpen)
        LobbyClient().IsCanStartGame() ? RequestAllPirceRooms(true) : StartRequest();
}

void Lobby_LumoraRoom::RequestAllPirceRooms(bool useReShow) {
    if (RoomTagPrice.empty())
        RoomTagPrice = PriceTags(UIWorld::EJoinRoomType::Lumora);
    ItemRoom.Resize(kPriceTagCount);
    for (int index = 0; index < kPriceTagCount; ++index) {
        std::optional<VyperPacket::RoomPacket> first;
        // Writes to the local `first`, so it must run before RequestRooms returns; FillCell reads
        // the result straight after.
        const auto onRooms = [&](const Server::Lobby::Rooms& rooms) {
            if (!rooms.empty())
                first = rooms.front();
        };
        // Cells beyond the listed tags send no request and turn blank: with three tags, cells 3
        // and 4.
        if (index < std::ssize(RoomTagPrice))
            LobbyClient().RequestRooms(RoomTagPrice[index], VyperPacket::ERoomType::Lumora, onRooms,
                                       [](const std::string&) {
                                           UseBusyClock(false);
                                           CommonTheme::ConfirmWindow(GetText("Message_051"));
                                       });
        FillCell(index, first);
    }
    if (useReShow) {
        // The drop to false lets the entrance play again. Periodic updates skip this and change
        // the cells in place.
        InShowRoom = false;
        InShowRoom = true;
    }
}

void Lobby_LumoraRoom::FillCell(int index, const std::optional<VyperPacket::RoomPacket>& room) {
    Lobby_LumoraRoom_Room_Context& cell = ItemRoom[index];
    const VyperPacket::RoomPacket shown = room.value_or(VyperPacket::RoomPacket());
    cell.RoomID = shown.ID;
    cell.RoomNumber = room ? shown.RoomNumber() : "";
    cell.PeopleNumsInfo = shown.CurrPlayerCount;
    // The cast comes before the division, which in whole numbers would give 0 for any room not
    // full.
    cell.PeoplePer = static_cast<float>(shown.CurrPlayerCount) / kRoomCapacity;
    cell.PriceIndex = room ? index : -1;
    cell.Price = shown.Price;
    cell.PriceInfo = room ? std::to_string(shown.Price) : "";
    cell.InBattle = false;
    // Both commands keep a reference to the cell, so its row must stay in place; the list is
    // always sized to the same count.
    cell.QuickJoin = [this, &cell] { QuickJoin(cell); };
    cell.JoinRoom = [this, &cell] { JoinRoom(cell); };
}

bool Lobby_LumoraRoom::PrepareJoin(const Lobby_LumoraRoom_Room_Context& cell) const {
    if (!IsOpen || cell.PriceIndex < 0)
        return false;
    // A balance equal to the price is enough.
    if (Account::Current().Info.Ruby < cell.Price) {
        UIWorld::CommonTheme()->CurrencyNotEnough(CommonTheme::ECurrency::Ruby);
        return false;
    }
    // Stored before the join is sent, as QuickJoinRoom takes its price from here.
    UIWorld::Lobby_JoinRoomPrice = cell.Price;
    UIWorld::Lobby_JoinRoomPriceIndex = cell.PriceIndex;
    return true;
}

void Lobby_LumoraRoom::QuickJoin(const Lobby_LumoraRoom_Room_Context& cell) {
    if (PrepareJoin(cell))
        UIWorld::UITheme_ConnectedUser()->QuickJoinRoom();
}

void Lobby_LumoraRoom::JoinRoom(const Lobby_LumoraRoom_Room_Context& cell) {
    if (PrepareJoin(cell))
        UIWorld::UITheme_ConnectedUser()->JoinRoom(cell.RoomID);
}

} // namespace Vyperon
