// An early harness of the match: it mirrored every snake of an older whole-world state, each by a path model with
// pooled body objects and a row of objects at the server's own body nodes. Nothing in the game sets that state; a
// test scene or a developer does.
#pragma once

#include "engine/scene/template.h"
#include "foundation/collections/game_obj_pool.h"
#include "match/snake/snake.h"
#include "network/packets/direction.h"
#include "network/packets/older_records.h"

namespace Vyperon {

class GameProcess;
using VyperPacket::EGamerState;

// The pool "body" of body objects.
class SnakeBodyManager final : public Component {
public:
    static constexpr int kPooled = 100;

    Template defaultTemplate;
    VY_FIELDS(defaultTemplate)

    Vyperon::PoolMgr* PoolMgr = nullptr;

    std::vector<SceneObject*> GetBody(int count);
    void Recycle(const std::vector<SceneObject*>& bodies);
    Template LoadSkin(int skinId, std::string_view skinName) const;

    void OnCreated() override { PoolMgr = &Vyperon::PoolMgr::GetInst(); }
    void OnStart() override;
};

class SnakeController final : public Component {
public:
    static constexpr float kBodyHeight = 0.35f, kOnlineBodyHeight = 0.45f;

    Template onlineBodyTemplate;
    VY_FIELDS(onlineBodyTemplate)

    std::uint8_t playerId = 0, skinId = 0;
    EGamerState state = EGamerState::Die;
    std::optional<Snake> snake;
    // Front first.
    std::vector<SceneObject*> bodygos, onlineBodies;
    GameObjPool* onlinePool = nullptr;

    // The path model starts still: `speed` is not passed on.
    void Init(const Vec3& pos, const Vec3& direct, float speed, float steer, int length, float padding,
              std::vector<SceneObject*> bodies);
    // Only once the pool "online" exists.
    void UpdateOnlineBodies(const std::vector<Vec3>& positions);
    void SetData(std::uint8_t player, std::uint8_t skin, EGamerState gamerState);
    void OnUpdate(float deltaTime);
    void SetHead(const Vec3& pos) { snake->SetHead(pos); }
    void AddBody(const std::vector<SceneObject*>& bodies);
    // The tail end first.
    std::vector<SceneObject*> RemoveBody(int count);
    std::vector<SceneObject*> Die() { return std::exchange(bodygos, {}); }
    int BodyLength() const { return snake->Length(); }
    int BodyGoCount() const { return static_cast<int>(bodygos.size()); }
};

class SnakeMoveReceiver final : public Component {
public:
    static constexpr float kPadding = 0.25f;

    Template controllerTemplate;
    VY_FIELDS(controllerTemplate)

    std::optional<GamingServer::Gaming::Packet::WorldState> state;
    float deltaTime = 0;
    std::vector<Handle<SnakeController>> controllers;

    void UpdateHead(SnakeController& controller, const GamingServer::Gaming::Packet::Gamer& gamer) const;
    void UpdateBody(SnakeController& controller, int length) const;

    void OnStart() override;
    void OnFrame() override;

private:
    void Follow(SnakeController& controller, const GamingServer::Gaming::Packet::Gamer& gamer) const;

    Handle<GameProcess> gameProcess;
    Handle<SnakeBodyManager> bodyMgr;
};

} // namespace Vyperon
