// The client's side of the game server's lobby: it connects after the login, lists and joins rooms, follows the
// waiting room, and keeps what the match needs later.
#pragma once

#include "network/gameserver/ui_callback_trigger.h"
#include "network/packets/codes.h"

namespace Vyperon {

class GameServer;

namespace Server {

class Network;

class Lobby final : public Component {
public:
    using Rooms = std::vector<VyperPacket::RoomPacket>;

    bool IsConnect() const;
    bool IsCanStartGame() const { return IsConnect() && IsRegisterSucc; }
    // Connects unless connected.
    void Connect();
    void ConnectGameServer();
    void CloseConnect();
    void ReConnect();

    void Register();
    // Answers at once, from the last room list. After `onFail` the busy indicator is the caller's to switch off.
    void RequestRooms(int price, VyperPacket::ERoomType roomType, const std::function<void(const Rooms&)>& onOK,
                      const std::function<void(const std::string&)>& onFail);
    void JoinRoom(int roomID);
    void QuickJoin(int price, VyperPacket::ERoomType roomType);
    void PlayerReady(bool isReady);
    void LeaveRoom();
    void SendEmoticon(const std::string& id);
    void ResetState();

    // A payload with a missing key or a wrong type throws PayloadError and changes nothing.
    void RecvPacket(const Payload& payload);

    void OnCreated() override;
    void OnStart() override;

    // The ascending entry prices of each room type. Types are numbered like the UI's join types.
    std::map<VyperPacket::ERoomType, std::vector<int>> RoomTagPrice;
    // Seconds until the match of each listed room, by room ID, where the server tells them.
    std::map<int, int> RoomSecondsLeft;
    // The entry price of the room being joined.
    int DiamondStake = 0;
    // A room list has arrived since the last registration.
    bool IsRegisterSucc = false;
    // A join is waiting for its first player list.
    bool NeedJoinWaittingRoom = false;
    bool IsKick = false;
    int SoltId = 0;
    std::map<int, std::string> PlayerNameList;

private:
    enum class State : std::uint8_t { Waiting, Preparing };
    class RefusalListener;

    void SendPacket(EClientLobbyCode code, std::string json);
    void BeginJoin();
    void OnRefused();
    void OnRooms(const Payload& payload);
    void OnAllPeers(const Payload& payload);
    void OnEmoticon(const Payload& payload);
    void OnKicked();
    void onEnterArena(const VyperPacket::EnterArenaPacket& packet);

    Handle<GameServer> gameServer;
    Handle<Network> network;
    Handle<UICallbackTrigger> mUITrigger;
    Rooms mRooms;
    State _State = State::Waiting;
};

} // namespace Server
} // namespace Vyperon
