// The sending end of the combat text channel.
#pragma once

#include "engine/scene/scene_object.h"
#include "network/packets/records.h"

namespace Vyperon {

class RUDP_GamePlay_SendMessage final : public Component {
public:
    static inline Handle<RUDP_GamePlay_SendMessage> Instance;

    // A movement skill is a command rather than a text. In an offline room it goes to the simulation.
    static void UseSkill(VyperPacket::Skill::Category category);

    void OnCreated() override { Instance = this; }
};

} // namespace Vyperon
