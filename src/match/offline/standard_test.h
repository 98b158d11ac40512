// The script of the offline debug room: a ring of snakes, each chasing the one before it.
// End pauses, Home goes on, and + skips to the next colour theme.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class standardTest final : public Component {
public:
    int characterNum = 20;
    float bornRadius = 20;
    std::uint8_t youWantSkinName = 1;
    bool debugColider = false;

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    int ticker = 0;
};

} // namespace Vyperon
