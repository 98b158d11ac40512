/*
 * Simulates a match: Step moves each snake, charges it for boosting, storm and statuses and lets
 * it eat, then settles the crashes among all snakes and tops up the pellets. A body is kept twice,
 * as the trail of places where the head has been, newest first, and as segments laid out afresh
 * along that trail after each move. Energy is both health and length, and every death goes through
 * Kill, which turns body and diamonds into food. Food comes and goes through AddFood and
 * RemoveFood, which also note each change in the packet under foodChanges_.
 */
#include "local_servers/game/arena.h"

#include "engine/math/random.h"
#include "foundation/math/exmath_engine.h"

namespace Vyperon::LocalServers {
namespace {

using VyperPacket::EGamerState;
using VyperPacket::ItemType;

// Movement, growth and death match the training room's simulation.
constexpr float kCruiseSpeed = 1.875f;
constexpr float kBoostSpeed = 3.75f;
constexpr float kMonsterSpeed = 1.5f;
constexpr float kTurnLeftAfterTenthSecond = 0.8f;
constexpr float kStillSeconds = 2;
constexpr float kIntangibleSeconds = 3;
constexpr float kJumpSeconds = 1.2f;
constexpr float kJumpHeight = 1.5f;
constexpr float kSegmentRadius = 0.15f;
constexpr float kSegmentSpacing = 0.25f;
constexpr float kPickUpRadius = 0.6f;
constexpr float kMaxEnergy = 80;
constexpr float kLeastEnergyToBoost = 4.1f;
constexpr float kFatalEnergy = 3.9f;
constexpr float kDrainPerSecond = 0.5f;
constexpr float kSmallFoodEnergy = 0.5f;
constexpr float kBigFoodEnergy = 1;

// 40 units, which is room for 80 segments at twice the basic spacing.
constexpr float kTrailLength = kMaxEnergy * kSegmentSpacing * 2;
constexpr float kBounceEventSeconds = 0.5f;
constexpr int kPelletsInFullArena = 600;
constexpr int kLeastPellets = 150;
constexpr std::size_t kMaxFoods = 1000;
constexpr int kMaxDiamondsDropped = 24;
constexpr int kDiamondsInRing = 8;

Vec3 OnFloor(Vec3 point) {
    point.y = 0;
    return point;
}

// Walks back along the trail and sets a segment at each multiple of the spacing. With a spacing of
// 0.25, 0.2 walked and a next stretch of 0.1, segment 1 lands halfway along that stretch. The
// trail must hold at least the head.
void LaySegments(Snake& snake) {
    const auto count = static_cast<std::size_t>(std::max(snake.energy, 1.0f));
    const float spacing = kSegmentSpacing * snake.SizeRatio();
    snake.segments.assign(1, snake.head);
    float walked = 0;
    std::size_t point = 1;
    for (; point < snake.trail.size() && walked < kTrailLength; ++point) {
        const Vec3 &from = snake.trail[point - 1], &to = snake.trail[point];
        const float length = glm::distance(from, to);
        // A stretch of no length never gets to the division, because the round before has already
        // placed all that lies short of walked.
        while (snake.segments.size() < count && spacing * snake.segments.size() < walked + length)
            snake.segments.push_back(Math::Lerp(from, to, (spacing * snake.segments.size() - walked) / length));
        walked += length;
    }
    // Drops the points beyond the trail length. A trail still too short for the whole body leaves
    // the remaining segments stacked on its last point.
    snake.trail.resize(point);
    snake.segments.resize(count, snake.trail.back());
}

} // namespace

// Degrees from the x axis toward the z axis; HeadingOf is the inverse.
Vec3 Along(float heading) {
    return {std::cos(heading * kDegToRad), 0, std::sin(heading * kDegToRad)};
}

float HeadingOf(const Vec3& direction) {
    return std::atan2(direction.z, direction.x) * kRadToDeg;
}

// Grown by the body's radius, so that it encloses the segments' full width and not just their
// centres. A dead snake has no segments and gets a box of no size at its head.
Snake::Box Snake::BodyBox() const {
    if (segments.empty())
        return {head, Vec3(0)};
    Vec3 low = segments.front(), high = segments.front();
    for (const Vec3& segment : segments)
        low = glm::min(low, segment), high = glm::max(high, segment);
    return {(low + high) / 2.0f, (high - low) / 2.0f + Vec3(Radius())};
}

float Snake::Radius() const {
    return kSegmentRadius * SizeRatio();
}

float Snake::Speed() const {
    return speedShare * (isMonster ? kMonsterSpeed : isSpeeding ? kBoostSpeed : kCruiseSpeed);
}

// A newborn stands still for 2 seconds and is intangible for 3, so for one second it moves without
// crashing or being hurt.
bool Snake::IsMoving() const {
    return isAlive && seconds >= kStillSeconds;
}

bool Snake::IsTangible() const {
    return isAlive && seconds >= kIntangibleSeconds;
}

// jumpSeconds has a value only in the air, so a second jump has to wait until Move clears it on
// landing.
void Snake::Jump() {
    if (IsMoving() && !jumpSeconds)
        jumpSeconds = 0;
}

// A dead snake reports Die alone, without the flags of the living. Invisible stands for not yet
// being tangible.
VyperPacket::GamerPacket Snake::ToPacket() const {
    const auto flag = [](bool isSet, EGamerState bit) { return isSet ? bit : EGamerState::None; };
    const EGamerState living = flag(!IsTangible(), EGamerState::Invisible) | flag(isSpeeding, EGamerState::SpeedUp) |
                               flag(jumpSeconds.has_value(), EGamerState::Jump);
    return {.PlayerSlot = slot,
            .SkinID = skin,
            .State = isAlive ? living : EGamerState::Die,
            .HeadPos = ExMath_Engine::ToExMath(head),
            .KillerID = killer,
            .BodyInterval = kSegmentSpacing * SizeRatio(),
            .BodySizeRatio = SizeRatio(),
            .Velocity = ExMath_Engine::ToExMath(Along(heading) * (IsMoving() ? Speed() : 0)),
            .DiamondValue = diamonds,
            .Length = static_cast<int>(energy)};
}

// Six, 60 degrees apart and 13 from the centre. Bounce numbers them by their order here, starting
// at 1.
const std::vector<Vec3>& Arena::Bumpers() {
    static const std::vector<Vec3> bumpers = [] {
        std::vector<Vec3> places;
        for (float angle = 0; angle < 360; angle += 60)
            places.push_back(Along(angle) * 13.0f);
        return places;
    }();
    return bumpers;
}

Snake& Arena::Add(Slot slot, int skin) {
    return snakes_.emplace_back(Snake{.slot = slot, .skin = skin});
}

// The diamonds are dropped first, so that they stay in the arena when their owner leaves.
void Arena::Remove(Slot slot) {
    if (Snake* snake = Find(slot))
        DropDiamonds(*snake);
    snakes_.remove_if([&](const Snake& snake) { return snake.slot == slot; });
}

Snake* Arena::Find(int slot) {
    const auto found = std::ranges::find(snakes_, slot, &Snake::slot);
    return found != snakes_.end() ? &*found : nullptr;
}

// Faces the centre: born at (10, 0, 0), it heads 180 degrees. Energy has to be set before Place,
// which lays out the body by it. Diamonds and tally are left as they are.
void Arena::Birth(Snake& snake, const Vec3& position) {
    snake.isAlive = true;
    snake.seconds = 0;
    snake.killer = VyperPacket::kNoKiller;
    snake.energy = Snake::kBirthEnergy;
    snake.heading = snake.wantedHeading = HeadingOf(-position);
    Place(snake, position);
}

// Stays 1 inside the edge, since Waste kills beyond kRadius. The trail starts over, so the body
// does not stretch back to the old place but lies heaped on the head and unrolls as the snake
// moves.
void Arena::Place(Snake& snake, const Vec3& position) {
    snake.head = Math::ClampLength(OnFloor(glm::clamp(position, -kRadius, kRadius)), kRadius - 1);
    snake.trail.assign(1, snake.head);
    LaySegments(snake);
}

// Takes the first spot with kNewbornRoom around it, or after 64 draws the roomiest one seen.
Vec3 Arena::FreeSpot() const {
    constexpr int kTries = 64;
    constexpr float kLeastDrawRadius = 3;
    // Heads count as nearer than they are, since they come on, and so does the storm once it closes: a snake that was
    // steered at it when it died is steered there still when it is revived.
    constexpr float kHeadAllowance = 3;
    const bool isStormClosing = boundary < kRadius;
    // The lower limit leaves a disc to draw from even when the storm has closed in.
    const float drawRadius = std::max(boundary - kNewbornStormRoom, kLeastDrawRadius);
    Vec3 best;
    float bestRoom = std::numeric_limits<float>::lowest();
    for (int i = 0; i < kTries && bestRoom < kNewbornRoom; ++i) {
        // Evenly over the disc.
        const Vec3 spot = Along(Random::Range(0.0f, 360.0f)) * drawRadius * std::sqrt(Random::Value());
        if (std::ranges::any_of(Bumpers(), [&](const Vec3& bumper) { return glm::distance(spot, bumper) < 2; }))
            continue;
        // Room is the smallest of the distances to storm, heads and bodies. With the boundary at
        // 20 and the spot 12 from the centre, the storm leaves 20 - 12 - 3 = 5; a head 7 away
        // lowers that to 4.
        float room = isStormClosing ? boundary - glm::length(spot) - kHeadAllowance : std::numeric_limits<float>::max();
        for (const Snake& snake : snakes_) {
            if (!snake.isAlive)
                continue;
            room = std::min(room, glm::distance(spot, OnFloor(snake.head)) - kHeadAllowance);
            for (const Vec3& segment : snake.segments)
                room = std::min(room, glm::distance(spot, OnFloor(segment)));
        }
        if (room > bestRoom)
            std::tie(best, bestRoom) = std::pair(spot, room);
    }
    return best;
}

// Defences multiply: two of 50 percent let a quarter through, and one of 100 or more blocks
// everything. A null attacker means that nobody is credited.
void Arena::Hurt(Snake& victim, float segments, Snake* attacker) {
    if (!victim.IsTangible())
        return;
    for (const Snake::Status& status : victim.statuses)
        segments *= std::max(0.0f, 1 - status.defensePercent / 100.0f);
    // Tested before subtracting, so that Kill still sees the energy before the blow, which counts
    // toward the killer's killedLength.
    if (victim.energy - segments <= kFatalEnergy)
        Kill(victim, attacker);
    else
        victim.energy -= segments;
}

// Does nothing to a snake already dead, so only the first of several killers in a step is
// credited.
void Arena::Kill(Snake& victim, Snake* killer) {
    if (!victim.isAlive)
        return;
    if (killer && killer != &victim) {
        victim.killer = killer->slot;
        ++killer->tally.kills;
        killer->tally.killedLength += static_cast<int>(victim.energy);
        // Half, rounded down, goes to a living killer and the rest falls to the floor: of 7
        // diamonds, 3 are taken and 4 dropped. When two heads meet, the one killed first still
        // scores its kill but takes no diamonds.
        const int plunder = killer->isAlive ? victim.diamonds / 2 : 0;
        killer->diamonds += plunder;
        killer->tally.diamondsCollected += plunder;
        victim.diamonds -= plunder;
    }
    // The limit is tested once for the whole body, so a body is never dropped in part. Diamonds
    // fall regardless of it.
    if (foods_.size() < kMaxFoods)
        for (const Vec3& segment : victim.segments)
            AddFood(ItemType::BigFood, OnFloor(segment));
    DropDiamonds(victim);

    victim.isAlive = victim.isSpeeding = false;
    // From here on it counts the time since death.
    victim.seconds = 0;
    victim.jumpSeconds.reset();
    victim.statuses.clear();
    victim.segments.clear();
}

// In a raid, only a monster and a player are foes. Otherwise everyone is a foe but the snake
// itself, so crossing one's own body does no harm.
bool Arena::AreFoes(const Snake& a, const Snake& b) const {
    return isRaid_ ? a.isMonster != b.isMonster : &a != &b;
}

// Waste can kill, which is why IsMoving is asked again before eating. Crashes wait until all have
// moved, so that they are judged on final positions.
void Arena::Step(float seconds) {
    for (Snake& snake : snakes_) {
        snake.seconds += seconds;
        if (snake.IsMoving())
            Move(snake, seconds);
        if (snake.IsMoving())
            Waste(snake, seconds);
        if (snake.IsMoving() && !snake.isMonster)
            Eat(snake);
    }
    Collide();
    RenewPellets();
}

void Arena::Move(Snake& snake, float seconds) {
    // After 0.1 second 80 percent of the turn is left and after 0.2 seconds 64 percent, however
    // that time is cut into steps.
    snake.heading =
        Math::LerpAngle(snake.heading, snake.wantedHeading, 1 - std::pow(kTurnLeftAfterTenthSecond, seconds * 10));
    snake.head += Along(snake.heading) * snake.Speed() * seconds;
    if (snake.jumpSeconds && (*snake.jumpSeconds += seconds) >= kJumpSeconds)
        snake.jumpSeconds.reset();
    // A parabola that is 0 at take-off and landing and peaks at 1.5 after 0.6 seconds. The trail
    // keeps the height, so the body follows the same arc, and distances to bodies and food include
    // it: a jump can clear both.
    const float flown = snake.jumpSeconds.value_or(0) / kJumpSeconds;
    snake.head.y = 4 * kJumpHeight * flown * (1 - flown);
    snake.secondsSinceBounce += seconds;
    // Has to come before the trail takes the head's position, or the body would run through the
    // bumper.
    Bounce(snake);

    snake.trail.push_front(snake.head);
    LaySegments(snake);
    snake.tally.maxLength = std::max(snake.tally.maxLength, static_cast<int>(snake.energy));
    snake.tally.longestLifeSeconds = std::max(snake.tally.longestLifeSeconds, snake.seconds);
}

// Pushes the head out along the floor by as much as it overlaps.
void Arena::Bounce(Snake& snake) {
    const float reach = kBumperRadius + snake.Radius();
    for (std::uint32_t id = 1; const Vec3& bumper : Bumpers()) {
        const float depth = reach - glm::distance(snake.head, bumper);
        if (depth > 0) {
            const Vec3 outward = Math::Normalized(OnFloor(snake.head - bumper));
            snake.head += outward * depth;
            // Only a heading into the bumper is mirrored, so a snake already on its way out is not
            // turned back in. Driving straight at the bumper at (13, 0, 0) from the centre turns
            // heading 0 into 180.
            if (glm::dot(Along(snake.heading), outward) < 0)
                snake.heading = HeadingOf(glm::reflect(Along(snake.heading), outward));
            // Every contact restarts the clock, so a snake that keeps rubbing against a bumper
            // raises one event, and the next takes more than half a second without touching.
            if (std::exchange(snake.secondsSinceBounce, 0) > kBounceEventSeconds)
                events_.push_back(std::make_shared<BounceEvent>(id));
        }
        ++id;
    }
}

// Boost and storm drains add up, to 1 energy a second for a snake boosting outside the boundary.
// They bypass Hurt, so neither defences nor intangibility lessen them.
void Arena::Waste(Snake& snake, float seconds) {
    const float distance = glm::length(OnFloor(snake.head));
    // Just above the fatal energy boosting stops costing anything, so with steps under 0.4 seconds
    // it cannot kill by itself.
    if (snake.isSpeeding && snake.energy >= kLeastEnergyToBoost)
        snake.energy -= kDrainPerSecond * seconds;
    if (distance > boundary)
        snake.energy -= kDrainPerSecond * seconds;
    if (distance > kRadius || snake.energy <= kFatalEnergy)
        return Kill(snake, nullptr);

    // By index, because a fatal status empties the list.
    for (std::size_t i = 0; i < snake.statuses.size(); ++i) {
        Snake::Status& status = snake.statuses[i];
        // Only the time the status had left counts: with 0.03 seconds left, a step of 0.1 drains
        // for 0.03.
        const float activeSeconds = std::min(seconds, status.secondsLeft);
        status.secondsLeft -= seconds;
        // A negative drain heals, up to the maximum energy. If the caster has left, Find gives
        // null and a death has no killer.
        if (status.drainPerSecond > 0)
            Hurt(snake, status.drainPerSecond * activeSeconds, Find(status.caster));
        else
            snake.energy = std::min(snake.energy - status.drainPerSecond * activeSeconds, kMaxEnergy);
    }
    std::erase_if(snake.statuses, [](const Snake::Status& status) { return status.secondsLeft <= 0; });
}

// Asks isGone exactly once for each food, which lets Eat credit the snake from within its
// predicate.
template <class Predicate>
void Arena::RemoveFood(Predicate isGone) {
    std::erase_if(foods_, [&](const Food& food) {
        if (!isGone(food))
            return false;
        FoodChanges().removed.push_back(food.id);
        return true;
    });
}

void Arena::Eat(Snake& snake) {
    RemoveFood([&](const Food& food) {
        if (Math::SquaredLength(food.position - snake.head) > kPickUpRadius * kPickUpRadius)
            return false;
        if (food.type == ItemType::Diamond) {
            snake.diamonds += food.diamonds;
            snake.tally.diamondsCollected += food.diamonds;
        } else {
            const bool isBig = food.type == ItemType::BigFood;
            // Food is used up even at full energy, where the gain is cut off.
            snake.energy = std::min(snake.energy + (isBig ? kBigFoodEnergy : kSmallFoodEnergy), kMaxEnergy);
            ++(isBig ? snake.tally.bigFood : snake.tally.smallFood);
        }
        return true;
    });
}

// Crashes are found first and applied afterwards, so that two heads that meet both die.
void Arena::Collide() {
    std::vector<std::pair<Snake*, Snake*>> crashes;
    // A cheap test ahead of the segments: a head that lies farther from the box than its own
    // radius on any axis cannot touch that body.
    std::unordered_map<const Snake*, Snake::Box> boxes;
    for (const Snake& snake : snakes_)
        boxes[&snake] = snake.BodyBox();
    for (Snake& snake : snakes_) {
        for (Snake& other : snakes_) {
            const Snake::Box& box = boxes[&other];
            if (glm::any(glm::greaterThan(glm::abs(snake.head - box.centre), box.halfSize + Vec3(snake.Radius()))))
                continue;
            const float reach = snake.Radius() + other.Radius();
            const auto isTouched = [&](const Vec3& segment) {
                return Math::SquaredLength(segment - snake.head) < reach * reach;
            };
            // The snake whose head touches is the victim and the owner of the touched body the
            // killer.
            if (snake.IsTangible() && other.IsTangible() && AreFoes(snake, other) &&
                std::ranges::any_of(other.segments, isTouched))
                crashes.emplace_back(&snake, &other);
        }
    }
    for (const auto& [victim, killer] : crashes)
        Kill(*victim, killer);
}

void Arena::RenewPellets() {
    constexpr float kStormMargin = 2;
    // Diamonds outlast the storm, since they carry part of the players' stakes.
    RemoveFood([&](const Food& food) {
        return food.type != ItemType::Diamond && glm::length(food.position) > boundary + kStormMargin;
    });
    // By area: at half the full radius the share is a quarter, which gives 150 pellets, and a
    // smaller arena keeps that number.
    const float share = boundary * boundary / (kRadius * kRadius);
    const int wanted = std::max(kLeastPellets, static_cast<int>(kPelletsInFullArena * share));
    // A draw that hits a bumper still counts, so the loop always ends; a later step makes up for
    // the missing pellet.
    for (auto count = std::ranges::count(foods_, ItemType::SmallFood, &Food::type); count < wanted; ++count) {
        // Richer toward the middle, which draws the snakes together.
        const float distance = (boundary - 1) * std::pow(Random::Value(), 0.7f);
        const Vec3 spot = Along(Random::Range(0.0f, 360.0f)) * distance;
        if (std::ranges::none_of(Bumpers(), [&](const Vec3& bumper) { return glm::distance(bumper, spot) < 1.2f; }))
            AddFood(ItemType::SmallFood, spot);
    }
}

// In rings around the head. A large stake makes the stones worth more instead of more numerous.
void Arena::DropDiamonds(Snake& snake) {
    const int count = std::min(snake.diamonds, kMaxDiamondsDropped);
    if (count == 0)
        return;
    const Vec3 centre = OnFloor(snake.head);
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < count; ++i) {
        const int ring = i / kDiamondsInRing + 1;
        // Eight stones to a ring, at 0.5, 1 and 1.5 from the head. Odd rings are turned by half a
        // gap, 22.5 degrees, so that neighbouring rings are staggered.
        const Vec3 spot = centre + Along((ring % 2 * 0.5f + i) * 360 / kDiamondsInRing) * (ring * 0.5f);
        // Shares what is left among the stones left, so that nothing is lost to rounding and the
        // snake ends with 0: 50 diamonds make 22 stones worth 2 and then 2 worth 3.
        const int worth = snake.diamonds / (count - i);
        snake.diamonds -= worth;
        ids.push_back(AddFood(ItemType::Diamond, Math::ClampLength(spot, kRadius - 1), worth));
    }
    // The two lists run in parallel, with one entry in each for every drop.
    FoodChanges().spawnPoses.push_back(ExMath_Engine::ToExMath(centre));
    FoodChanges().spawnIDs.emplace_back(std::move(ids));
}

// The packet entry carries no worth, which only foods_ keeps.
std::uint32_t Arena::AddFood(ItemType type, const Vec3& position, int diamonds) {
    foods_.push_back({nextFoodId_, type, position, diamonds});
    FoodChanges().added.push_back(VyperPacket::DropItemData{nextFoodId_, type, ExMath_Engine::ToExMath(position)});
    return nextFoodId_++;
}

// Made at the first change, so that there is no packet as long as no food has changed.
VyperPacket::DropItemPacket& Arena::FoodChanges() {
    if (!foodChanges_)
        foodChanges_ = VyperPacket::DropItemPacket();
    return *foodChanges_;
}

} // namespace Vyperon::LocalServers
