// The managers of what concerns the whole match: the pot, the leaderboard and the result; the boundary and obstacles.
#pragma once

#include "engine/scene/scene_object.h"
#include "network/packets/records.h"

namespace Vyperon {

class Animation;

class DudavIzaveScoreManager final : public Component {
public:
    // The bonus pot.
    static inline int ServerBounce = 0;

    void BounceOperate(int value) { ServerBounce = value; }
    void GamerInfoOperate_Score(const VyperPacket::GamersPacket& packet);
    void GameResultOperate(const VyperPacket::GameResultPacket& packet);

    void OnCreated() override { ServerBounce = 0; }
};

class DudavIzaveEnivormentManager final : public Component {
public:
    static constexpr float kFirstBoundary = 30;
    // The radius beyond which the storm rages.
    static inline float ServerBoundary = kFirstBoundary;

    void EnivormentOperate(const VyperPacket::EnvironmentPacket& environment);
    void GameEventOperate(const GameEvents& events);

    void OnCreated() override;

private:
    // The objects tagged "Obstacle", by the number that their name starts with.
    std::map<std::uint32_t, Handle<Animation>> obstacles;
};

} // namespace Vyperon
