// The base of the two waiting rooms: the room's number, the count of ready players with its exit lock, the count-down
// bar, and the ways back to the lobby and on into the match.
#pragma once

#include "engine/ui/widgets.h"
#include "network/gameserver/ui_callback_trigger.h"
#include "ui/framework/record_page_theme.h"
#include "ui/framework/scene_managers.h"
#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct WaitingRoom_Context : DataContext {
    Property<UIWorld::EJoinRoomType> JoinRoomType{this, "JoinRoomType"};
    Property<std::string> RoomID{this, "RoomID"};
    // The ready players, and how many of them lock the exit.
    Property<int> FastStartNums{this, "FastStartNums"};
    Property<int> FastStartMax{this, "FastStartMax", 5};
    // Seconds until the match.
    Property<int> Time{this, "Time", 60};
    Property<float> TimePer{this, "TimePer"};
    Property<bool> CanUseExit{this, "CanUseExit"};

    // Once locked, the exit stays locked.
    void SetReadyCount(int count);
};

namespace WaitingRoom {

void RecordPage(RecordPageTheme::Page page);
// The room's messages go to this receiver for as long as it lives.
void Listen(IWebRoomRecver& receiver);
// The server tells players apart by name alone.
bool IsOwn(const VyperPacket::PlayerPacket& player);
// The entry fees of so many players.
BigInt Pool(int playerCount);
void MoveToLobby();
// To the map of the room's kind and price.
void MoveToMatch();
// Calls onLost once the link to the game server has been down for a while, until the room is left.
void WatchLink(Component& owner, std::function<void()> onLost);
// The coded message, whose button leads to the lobby, connecting again.
void ShowLinkLost();

} // namespace WaitingRoom

template <class Context>
class WaitingRoomWindow : public WindowView<Context, UITheme_WaittingRoomScene>, public IWebRoomRecver {
public:
    void OnReadyMode() override { this->CanUseExit = false; }

    void OnFrame() override {
        constexpr float kFullBarSeconds = 60, kShareEachFrame = 0.01f;
        TimeSlider->SetValue(Math::Lerp(TimeSlider->Value(), this->Time / kFullBarSeconds, kShareEachFrame));
    }

protected:
    explicit WaitingRoomWindow(UITheme_EWindow id) : WindowView<Context, UITheme_WaittingRoomScene>(id) {}

    void FirstInit() override { TimeSlider = &this->template Marked<SliderWidget>("TimeSlider"); }
    void OpenInit() override {
        this->JoinRoomType = UIWorld::JoinRoomType;
        this->RoomID = "NO." + UIWorld::JoinRoomID;
        this->CanUseExit = true;
        WaitingRoom::Listen(*this);
        isLinkLost_ = false;
        WaitingRoom::WatchLink(*this, [this] {
            if (!std::exchange(isLinkLost_, true))
                LinkLost();
        });
    }
    // Neither the count-down nor an answer to leaving comes any more.
    virtual void LinkLost() { WaitingRoom::ShowLinkLost(); }

private:
    Handle<SliderWidget> TimeSlider;
    bool isLinkLost_ = false;
};

} // namespace Vyperon
