// A waiting room without a server, driven from the keyboard, for working on waiting-room views:
// J a player joins, Q one leaves, E one shows an emoticon, I one uses an item, C the count-down jumps to 1 second and
// R to 10 seconds.
#pragma once

#include "engine/scene/component.h"
#include "userserver/session/waiting_room.h"

#include <optional>
#include <vector>

namespace Vyperon {

class StubWaitingRoom final : public IWaitingRoom {
public:
    static constexpr int TotalPlayerCount = 20;
    // At this count-down the room is in ready mode: nobody joins or leaves any more.
    static constexpr float ReadyTime = 10;

    // Calls the room's step once a frame, across scene loads, while the room lives.
    class UpdateObj final : public Component {
    public:
        Handle<StubWaitingRoom> Room;
        void OnFrame() override {
            if (Room)
                Room->Update();
        }
    };

    StubWaitingRoom();
    ~StubWaitingRoom() override;

    // Both arguments are ignored.
    void EnterWaitingRoom(const std::string& deviceID, int priceIndex) override;
    void QuitWaitingRoom() override { mPlayerIndex = -1; }
    void SendEmoticon(int) override {}
    void NotifyUseItem(const std::string&) override {}

    // One frame: the keys released in it, then the count-down.
    void Update();

    bool IsPlayerFull() const { return static_cast<int>(mPlayers.size()) >= TotalPlayerCount; }
    bool IsReady() const { return mCountDownTime <= ReadyTime; }
    int PlayerIndex() const { return mPlayerIndex; }
    const Players& PlayersByIndex() const { return mPlayers; }
    float CountDownTime() const { return mCountDownTime; }

private:
    JoinPlayer NextPlayer(std::string skin, std::string name, std::string icon);
    JoinPlayer RandomPlayer();
    // A place held by someone else, drawn evenly; none when nobody else is in the room.
    std::optional<int> RandomOtherIndex() const;
    void Join();
    void Quit();
    void CountDown();

    int mPlayerIndex = -1;
    int mIDGeneator = 0;
    Players mPlayers;
    float mCountDownTime = 0;
    std::vector<int> mAllRoomIndex;
    std::vector<std::string> mItemIDs{"E001", "E002", "E003", "E004", "E005", "E006", "E007", "E008", "E009"};
    Handle<SceneObject> driver_;
};

} // namespace Vyperon
