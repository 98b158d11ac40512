// Gives every snake of the room its side once the match runs: the own snake against all others. Skill objects choose
// their targets by side, and report hits only for the snake marked as this client's. It also keeps the idle strike
// pointed at the own snake; the strike stays off unless the scene switches it on.
#pragma once

#include "combat/stages/turtle_lightning_event.h"

namespace Vyperon {

class RUDP_GamePlay_OnMessage;

class SceneEvent_M201 final : public Component {
public:
    static constexpr int kOwnCamp = 1, kOtherCamp = 2;

    Handle<::Vyperon::TurtleLightningEvent> TurtleLightningEvent;
    VY_FIELDS(TurtleLightningEvent)

    Handle<RUDP_GamePlay_OnMessage> Receiver;

    void OnStart() override;
    // Snakes that join later are set up on the next frame.
    void OnFrame() override;
};

} // namespace Vyperon
