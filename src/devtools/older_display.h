// An early display of one player from the older world state: the agent takes the state's position, turns toward its
// heading, and grows a chain of body nodes, at most one each frame.
#pragma once

#include "engine/scene/template.h"
#include "network/packets/older_records.h"

namespace Vyperon {

class Node final : public Component {
public:
    std::uint8_t PlayerId = 255;
    VY_FIELDS(PlayerId)

    // Jumps there; the duration is not used.
    void SetTarget(const Vec3& position, float duration);
};

class GamerAgent final : public Component {
public:
    static constexpr int kHeadings = 32;
    static constexpr float kHeadingStep = 11.25f;

    Template NodeTemplate;
    float angleConst = 0;
    VY_FIELDS(NodeTemplate, angleConst)

    // The own agent's position.
    static inline Vec3 head{0};

    std::vector<Handle<SceneObject>> Bodys;
    Handle<SceneObject> SubbodyRoot;
    std::optional<GamingServer::Gaming::Packet::Gamer> _Gamer;
    float targetAngle = 0, Ping = 0;
    double lastWorldStateTime = 0;
    // Ground directions of the 32 headings, from entry 1; entry 0 stays empty.
    std::array<std::array<float, 3>, kHeadings + 1> AngleofAspect{};

    void UpdateState(const GamingServer::Gaming::Packet::Gamer& gamer);
    void DestoryState();
    void AddNode();

    void OnStart() override;
    void OnFrame() override;
};

} // namespace Vyperon
