// Plays one snake: it seeks food, now and then cuts across a rival, avoids bodies and the storm, and revives.
#pragma once

#include "local_servers/game/arena.h"

namespace Vyperon::LocalServers {

class ComputerPlayer {
public:
    explicit ComputerPlayer(Slot slot) : slot(slot) {}

    void Step(Arena& arena, float seconds);

    const Slot slot;

private:
    Vec3 ChooseGoal(const Arena& arena, const Snake& self) const;

    float secondsToThought_ = 0;
    float secondsToMoodChange_ = 0;
    bool isHunting_ = false;
};

} // namespace Vyperon::LocalServers
