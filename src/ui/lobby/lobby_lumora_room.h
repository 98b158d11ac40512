// The partner rooms, paid in rubies: one room for each of the five prices.
#pragma once

#include "ui/lobby/room_list_window.h"

namespace Vyperon {

struct Lobby_LumoraRoom_Room_Context : DataContext {
    Property<int> RoomID{this, "RoomID"};
    Property<std::string> RoomNumber{this, "RoomNumber"};
    Property<int> PeopleNumsInfo{this, "PeopleNumsInfo"};
    Property<float> PeoplePer{this, "PeoplePer"};
    // -1 on a blank cell, which cannot be joined.
    Property<int> PriceIndex{this, "PriceIndex", -1};
    Property<int> Price{this, "Price"};
    Property<std::string> PriceInfo{this, "PriceInfo"};
    Property<float> TimePer{this, "TimePer", 1};
    Property<bool> InBattle{this, "InBattle", true};
    Command QuickJoin{this, "QuickJoin"}, JoinRoom{this, "JoinRoom"};
};

struct Lobby_LumoraRoom_Context : DataContext {
    Property<std::string> OnlinePlayerNums{this, "OnlinePlayerNums"};
    // Turning it on plays the cells' entrance.
    Property<bool> InShowRoom{this, "InShowRoom", true};
    Collection<Lobby_LumoraRoom_Room_Context> ItemRoom{this, "ItemRoom"};
};

class Lobby_LumoraRoom final : public RoomListWindow<Lobby_LumoraRoom_Context> {
public:
    Lobby_LumoraRoom();

    void Refresh();
    void PersonalInformation() { OpenFeature(UITheme_EWindow::Lobby_PersonalInformation); }
    void QuickJoin(const Lobby_LumoraRoom_Room_Context& cell);
    void JoinRoom(const Lobby_LumoraRoom_Room_Context& cell);
    void Close() override;

private:
    void OpenInit() override;
    void UpdateData() override { RequestAllPirceRooms(false); }
    void StartRequest();
    void CheckConnect();
    void RequestAllPirceRooms(bool useReShow);
    void FillCell(int index, const std::optional<VyperPacket::RoomPacket>& room);
    // Tells the player of a shortage, or stores the cell's price for the waiting room.
    bool PrepareJoin(const Lobby_LumoraRoom_Room_Context& cell) const;

    // The first tags listed in this lobby, so that the cells stay where they are.
    std::vector<int> RoomTagPrice;
};

} // namespace Vyperon
