// The records that the client and the game server exchange. Every name, type and order here is wire format.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "foundation/math/vectors.h"
#include "network/packets/payload.h"

#include <memory>

namespace Vyperon {

// A text or list that may travel as null. It is used like a plain one and reads as empty when null.
// It starts null, and stops being so once it is assigned or filled.
template <class T>
class Nullable : public T {
public:
    Nullable() = default;
    Nullable(std::initializer_list<typename T::value_type> elements) : T(elements), isSet_(true) {}
    template <std::convertible_to<T> From>
    requires(!std::is_same_v<std::remove_cvref_t<From>, Nullable>) Nullable(From&& value)
        : T(std::forward<From>(value)), isSet_(true) {}

    bool IsNull() const { return !isSet_ && this->empty(); }

private:
    bool isSet_ = false;
};

using WireText = Nullable<std::string>;
template <class T>
using WireList = Nullable<std::vector<T>>;

namespace VyperPacket {

enum class EGamerState : std::uint8_t { None = 0, Die = 1, Jump = 2, Invisible = 4, SpeedUp = 8, God = 16 };

constexpr EGamerState operator|(EGamerState a, EGamerState b) {
    return static_cast<EGamerState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr EGamerState operator&(EGamerState a, EGamerState b) {
    return static_cast<EGamerState>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr EGamerState operator~(EGamerState state) {
    return static_cast<EGamerState>(~static_cast<int>(state));
}
constexpr bool HasFlag(EGamerState state, EGamerState flag) {
    return (state & flag) != EGamerState::None;
}

VY_ENUM(ERoomType, int, Standard = 0, Lumora = 2, Game1 = 3, Game2 = 4, Party = 5);
enum class ItemType : std::uint8_t { SmallFood, BigFood, Diamond, RandomBox };
enum class ETerrainTrigger : int { Warning, Fall };

struct Skill {
    enum class Category : std::uint8_t { None, Jump, Dive, Invisible, SpeedUp, SpeedDown };
};

constexpr std::uint8_t kNoKiller = 255;

struct GamerPacket {
    std::uint8_t PlayerSlot = 0;
    int SkinID = 0;
    EGamerState State = EGamerState::None;
    ExMath::Coordinate::Vector3 HeadPos;
    std::uint8_t KillerID = 0;
    std::uint8_t BackpackItem = 0;
    float BodyInterval = 0;
    float BodySizeRatio = 0;
    ExMath::Coordinate::Vector3 Velocity;
    int DiamondValue = 0;
    int Length = 0;
    float CooldownReduction = 0; // In percent.
    VY_FIELDS(PlayerSlot, SkinID, State, HeadPos, KillerID, BackpackItem, BodyInterval, BodySizeRatio, Velocity,
              DiamondValue, Length, CooldownReduction)
};

using GamerList = WireList<std::optional<GamerPacket>>;

struct GamersPacket {
    GamersPacket() = default;
    // That many absent entries.
    explicit GamersPacket(std::size_t size) : Gamers(std::vector<std::optional<GamerPacket>>(size)) {}

    GamerList Gamers;
    VY_FIELDS(Gamers)
};

struct EnterArenaPacket {
    int Slot = 0;
    GamerList Gamers;
    VY_FIELDS(Slot, Gamers)

    std::string ToString() const;
};

struct EnvironmentPacket {
    float Boundary = 0;
    VY_FIELDS(Boundary)
};

// The boundary comes as the record or as a bare float. Throws PayloadError for anything else.
EnvironmentPacket ReadEnvironment(const Value& value);

struct DropItemData {
    std::uint32_t id = 0;
    ItemType type = ItemType::SmallFood;
    ExMath::Coordinate::Vector3 position;
    VY_FIELDS(id, type, position)
};

struct DropItemPacket {
    WireList<std::optional<DropItemData>> all;
    WireList<std::optional<DropItemData>> added;
    WireList<std::uint32_t> removed;
    // The points that new items spread from, and for each point the ids of those items.
    WireList<ExMath::Coordinate::Vector3> spawnPoses;
    WireList<WireList<std::uint32_t>> spawnIDs;
    VY_FIELDS(all, added, removed, spawnPoses, spawnIDs)
};

struct GamerResultPacket {
    std::uint8_t Slot = 0;
    int Stake = 0;
    int Score = 0;
    WireText ItemID;
    int ItemNum = 0;
    VY_FIELDS(Slot, Stake, Score, ItemID, ItemNum)

    std::string ToString() const;
};

struct GameResultPacket {
    WireList<std::optional<GamerResultPacket>> Gamers;
    int BonusValue = 0;
    WireText TopRankItemID;
    int TopRankItemNum = 0;
    VY_FIELDS(Gamers, BonusValue, TopRankItemID, TopRankItemNum)

    std::string ToString() const;
};

struct GamerIdentity {
    std::uint8_t PlayerID = 0;
    WireText SkinID;
    WireText Name;
    VY_FIELDS(PlayerID, SkinID, Name)
};

// Travels as std::vector<RoomPacket>.
struct RoomPacket {
    std::uint8_t Type = 0; // Numbered as ERoomType.
    int ID = 0;
    int Price = 0;
    int CurrPlayerCount = 0;
    int MaxPlayerCount = 0;
    VY_FIELDS(Type, ID, Price, CurrPlayerCount, MaxPlayerCount)

    std::string RoomNumber() const;
    std::string ToString() const;
};

// Travels as std::vector<PlayerPacket>.
struct PlayerPacket {
    int SlotID = 0;
    WireText SkinID;
    WireText Name;
    bool IsReady = false;
    int Price = 0;
    VY_FIELDS(SlotID, SkinID, Name, IsReady, Price)
};

// The two join requests travel as JSON text. They hold the access token, so they are never logged.
struct JoinRoomInput {
    int RoomID = 0;
    std::string Token;
    std::string Name;
    std::string SkinID;
    VY_FIELDS(RoomID, Token, Name, SkinID)
};

struct QuickJoinInput {
    int Price = 0;
    ERoomType RoomType = ERoomType::Standard;
    std::string Token;
    std::string Name;
    std::string SkinID;
    VY_FIELDS(Price, RoomType, Token, Name, SkinID)
};

struct TerrainTriggerPacket {
    std::uint8_t GridId = 0;
    ETerrainTrigger TriggerType = ETerrainTrigger::Warning;
    VY_FIELDS(GridId, TriggerType)
};

} // namespace VyperPacket

struct GameEventCode {
    static constexpr std::uint8_t BATTLE = 0;
    static constexpr std::uint8_t BOUNCE = 1;
};

struct GameEvent {
    virtual ~GameEvent() = default;

    std::uint8_t eventCode = GameEventCode::BATTLE;
    VY_FIELDS(eventCode)
};

// A snake bounced off an obstacle.
struct BounceEvent : GameEvent {
    explicit BounceEvent(std::uint32_t obstacle = 0) : obstacleID(obstacle) { eventCode = GameEventCode::BOUNCE; }

    std::uint32_t obstacleID;
    VY_FIELDS(obstacleID, eventCode)
};

// An entry may be null.
using GameEvents = std::vector<std::shared_ptr<GameEvent>>;

// The server's own collision objects and rays, for a developer's view of the match.
namespace VyperGame {

namespace Gaming::PhysicEngine {
enum class ShapeType : int { Box = 0, Sphere = 1 };
} // namespace Gaming::PhysicEngine

namespace Gaming::SimpleGame {

using PhysicEngine::ShapeType;

class CollisionData {
public:
    CollisionData() = default;
    explicit CollisionData(float radius) : type(ShapeType::Sphere), _radius(radius) {}
    explicit CollisionData(const ExMath::Coordinate::Vector3& halfSize) : type(ShapeType::Box), _halfSize(halfSize) {}

    // Both throw std::logic_error for the other shape.
    float radius() const;
    const ExMath::Coordinate::Vector3& halfSize() const;
    void set_radius(float value) { _radius = value; }
    void set_halfSize(const ExMath::Coordinate::Vector3& value) { _halfSize = value; }

    ShapeType type = ShapeType::Box;
    float _radius = 0;
    ExMath::Coordinate::Vector3 _halfSize;
    VY_FIELDS(type, _radius, _halfSize)
};

struct SimpleGODebugData {
    int goid = 0;
    std::optional<CollisionData> colData;
    ExMath::Coordinate::Vector3 position;
    ExMath::Coordinate::Vector3 scale;
    VY_FIELDS(goid, colData, position, scale)
};

} // namespace Gaming::SimpleGame

namespace Packet {

struct RayDebugData {
    ExMath::Coordinate::Vector3 origin;
    ExMath::Coordinate::Vector3 direct;
    bool hasHit = false;
    WireList<int> hitGoIDs;
    VY_FIELDS(origin, direct, hasHit, hitGoIDs)
};

} // namespace Packet

namespace Gaming::SimpleGame {

// Every object to show now, in ascending goid order, and the rays of this packet.
struct SimpleGODebugPacket {
    WireList<std::optional<SimpleGODebugData>> datas;
    WireList<Packet::RayDebugData> rays;
    VY_FIELDS(datas, rays)
};

} // namespace Gaming::SimpleGame

} // namespace VyperGame

// The food of the first arenas, with a full list or the changes since the last packet.
enum class FoodType : std::uint8_t { Auto, SnakeDie, Diamond };

struct FoodData {
    std::uint32_t foodId = 0;
    FoodType foodCategory = FoodType::Auto;
    ExMath::Coordinate::Vector3 position;
    VY_FIELDS(foodId, foodCategory, position)
};

struct FoodPacket {
    WireList<FoodData> all;
    WireList<FoodData> added;
    WireList<std::uint32_t> removed;
    VY_FIELDS(all, added, removed)
};

} // namespace Vyperon
