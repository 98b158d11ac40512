// The script of the offline debug room: a ring of snakes, each chasing the one before it.
// Fallen computer snakes leave after a moment. End pauses, Home goes on, and + skips to the next colour theme.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

class standardTest final : public Component {
public:
    int characterNum = 20;
    float bornRadius = 20;
    std::uint8_t youWantSkinName = 1;
    bool debugColider = false;

    // Degrees between neighbours on the ring, in whole numbers, so that 7 snakes stand 51 degrees apart and leave a
    // wider gap between the last and the first.
    int perDeg = 0;
    // The snake that this physics step steers.
    int pointer = 0;

    // Where snake `id` of `count` is born on a ring of this radius.
    static Vec3 BornPlace(int id, int count, float radius);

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
