// The waiting room of every room that is paid in diamonds.
#pragma once

#include "ui/lobby/waiting_room_window.h"

namespace Vyperon {

struct Lobby_WattingRoom_Player_Context : DataContext {
    VY_NESTED_ENUM(EShowType, int, Me, Other, NotJoin);

    Property<EShowType> ShowType{this, "ShowType", EShowType::NotJoin};
    Property<UIWorld::EJoinRoomType> JoinRoomType{this, "JoinRoomType"};
    // The slot.
    Property<int> ID{this, "ID"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Diamond{this, "Diamond"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<bool> IsReady{this, "IsReady"};
};

struct Lobby_WattingRoom_Context : WaitingRoom_Context {
    Property<std::string> Title{this, "Title"};
    Property<BigInt> DiamondPool{this, "DiamondPool"};
    // The own player is ready.
    Property<bool> IsUseFastStartGame{this, "IsUseFastStartGame"};
    Property<bool> IsGetSuccess{this, "IsGetSuccess"};
    // The players in the server's order, then one free place while the room has any.
    Collection<Lobby_WattingRoom_Player_Context> ItemPlayer{this, "ItemPlayer"};
};

class Lobby_WattingRoom final : public WaitingRoomWindow<Lobby_WattingRoom_Context> {
public:
    Lobby_WattingRoom();

    // Both only ask; the server's next message changes the window.
    void SwitchUseFastStartGame();
    void BackLobby();
    void MoveToLobbyAndOpenPriceRoom();

    void AddPlayer(const VyperPacket::PlayerPacket& playerPacket) override;
    void AddPlayerList(const PlayerList& playerList) override;
    void LeaveRoom() override;
    void OnEmoticon(int, const std::string&) override {}
    void OnCountDown(int value) override;
    void OnEnterGameRoom() override;

private:
    void OpenInit() override;
    void LinkLost() override;
    void ShowPlayers();
    void UseTeach();
    void StopTeach();

    PlayerList players_;
    // The first count-down above 0.
    int Max_CountDown = 0;
    bool IsUsingTeach = false;
};

} // namespace Vyperon
