// The receiving end of the combat text channel: skill uses, statuses and monsters that the server announces. It also
// knows whether the match is running.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class RUDP_GamePlay_OnMessage final : public Component {
public:
    static inline Handle<RUDP_GamePlay_OnMessage> Instance;

    // Set when the server starts the match, and when the snakes have begun to move.
    bool IsPlayGame = false;
    bool IsPlayGame_LoadAll = false;

    // Opens the clouds.
    void On_GameStart();
    void On_GameStart_LoadAll();
    // A text with a missing field, a field that is no number or a row that the lists lack is logged and dropped.
    void On_Message(std::string_view text);

    void OnCreated() override { Instance = this; }
};

} // namespace Vyperon
