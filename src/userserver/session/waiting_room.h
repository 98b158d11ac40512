// What a waiting-room view listens to, and the four things that it asks of the room. The game's own rooms speak the
// lobby protocol; this contract serves views that are made without a server.
#pragma once

#include "engine/core/event.h"

#include <climits>
#include <map>
#include <string>

namespace Vyperon {

class IWaitingRoom : public Tracked {
public:
    struct JoinPlayer {
        bool IsSelf = false;
        int ID = INT_MAX;
        std::string SkinID;
        std::string Name;
        std::string Icon;
        std::string ItemID;
    };
    using Players = std::map<int, JoinPlayer>;

    virtual ~IWaitingRoom() = default;

    virtual void EnterWaitingRoom(const std::string& deviceID, int priceIndex) = 0;
    virtual void QuitWaitingRoom() = 0;
    virtual void SendEmoticon(int iconIndex) = 0;
    virtual void NotifyUseItem(const std::string& itemID) = 0;

    // Total places, own index and the players by index.
    Event<int, int, const Players&> OnEnterWaitingRoom;
    // Player index and icon index.
    Event<int, int> OnEmoticon;
    Event<int, const std::string&> OnNotifyUseItem;
    // Seconds left.
    Event<float> OnCountDown;
    Event<> OnReadyMode;
    Event<> OnEnterGameRoom;
    Event<int, const JoinPlayer&> OnJoinPlayer;
    Event<int> OnQuitPlayer;

protected:
    void fireOnEnterWaitingRoom(int total, int ownIndex, const Players& players) const {
        OnEnterWaitingRoom.Raise(total, ownIndex, players);
    }
    void fireEmoticon(int playerIndex, int iconIndex) const { OnEmoticon.Raise(playerIndex, iconIndex); }
    void fireNotifyUseItem(int playerIndex, const std::string& itemID) const {
        OnNotifyUseItem.Raise(playerIndex, itemID);
    }
    void fireCountDown(float secondsLeft) const { OnCountDown.Raise(secondsLeft); }
    void fireReadyMode() const { OnReadyMode.Raise(); }
    void fireEnterGameRoom() const { OnEnterGameRoom.Raise(); }
    void fireJoinPlayer(int playerIndex, const JoinPlayer& player) const { OnJoinPlayer.Raise(playerIndex, player); }
    void fireQuitPlayer(int playerIndex) const { OnQuitPlayer.Raise(playerIndex); }
};

struct NotImplementedError : std::logic_error {
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

// A room run by a room service, which does not exist: every request is refused.
class ServerWaitingRoom final : public IWaitingRoom {
public:
    void EnterWaitingRoom(const std::string&, int) override { throw NotImplementedError(); }
    void QuitWaitingRoom() override { throw NotImplementedError(); }
    void SendEmoticon(int) override { throw NotImplementedError(); }
    void NotifyUseItem(const std::string&) override { throw NotImplementedError(); }
};

} // namespace Vyperon
