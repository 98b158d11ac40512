// The static hub of the running match: its events, its flags and its kind of room. The one instance, in the match
// scene, only clears the flags.
#pragma once

#include "match/snake/dudav_izave.h"

namespace Vyperon {

class Texture;

namespace MatchLayer {
// The offline simulation's spheres.
inline constexpr int kBody = 8, kFood = 9, kHead = 10, kCollector = 11;
inline constexpr int kGround = 12;
} // namespace MatchLayer

struct GamePlay_TagManager {
    static constexpr const char* Invincible_Object = "Invincible_Object";
    static constexpr const char* Invincible_Floor = "Invincible_Floor";
    static constexpr const char* Character_Head = "Character_Head";
};

class DudavIzaveWorldManager final : public Component {
public:
    static constexpr int kOrder = -10;
    enum class RoomType : std::uint8_t { Standard, Practice, Lumora, Train, DebugOffLine };

    // Raised once the own snake has been found.
    static inline Event<> StartGame;
    // A snake has bounced off an obstacle of kind 0 or 1.
    static inline Event<std::uint8_t> PlayerObstacle;
    static inline Event<> Event_timesUp, Event_countDown;

    // Set once the snakes move, and once the result has come.
    static inline bool isStartGame = false, isEndGame = false;
    static inline RoomType CurrentRoomType = RoomType::Standard;
    static bool IsOffline() { return CurrentRoomType == RoomType::Train || CurrentRoomType == RoomType::DebugOffLine; }

    static void FireStartGame() { StartGame.Raise(); }
    static void FirePlayerObstacle(std::uint8_t kind) { PlayerObstacle.Raise(kind); }
    static void Time_countDown() { Event_countDown.Raise(); }
    static void Snake_GameStart();
    static void Score_TimeUp();

    static DudavIzave* GetDudavIzaveFromID(std::uint8_t id);
    // The first other snake with a segment close to the place.
    static DudavIzave* GetEnemy(std::uint8_t id, const Vec3& diePos);
    static std::string GetModelNameFromHeroID(int id);

    // Whether every bit of the flag is set.
    static bool hasFlag(VyperPacket::EGamerState state, VyperPacket::EGamerState flag) {
        return (state & flag) == flag;
    }
    static bool hasFlag(int state, int flag) { return (state & flag) == flag; }

    // A coordinate that no arena can have, NaN included, becomes 0.
    static Vec3 ExMath2Engine(const ExMath::Coordinate::Vector3& vector);
    static ExMath::Coordinate::Vector3 ExMath2Engine(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }
    static bool IsSamePlace(const Vec3& a, const Vec3& b) { return Math::SquaredLength(a - b) < 1e-10f; }

    // A skin's face, or white.
    static std::shared_ptr<Texture> GetTexture(const std::string& pictureName);
    // A new grid of random alphas, by which a shed segment crumbles.
    static std::shared_ptr<Texture> GetClipTexture();
    static void Vibrate();

    void OnCreated() override { isStartGame = isEndGame = false; }
};

} // namespace Vyperon
