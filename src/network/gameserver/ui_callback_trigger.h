// The two views that the lobby protocol reports to. Either may be absent, and one that is destroyed drops out.
#pragma once

#include "engine/scene/component.h"
#include "network/packets/records.h"

namespace Vyperon {

using PlayerList = std::vector<VyperPacket::PlayerPacket>;

// The lobby's connection and room-flow object.
class ILobbyRecver {
public:
    virtual ~ILobbyRecver() = default;

    virtual void RegisterResutlt(bool /*isSucc*/) {}
    virtual void OnWaitPlayerCountChange(int count) = 0;
    virtual void OnBattlePlayerCountChange(int count) = 0;
    virtual void OnOnlinePlayerNumsChange(int nums) = 0;
    virtual void JoinRoomSucc(const std::string& roomID, const PlayerList& list, int time) = 0;
    // An error packet ended the pending join. The error itself is shown by ErrorHandler.
    virtual void JoinRoomRefused() {}
    virtual void Kick() = 0;
};

// The open waiting room.
class IWebRoomRecver {
public:
    virtual ~IWebRoomRecver() = default;

    virtual void AddPlayer(const VyperPacket::PlayerPacket& /*playerPacket*/) {}
    virtual void AddPlayerList(const PlayerList& playerList) = 0;
    // The own player has left the room.
    virtual void LeaveRoom() = 0;
    virtual void OnEmoticon(int slotID, const std::string& emoticonID) = 0;
    virtual void OnCountDown(int value) = 0;
    // The room is about to start, and leaving is no longer allowed.
    virtual void OnReadyMode() = 0;
    virtual void OnEnterGameRoom() = 0;
};

class UICallbackTrigger final : public Component {
public:
    void SetLobbyRecver(ILobbyRecver* recver) { LobbyRecver = recver; }
    void SetRoomRecver(IWebRoomRecver* recver) { RoomRecver = recver; }

    Handle<ILobbyRecver> LobbyRecver;
    Handle<IWebRoomRecver> RoomRecver;
};

} // namespace Vyperon
