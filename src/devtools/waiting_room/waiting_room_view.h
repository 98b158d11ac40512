// A plain waiting-room view on the keyboard-driven stub: the twenty places, the count-down and what the players do.
#pragma once

#include "devtools/waiting_room/stub_waiting_room.h"

namespace Vyperon {

class StubWaitingRoomView final : public Component {
public:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // What the view has heard, for the screen.
    struct Place {
        IWaitingRoom::JoinPlayer player;
        std::string doing;
    };
    const std::map<int, Place>& Places() const { return places_; }
    const std::string& Stage() const { return stage_; }
    IWaitingRoom& Room() const { return *room_; }

private:
    void Entered(int total, int ownIndex, const IWaitingRoom::Players& players);

    std::shared_ptr<StubWaitingRoom> room_;
    std::map<int, Place> places_;
    int total_ = 0;
    float secondsLeft_ = 0;
    std::string stage_ = "Outside";
};

} // namespace Vyperon
