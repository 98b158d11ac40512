// Stands between the game server's lobby client and the room windows: waits for the registration, fetches room lists,
// watches joins and leads into the waiting room. It outlives scene changes, so that the waiting room finds the result.
#pragma once

#include "network/gameserver/lobby.h"

namespace Vyperon {

class UITheme_ConnectedUser final : public Component, public ILobbyRecver {
public:
    using Rooms = Server::Lobby::Rooms;

    // As the first message of the room last joined gave them.
    PlayerList WaittingRoomList;
    int WaittingRoomTime = 0;

    // Connects again where the link was lost (the game server drops a link left idle in the lobby), waits for the
    // registration, then goes on with `then`, or as the join type asks.
    void StartConnect(std::function<void()> then = {});
    // Opens the price rooms on this tag, and keeps them fresh.
    void RequestRoomList(int priceIndex, bool showLoading);
    void RequestRoom(int priceIndex);
    void RecvRoomList(const Rooms& rooms);
    void RecvBattleRoomList(const Rooms& rooms);
    void RecvRoomListError(const std::string& error);

    // At the stored price and join type.
    void QuickJoinRoom();
    void JoinRoom(int roomID);
    void JoinRaid();
    void StartCheckJoinRoom();

    void OnWaitPlayerCountChange(int count) override;
    void OnBattlePlayerCountChange(int count) override;
    void OnOnlinePlayerNumsChange(int nums) override;
    void JoinRoomSucc(const std::string& roomID, const PlayerList& list, int time) override;
    void JoinRoomRefused() override { CancelCheckJoinRoom(); }
    void Kick() override;

    void OnStart() override;

private:
    void CheckWebConnect();
    void StopCheckWebConnect() { CancelCalls("CheckWebConnect"); }
    void RegisterSuccessLobbyProcess();
    void RegisterFailLobbyProcess();
    void StopCheckConnect() { CancelCalls("CheckConnect"); }
    void CancelCheckJoinRoom() { CancelCalls("CheckJoinRoom"); }
    void JoinRoomFail();

    // Ticks of the wait for the registration.
    int disConnectCount = 0;
    std::function<void()> afterRegistration_;
};

// Makes its button start the raid.
class GoToGamePlayScene final : public Component {
public:
    void ToScene();

    void OnStart() override;
};

} // namespace Vyperon
