// The first generation of match-feed receivers, with the records that go with them: food by id in three pools, the
// arena's boundary, obstacles that play a hit when a snake bounces off them, and a result that needs nothing. Today's
// match scene does these jobs with its food and environment managers; these work in any scene that holds them.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "foundation/collections/game_obj_pool.h"
#include "match/snake/dudav_izave.h"
#include "network/gameserver/receivers.h"
#include "network/packets/records.h"

#include <deque>
#include <stdexcept>

namespace Vyperon {

// The codes of the items that a backpack holds.
enum class BackpackItemCode : std::int32_t {
    None,
    Jump,
    SpeedUp,
    Tornado,
    Thunder,
    Frost,
    Missile,
    Poison,
    Bomb,
    Invincible,
    Fireball,
    Foggy,
};

struct ItemCodeMethods {
    static constexpr int kCodes = 12;

    static std::uint8_t ToByte(BackpackItemCode code) { return static_cast<std::uint8_t>(code); }
    // Throws std::range_error for a byte that names no code.
    static BackpackItemCode ToCode(std::uint8_t code) {
        if (code >= kCodes)
            throw std::range_error("Byte is out of BackpackItemCode range.");
        return static_cast<BackpackItemCode>(code);
    }
};

// What the offline simulation tells of a racial skill.
enum class RSType : std::uint8_t { staticNerf, staticBuff, moveNerf, other };
// The statuses that a racial skill gives, which a snake's view wears.
using RSStatus = DudavIzave::rsStatus;
struct RacialSkillData {
    RSType type = RSType::staticNerf;
    std::uint8_t id = 0;
    Vec3 position;
    float scale = 0, duration = 0, spellTime = 0;
    VY_FIELDS(type, id, position, scale, duration, spellTime)
};
struct RSStatusBoardCastData {
    std::uint8_t id = 0;
    RSStatus status = RSStatus::neuter;
    VY_FIELDS(id, status)
};

// Plain holders.
struct EnergyConsume {
    std::string Consumer;
    float ePosX = 0, ePosY = 0, ePosZ = 0;
    VY_FIELDS(Consumer, ePosX, ePosY, ePosZ)
};
struct FixedFrameDate {
    std::string remoteID, remoteNickname, remoteModelName;
    std::vector<float> remotePosition, remoteEulerAngle;
    int remoteStatus = 0, remoteLength = 0, remoteBeatTimes = 0, remoteEnergy = 0, remoteHighestEnergy = 0,
        remoteDiamond = 0;
    VY_FIELDS(remoteID, remoteNickname, remoteModelName, remotePosition, remoteEulerAngle, remoteStatus, remoteLength,
              remoteBeatTimes, remoteEnergy, remoteHighestEnergy, remoteDiamond)
};
// A character's two renderers: its still parts, and the parts that its animation bends.
class CharacterData final : public Component {
public:
    Handle<Vyperon::MeshRenderer> MeshRenderer, SkinnedMeshRenderer;
    VY_FIELDS(MeshRenderer, SkinnedMeshRenderer)
};

// On every food object.
class FoodEntity final : public Component {
public:
    std::uint32_t foodId = 0;
    FoodType category = FoodType::Auto;
};

// Shows the food of key 0: a full list replaces what is shown, or the changes come one by one.
class FoodManager final : public Component, public IDataReceiver {
public:
    // One pool for each kind of food, registered by name for the whole run.
    struct Kind {
        std::string tag;
        Template prefab;
        int poolSize = 50;
        VY_FIELDS(tag, prefab, poolSize)
    };
    Kind auto_, diamond_, die_;
    VY_FIELDS(auto_, diamond_, die_)

    static constexpr const char* kAutoPool = "AutoFood";
    static constexpr const char* kDiamondPool = "DiamondFood";
    static constexpr const char* kDiePool = "DieFood";

    PoolMgr* PoolMgr_ = nullptr;
    std::vector<Handle<FoodEntity>> foodList;
    GameObjPool* autoPool = nullptr;
    GameObjPool* diamondPool = nullptr;
    GameObjPool* diePool = nullptr;

    void OnStart() override;
    ByteCode SwitchCode() const override { return 0; }
    void GameDataReceive(const Value& value) override;

    void CreateFood(std::uint32_t id, const Vec3& position, FoodType category);
    void RemoveFood(SceneObject& object, FoodType category);
    void UpdateAllFoods(const FoodPacket& packet);
    void UpdateSubFoods(const FoodPacket& packet);

private:
    GameObjPool* PoolOf(FoodType category) const;
    // Takes the shown food whose ids the test picks out of the list, and returns them to their pools.
    void RemoveWhere(const std::function<bool(std::uint32_t)>& test);
};

class ObstacleEntity final : public Component {
public:
    std::uint32_t id = 0;
    std::any shape;
    Handle<SceneObject> obj;

    void OnCreated() override { obj = &Object(); }
};

// Keeps the arena's boundary from key 4.
class ObstacleManager final : public Component, public IDataReceiver {
public:
    Template obstaclePrefab;
    VY_FIELDS(obstaclePrefab)

    static constexpr const char* kPool = "Obstacle";
    static constexpr int kPoolSize = 15;

    GameObjPool* pool = nullptr;
    float boundary = 30;
    std::vector<Handle<ObstacleEntity>> obstacles;

    void OnStart() override;
    ByteCode SwitchCode() const override { return VyperPacket::EServerGameCode::Environment; }
    void GameDataReceive(const Value& value) override;
};

// Plays the hit of every obstacle that a snake bounced off, from key 5.
class GameEventNotification final : public Component, public IDataReceiver {
public:
    ByteCode SwitchCode() const override { return VyperPacket::EServerGameCode::GameEvent; }
    void GameDataReceive(const Value& value) override;
};

// Takes the result of key 255 and does nothing with it.
class GameEndHandler final : public Component, public IDataReceiver {
public:
    ByteCode SwitchCode() const override { return VyperPacket::EServerGameCode::GameResult; }
    void GameDataReceive(const Value&) override {}
};

class PacketHandler;

// For the scene that shows these receivers at work: once a second it sends them, as framed wire packets, food that
// comes and goes, now and then a full list, a new boundary and a bounce off one of the obstacles named "1" to
// `obstacleCount`.
class OlderHandlersDemo final : public Component {
public:
    int obstacleCount = 3;
    float foodRadius = 4;
    VY_FIELDS(obstacleCount, foodRadius)

    OlderHandlersDemo();
    ~OlderHandlersDemo() override;

    void OnStart() override;
    // One round of the feed.
    void Send();

private:
    std::unique_ptr<PacketHandler> feed_;
    std::deque<std::uint32_t> shown_;
    std::uint32_t nextId_ = 1;
    int round_ = 0;
};

} // namespace Vyperon
