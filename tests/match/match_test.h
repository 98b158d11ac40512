// The base of tests that run the real match scene.
#pragma once

#include "tests/support/engine_test.h"
#include "tests/support/match_rig.h"

namespace Vyperon {

class MatchTest : public EngineTest {
protected:
    using EGamerState = VyperPacket::EGamerState;
    using Key = MatchRig::Key;
    using Room = UIWorld::EJoinRoomType;

    // Three snakes that have landed after their birth; slot 0 is the own one.
    void EnterWithThreeSnakes(Room room = Room::Standard) {
        rig.gamers = {rig.Gamer(0, {0, 0, -5}), rig.Gamer(1, {2, 0, -5}), rig.Gamer(2, {20, 0, 0})};
        rig.Enter(room);
        engine.Run(2.1);
    }

    void Report(int slot, EGamerState state) {
        rig.gamers[slot].State = state;
        rig.SendStates();
    }

    // Writes the name down whenever the event is raised.
    void Note(Event<>& event, const char* name) {
        event.Add(&listener, [this, name] { notes.emplace_back(name); });
    }

    static std::size_t CountObjects() {
        std::size_t count = 0;
        Scenes::Top().Search(Inactive::Include, [&](SceneObject&) { return ++count, false; });
        return count;
    }

    MatchRig rig{engine};
    std::vector<std::string> notes;
};

MATCHER_P2(IsNear, place, reach, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, place) <= reach;
}

} // namespace Vyperon
