// The script of the offline debug room: a ring of snakes, each chasing the one before it.
// Fallen computer snakes leave after a moment. End pauses, Home goes on, and + skips to the next colour theme.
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

    // How long a fallen computer snake lies before it leaves.
    static constexpr float kSecondsBeforeLeaving = 2;

private:
    int ticker = 0;
    std::vector<int> stepsDead;
};

} // namespace Vyperon
