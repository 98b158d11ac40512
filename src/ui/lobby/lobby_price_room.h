// The standard rooms: the player picks an entry fee in diamonds, then a room. UITheme_ConnectedUser opens and fills it.
#pragma once

#include "ui/lobby/room_list_window.h"

namespace Vyperon {

struct Lobby_PriceRoom_Room_Context : DataContext {
    Property<std::string> ID{this, "ID"};
    Property<std::string> RoomNumber{this, "RoomNumber"};
    Property<std::string> PlayerCurInfo{this, "PlayerCurInfo"};
    Property<std::string> TimeInfo{this, "TimeInfo"};
    Command JoinRoom{this, "JoinRoom"};
};

struct Lobby_PriceRoom_Context : DataContext {
    Property<int> ChoosePriceIndex{this, "ChoosePriceIndex"};
    Property<UIWorld::EJoinRoomType> JoinRoomType{this, "JoinRoomType"};
    Property<int> QueueAmount{this, "QueueAmount"};
    Property<int> FightingAmount{this, "FightingAmount"};
    Property<std::string> StageName{this, "StageName"};
    Property<int> Cost{this, "Cost"};
    // With colour markup.
    Property<std::string> PriceName{this, "PriceName"};
    Property<std::string> RegionID{this, "RegionID"};
    // Blank where the server lists no such tag.
    Property<std::string> Price01{this, "Price01"}, Price02{this, "Price02"}, Price03{this, "Price03"},
        Price04{this, "Price04"}, Price05{this, "Price05"};
    Property<bool> IsHaveQueueRoom{this, "IsHaveQueueRoom"};
    Property<bool> IsHaveFightingRoom{this, "IsHaveFightingRoom"};
    Property<bool> IsCanUseGerneralQueue{this, "IsCanUseGerneralQueue"};
    Collection<Lobby_PriceRoom_Room_Context> ItemQueueRoom{this, "ItemQueueRoom"};
    Collection<Lobby_PriceRoom_Room_Context> ItemFightingRoom{this, "ItemFightingRoom"};
};

class Lobby_PriceRoom final : public RoomListWindow<Lobby_PriceRoom_Context> {
public:
    int NowRequestPriceIndex = 0;

    Lobby_PriceRoom();

    void ChoosePrice(int index);
    // The quick join.
    void GeneralQueue();
    void JoinRoom(int id);

    // Brings the cost and the texts in line with the listed tags and the chosen one.
    void UpdateChosenPrice();
    void CheckQueueRoomAmount() { IsCanUseGerneralQueue = IsHaveQueueRoom = ItemQueueRoom.Count() > 0; }
    void CheckFightingRoomAmount() { IsHaveFightingRoom = ItemFightingRoom.Count() > 0; }

private:
    void OpenInit() override;
    void UpdateData() override;
    void UpdatePrice();
    void UpdatePriceName();
    void UpdateStageName();
    // Tells the player of a shortage, or records the join.
    bool PrepareJoin();
};

} // namespace Vyperon
