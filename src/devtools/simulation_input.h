// A keyboard panel for trying match commands without the match's controls: S steers to 0°, A starts stepping through
// the headings, H casts the chosen skill, B broadcasts, V sends a combat text, and J quick-joins a room.
#pragma once

#include "engine/scene/component.h"
#include "network/packets/direction.h"
#include "network/packets/player_io.h"

namespace Vyperon {

class SimulationInput final : public Component {
public:
    static constexpr float kFirstCallSeconds = 1, kTurnSeconds = 0.5f, kSlowSeconds = 0.05f;
    static constexpr int kQuickJoinPrice = 10;

    float Speed = 1;
    float sspeed = 0, a = 0.1f;
    std::uint8_t i = 1;
    VY_FIELDS(Speed, sspeed, a, i)

    Controller::Direction::D32 direction32{};
    VyperPacket::Skill::Category skill = VyperPacket::Skill::Category::None;
    // The scene's match sender once the scene has started.
    IPlayerOutput* gameProcess = nullptr;

    void OnStart() override;
    void OnFrame() override;

private:
    void Turn();
    void SlowDown();
};

} // namespace Vyperon
