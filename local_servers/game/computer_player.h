// Plays one snake: it seeks food, now and then cuts across a rival, avoids bodies and the storm, and revives.
#pragma once

#include "local_servers/game/arena.h"

namespace Vyperon::LocalServers {

class ComputerPlayer {
public:
    explicit ComputerPlayer(Slot slot) : slot(slot) {}

    // The way it looked along its chosen heading at its last thought: how far it found free, and whether something
    // stopped the look before its full reach.
    struct Look {
        Vec3 origin;
        Vec3 reach;
        bool isBlocked = false;
    };

    // Its look, when it thought in this step.
    void Step(Arena& arena, float seconds);
    const std::optional<Look>& LookOfThisStep() const { return look_; }

    const Slot slot;

private:
    Vec3 ChooseGoal(const Arena& arena, const Snake& self) const;

    float secondsToThought_ = 0;
    float secondsToMoodChange_ = 0;
    bool isHunting_ = false;
    std::optional<Look> look_;
};

} // namespace Vyperon::LocalServers
