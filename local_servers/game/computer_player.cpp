#include "local_servers/game/computer_player.h"

#include "engine/math/random.h"

namespace Vyperon::LocalServers {
namespace {

constexpr float kReviveSeconds = 4;
constexpr float kHuntRange = 9;
constexpr float kHuntChance = 0.35f;
constexpr float kLeastEnergyToChase = 14;
constexpr float kLookAhead = 2.4f;
constexpr float kClearance = 0.65f;

// Where another snake's head is about to go. A newborn sets off along its heading when its hold ends, and is spared
// for its first seconds, so its way is kept clear; a rival's head is met head-on there, which kills both.
bool IsInTheWayOfHead(const Snake& other, const Vec3& point, bool isFoe) {
    const bool isHeld = !other.IsMoving(), isSpared = !other.IsFairGame();
    if (!isSpared && !isFoe)
        return false;
    const float length = isHeld ? 5 : isSpared ? 3 : 1.5f, halfWidth = isSpared ? 1.2f : 1;
    const Vec3 along = Along(other.heading);
    Vec3 offset = point - other.head;
    offset.y = 0;
    return glm::distance(offset, along * std::clamp(glm::dot(offset, along), 0.0f, length)) < halfWidth;
}

// How far the snake can go along the heading before something is in the way, up to the look-ahead.
float FreeDistance(const Arena& arena, const Snake& self, float heading) {
    constexpr float kStride = 0.4f;
    Vec3 probe = self.head;
    float turned = self.heading;
    for (float distance = 0; distance < kLookAhead; distance += kStride) {
        turned = Math::LerpAngle(turned, heading, 0.4f); // About what it turns in one stride.
        probe += Along(turned) * kStride;
        const auto isWithin = [&](float reach) {
            return [&probe, reach](const Vec3& point) { return Math::SquaredLength(point - probe) < reach * reach; };
        };
        const auto isInTheWay = [&](const Snake& other) {
            if (&other == &self || !other.isAlive)
                return false;
            const bool isFoe = arena.AreFoes(self, other);
            return IsInTheWayOfHead(other, probe, isFoe) ||
                   (isFoe && std::ranges::any_of(other.segments, isWithin(kClearance)));
        };
        if (glm::length(probe) > Arena::kRadius - 1 || std::ranges::any_of(arena.Snakes(), isInTheWay) ||
            std::ranges::any_of(Arena::Bumpers(), isWithin(Arena::kBumperRadius + 0.3f)))
            return distance;
    }
    return kLookAhead;
}

float Appeal(const Food& food) {
    return food.type == VyperPacket::ItemType::Diamond ? 8 : food.type == VyperPacket::ItemType::BigFood ? 3 : 1;
}

} // namespace

void ComputerPlayer::Step(Arena& arena, float seconds) {
    look_.reset();
    Snake& self = *arena.Find(slot);
    if (!self.isAlive && self.seconds >= kReviveSeconds)
        arena.Birth(self, arena.FreeSpot());
    if ((secondsToMoodChange_ -= seconds) <= 0) {
        secondsToMoodChange_ = Random::Range(3.0f, 7.0f);
        isHunting_ = Random::Value() < kHuntChance;
    }
    // It thinks only now and then, which is what lets a player catch it out.
    if (!self.IsMoving() || (secondsToThought_ -= seconds) > 0)
        return;
    secondsToThought_ = Random::Range(0.15f, 0.4f);

    const float toGoal = HeadingOf(ChooseGoal(arena, self) - self.head);
    float mostFree = -1;
    for (const float swerve : {0, 35, -35, 70, -70, 110, -110, 160, -160}) {
        const float free = FreeDistance(arena, self, toGoal + swerve);
        if (free > mostFree)
            std::tie(mostFree, self.wantedHeading) = std::pair(free, toGoal + swerve);
        if (free == kLookAhead)
            break;
    }
    self.isSpeeding = isHunting_ && self.energy > kLeastEnergyToChase && mostFree == kLookAhead;
    look_ = Look{self.head, Along(self.wantedHeading) * std::max(mostFree, 0.0f), mostFree < kLookAhead};
}

Vec3 ComputerPlayer::ChooseGoal(const Arena& arena, const Snake& self) const {
    Vec3 goal(0);
    if (glm::length(self.head) > arena.boundary - 1)
        return goal;

    float nearest = kHuntRange;
    for (const Snake& rival : arena.Snakes()) {
        const float distance = glm::distance(rival.head, self.head);
        if (isHunting_ && rival.IsFairGame() && arena.AreFoes(self, rival) && distance < nearest)
            std::tie(nearest, goal) = std::pair(distance, rival.head + Along(rival.heading) * 2.0f);
    }
    if (nearest < kHuntRange)
        return goal;

    float bestScore = 0;
    for (const Food& food : arena.Foods()) {
        // Food behind or close beside it costs a whole turn.
        const Vec3 way = food.position - self.head;
        const float detour = 2 * (1 - glm::dot(Math::Normalized(way), Along(self.heading)));
        const float score = Appeal(food) / (glm::length(way) + detour + 0.5f);
        if (score > bestScore && glm::length(food.position) < arena.boundary - 1)
            std::tie(bestScore, goal) = std::pair(score, food.position);
    }
    return goal;
}

} // namespace Vyperon::LocalServers
