// Gives every snake of the room its side once the match runs: the own snake against all others. Skill objects choose
// their targets by side, and report hits only for the snake marked as this client's.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class RUDP_GamePlay_OnMessage;

class SceneEvent_M201 final : public Component {
public:
    static constexpr int kOwnCamp = 1, kOtherCamp = 2;

    Handle<RUDP_GamePlay_OnMessage> Receiver;

    // Snakes that join later are set up on the next frame.
    void OnFrame() override;
};

} // namespace Vyperon
