// The world of one match: snakes, food and the closing boundary. It knows nothing of clients or accounts.
#pragma once

#include "engine/math/math.h"
#include "network/packets/records.h"

#include <deque>
#include <list>

namespace Vyperon::LocalServers {

using Slot = std::uint8_t;

// What a snake has achieved in the match, over all its lives.
struct Tally {
    int kills = 0;
    int killedLength = 0;
    int maxLength = 0;
    float longestLifeSeconds = 0;
    int smallFood = 0;
    int bigFood = 0;
    int diamondsCollected = 0;
};

struct Snake {
    static constexpr float kBirthEnergy = 8;

    struct Status {
        int row;
        Slot caster;
        float secondsLeft;
        float drainPerSecond;
        int defensePercent;
    };

    Slot slot = 0;
    int skin = 0;
    bool isMonster = false;
    // Of the usual speed.
    float speedShare = 1;

    bool isAlive = false;
    // Since its last birth or death.
    float seconds = 0;
    Slot killer = VyperPacket::kNoKiller;
    // The whole part is the number of segments.
    float energy = kBirthEnergy;
    int diamonds = 0;
    std::vector<Status> statuses;
    Tally tally;

    // Degrees, counter-clockwise from +x.
    float heading = 0;
    float wantedHeading = 0;
    bool isSpeeding = false;
    std::optional<float> jumpSeconds;
    float secondsSinceBounce = 0;
    Vec3 head;
    // Where the head has been, newest first, and the segments that lie along that.
    std::deque<Vec3> trail;
    std::vector<Vec3> segments;

    // An axis-aligned box around the body, which no head outside it, grown by that head's radius, can touch.
    struct Box {
        Vec3 centre{0}, halfSize{0};
    };
    Box BodyBox() const;

    float SizeRatio() const { return 1 + energy / 100; }
    float Radius() const;
    float Speed() const;
    bool IsMoving() const;
    // A newborn neither hurts nor can be hurt.
    bool IsTangible() const;
    // Computer players neither hunt nor cast at a snake in its first seconds, which gives a newborn time to grow.
    bool IsFairGame() const { return isAlive && seconds >= kSparedSeconds; }
    static constexpr float kSparedSeconds = 20;
    void Jump();
    VyperPacket::GamerPacket ToPacket() const;
};

struct Food {
    std::uint32_t id;
    VyperPacket::ItemType type;
    Vec3 position;
    int diamonds;
};

// The unit vector of a heading, and the heading of a vector.
Vec3 Along(float heading);
float HeadingOf(const Vec3& direction);

class Arena {
public:
    // Beyond this is death; between it and the boundary a snake wastes away.
    static constexpr float kRadius = 30;
    static constexpr float kBumperRadius = 0.7f;
    // As the maps show them. A bumper's id is its place here plus one.
    static const std::vector<Vec3>& Bumpers();

    // In a raid the players are one side and the monsters the other; otherwise everyone is on their own.
    explicit Arena(bool isRaid) : isRaid_(isRaid) {}

    // The snake is dead until it is born.
    Snake& Add(Slot slot, int skin);
    // What it carries falls to the floor.
    void Remove(Slot slot);
    Snake* Find(int slot);
    std::list<Snake>& Snakes() { return snakes_; }
    const std::list<Snake>& Snakes() const { return snakes_; }
    const std::vector<Food>& Foods() const { return foods_; }

    // It faces the centre.
    void Birth(Snake& snake, const Vec3& position);
    void Place(Snake& snake, const Vec3& position);
    // A spot clear of the bumpers, at least kNewbornStormRoom inside the storm, and kNewbornRoom from any body and more
    // from any head and from a closing storm, if a few dozen tries find one; else the roomiest that they found.
    static constexpr float kNewbornRoom = 5;
    static constexpr float kNewbornStormRoom = 3;
    Vec3 FreeSpot() const;
    // Takes segments, less what the victim's statuses ward off. A snake that gets too short dies.
    void Hurt(Snake& victim, float segments, Snake* attacker);
    void Kill(Snake& victim, Snake* killer);
    bool AreFoes(const Snake& a, const Snake& b) const;

    void Step(float seconds);
    float boundary = kRadius;

    // What has happened since these were last taken.
    std::optional<VyperPacket::DropItemPacket> TakeFoodChanges() { return std::exchange(foodChanges_, {}); }
    GameEvents TakeEvents() { return std::exchange(events_, {}); }

private:
    void Move(Snake& snake, float seconds);
    void Bounce(Snake& snake);
    void Waste(Snake& snake, float seconds);
    void Eat(Snake& snake);
    void Collide();
    void RenewPellets();
    void DropDiamonds(Snake& snake);
    std::uint32_t AddFood(VyperPacket::ItemType type, const Vec3& position, int diamonds = 0);
    template <class Predicate>
    void RemoveFood(Predicate isGone);
    VyperPacket::DropItemPacket& FoodChanges();

    const bool isRaid_;
    std::list<Snake> snakes_;
    std::vector<Food> foods_;
    std::uint32_t nextFoodId_ = 0;
    std::optional<VyperPacket::DropItemPacket> foodChanges_;
    GameEvents events_;
};

} // namespace Vyperon::LocalServers
