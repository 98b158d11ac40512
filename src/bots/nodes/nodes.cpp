/*
 * Runs the leaves that search for objects, choose a target and steer the bot. Data passes between
 * them through the blackboard: a search stores a list, a lock leaf reads a list and stores one
 * object, and steering leaves read that object or list and write a vector under kInputDirect.
 * ApproachNode and AvoidNode add to that vector, while HangAroundNode overwrites it.
 * InputAngleNode has to run after them, since it sends the sum and then clears it.
 */
#include "bots/nodes/blackboard_nodes.h"
#include "bots/nodes/ease.h"
#include "bots/nodes/steering_nodes.h"
#include "bots/nodes/target_nodes.h"
#include "engine/math/random.h"
#include "foundation/math/formula.h"

namespace Vyperon::Bots {
namespace {

using ExMath::Coordinate::Vector2;
using enum EBehaviourResult;

// A full circle has 360 / 11.25 = 32 sectors.
constexpr float kSectorDegrees = 11.25f;
// The standard deviation of a wander turn, in units of 180 degrees: 0.2 gives 36 degrees.
constexpr double kWanderHalfTurns = 0.2;
constexpr double kSquaredDistanceOfADiamond = 10'000;

float Gaussian(double mean, double sigma) {
    return static_cast<float>(ExMath::Random::NextGaussian(Random::Value, mean, sigma));
}

// A null bot gives Failure before `send` is called, so the callers' lambdas may use their captured
// pointer unchecked. A standard exception from sending becomes Failure too and does not stop the
// tree.
EBehaviourResult TrySending(IAIBot* bot, const std::function<void()>& send) {
    try {
        if (bot)
            send();
        return SuccessIf(bot != nullptr);
    } catch (const std::exception&) {
        return Failure;
    }
}

// A zero vector comes back as zero, which avoids dividing by zero; InputAngleNode relies on this
// to recognise that there is no heading.
Vector3 Direction(const Vector3& vector) {
    const float length = vector.magnitude();
    return length > 0 ? vector / length : Vector3();
}

template <class Data>
const Data& DataOf(const ISimObject& candidate) {
    // The pointer form of the cast gives null for data that is absent or of another kind, so both
    // end in the BrainError below.
    if (const auto* data = dynamic_cast<const Data*>(candidate.CustomData()))
        return *data;
    throw BrainError("a candidate is of the wrong kind for the order");
}

// The lowest key wins.
using SortKey = std::pair<int, double>;

// Pairs compare by weight first and by squared distance only on a tie. With Big_Diamond_Small, row
// 1, big food weighs 1, diamonds 2 and small food 3, so far big food beats a near diamond.
SortKey KeyOf(EItemOrder order, const ISimObject& item, double squaredDistance) {
    // By order from Diamond_Big_Small on, the weights of small food, big food and diamonds.
    constexpr int weights[][3] = {{3, 2, 1}, {3, 1, 2}, {2, 1, 3}, {1, 2, 3}, {1, 3, 2}, {2, 3, 1}};
    if (order == EItemOrder::Distance || order == EItemOrder::Distance_Descending)
        return {0, order == EItemOrder::Distance ? squaredDistance : -squaredDistance};
    // The subtraction is unsigned, so an order below the first row wraps to a huge number and the
    // one check against the table size catches both ends.
    const std::size_t row = static_cast<std::size_t>(order) - static_cast<std::size_t>(EItemOrder::Diamond_Big_Small);
    if (row >= std::size(weights))
        return {};
    const auto kind = static_cast<std::size_t>(DataOf<IItemData>(item).Type());
    // A kind outside the table weighs 0 and so comes before the three listed kinds.
    return {kind < 3 ? weights[row][kind] : 0, squaredDistance};
}

SortKey KeyOf(ESnakeOrder order, const ISimObject& part, double squaredDistance) {
    switch (order) {
    case ESnakeOrder::Distance:
        return {0, squaredDistance};
    case ESnakeOrder::Distance_Descending:
        return {0, -squaredDistance};
    case ESnakeOrder::Wealth:
        // Each unit of stake makes up for 10,000 of squared distance. A part 200 away with stake 5
        // gets 40,000 - 50,000 = -10,000 and beats one with no stake right at the head.
        return {0, squaredDistance - DataOf<IPlayerData>(part).Stake() * kSquaredDistanceOfADiamond};
    }
    // Equal keys for all candidates make min_element keep the first.
    return {};
}

} // namespace

EBehaviourResult RandomNode::Run(IAIBot*, float) {
    // The Gaussian case ignores the value type and the range, so a reversed range does not matter
    // to it.
    if (distribution == DistributionType::Gaussian)
        return Remember(Name, Gaussian(mean, sigma));
    // An unknown value type succeeds without writing the name, which keeps its earlier value.
    if (valueType != RandomValueType::Integer && valueType != RandomValueType::Float)
        return Success;
    if (intMin > intMax)
        throw BrainError("RandomNode's range is reversed");
    if (valueType == RandomValueType::Integer)
        return Remember(Name, Random::Range(intMin, intMax));
    const auto low = static_cast<float>(intMin), high = static_cast<float>(intMax);
    // Caps the result at the largest float below `high`, so `high` itself is not drawn. With equal
    // bounds nextafter returns that same bound, and the cap does no harm.
    return Remember(Name, std::min(Random::Range(low, high), std::nextafter(high, low)));
}

EBehaviourResult RebirthNode::Run(IAIBot* arg, float) {
    return TrySending(arg, [&] { arg->SendRebirth(0); });
}

EBehaviourResult SkillNode::Run(IAIBot* arg, float) {
    return TrySending(arg, [&] { arg->SendSkill(_skill); });
}

EBehaviourResult SearchItemNode::Run(IAIBot* arg, float) {
    const IAIBot& bot = Need(arg, "bot");
    Remember(Name, bot.SearchItem(bot.HeadPosition(), Setting.Range, Setting.ItemFilter));
    // The list was stored just above under the same name and type, so the pointer cannot be null
    // here.
    return SuccessIf(!RecallList(Name)->empty());
}

EBehaviourResult SearchPlayerNode::Run(IAIBot* arg, float) {
    const IAIBot& bot = Need(arg, "bot");
    Remember(Name, bot.SearchPlayer(bot.HeadPosition(), Setting.Range, Setting.SnakeFilter));
    return SuccessIf(!RecallList(Name)->empty());
}

template <class Order>
EBehaviourResult LockTargetNode<Order>::Run(IAIBot* arg, float) {
    const SimObjects* candidates = this->RecallList(CandidateList);
    // This comes before the bot is needed, so a missing bot throws only when there is something to
    // choose from.
    if (!candidates || candidates->empty())
        return Failure;
    const Vector3 head = this->Need(arg, "bot").HeadPosition();
    const auto keyOf = [&](const SimObjectPointer& each) {
        return KeyOf(Setting, *each, (each->Position() - head).sqrMagnitude());
    };
    // Remember takes the chosen pointer by value, so it is copied before the blackboard is
    // written. The node therefore works even when Name and CandidateList are the same.
    return this->Remember(Name, *std::ranges::min_element(*candidates, {}, keyOf));
}

// The template's Run is defined in this source file, so both orders must be instantiated here for
// users of the header to link.
template struct LockTargetNode<EItemOrder>;
template struct LockTargetNode<ESnakeOrder>;

EBehaviourResult LockItemTargetNode::Run(IAIBot* arg, float deltaTime) {
    // A missing or empty name gives Failure here, where the base would throw for a missing one.
    return CandidateList.value_or("").empty() || Name.value_or("").empty() ? Failure
                                                                           : LockTargetNode::Run(arg, deltaTime);
}

float VectorToDegree(const Vector3& vector) {
    return Vector2::SignedAngle(Vector2::right, {vector.x(), vector.z()});
}

EBehaviourResult ApproachNode::Run(IAIBot* arg, float) {
    // The local copy shares ownership, so the target stays alive while the reference below is in
    // use.
    const auto stored = Recall<SimObjectPointer>(Name);
    const ISimObject& target = Need(stored, "target");
    // With PredictTime 1.5, a target at x = 10 moving at 2 along x is aimed at as if at 13. Only
    // the direction is added, so a far target pulls as hard as a near one.
    const Vector3 aim = target.Position() + target.Velocity() * PredictTime;
    Remember(kInputDirect, Recall<Vector3>(kInputDirect) + Direction(aim - Need(arg, "bot").HeadPosition()));
    return Failure;
}

float AvoidNode::CalculateAngleWeight(const Vector3& direct, const Vector3& avoid) {
    // `avoid` points from the obstacle to the head, so it is negated to compare the course with
    // the way toward the obstacle.
    return 1 - Ease::CubicInOut(Vector2::Angle({direct.x(), direct.z()}, {-avoid.x(), -avoid.z()}), 180.0f);
}

EBehaviourResult AvoidNode::Run(IAIBot* arg, float) {
    const IAIBot& bot = Need(arg, "bot");
    const Vector3 head = bot.HeadPosition(), velocity = bot.Velocity();
    Vector3 steering = Recall<Vector3>(kInputDirect);
    // An empty list leaves the steering as it was, but a list that was never stored throws.
    for (const SimObjectPointer& obstacle : Need(RecallList(Name), "obstacle list")) {
        const Vector3 away = head - obstacle->Position();
        // An obstacle exactly at the head has no direction to flee in and would cause a division
        // by zero, so it is skipped.
        if (const float gap = away.magnitude(); gap > 0)
            steering = steering + away / gap * ExMath::Formula::QuadraticInOut(gap, distance) *
                                      CalculateAngleWeight(velocity, away);
    }
    return Remember(kInputDirect, steering);
}

EBehaviourResult HangAroundNode::Run(IAIBot* arg, float) {
    const Vector3 velocity = Need(arg, "bot").Velocity();
    // Written as a negation so that a NaN velocity fails as well.
    if (!(velocity.sqrMagnitude() > 0))
        return Failure;
    // The draw is in half turns: 0.5 would turn the course by 90 degrees.
    const float radians = Gaussian(0, kWanderHalfTurns) * kPi + VectorToDegree(velocity) * kDegToRad;
    return Remember(kInputDirect, Vector3(std::cos(radians), 0, std::sin(radians)));
}

int InputAngleNode::GetAnglePoint(float angle) {
    // Rounding up puts 10 degrees in sector 1, 12 in sector 2 and -5 in sector 0.
    return Math::RoundToInt(std::ceil(angle / kSectorDegrees));
}

EBehaviourResult InputAngleNode::Run(IAIBot* arg, float) {
    if (const Vector3 heading = Direction(Recall<Vector3>(kInputDirect)); heading.sqrMagnitude() > 0) {
        const float angle = VectorToDegree(heading);
        // An empty _lastAnglePoint differs from every sector, so the first heading is always sent.
        if (const int sector = GetAnglePoint(angle); sector != _lastAnglePoint) {
            Need(arg, "bot").SendDirect(angle);
            // Stored after sending, so that a send that throws is tried again.
            _lastAnglePoint = sector;
        }
    }
    // Without this reset, ApproachNode and AvoidNode would add to the vector of the previous run.
    Remember(kInputDirect, Vector3());
    return Running;
}

EBehaviourResult DetectBoundaryNode::Run(IAIBot* arg, float) {
    const IAIBot& bot = Need(arg, "bot");
    // The boundary is a circle around the origin, so the predicted head's distance from there is
    // enough. With Boundary 50 and Tolerance -5, detection starts beyond 45.
    const float radius = (bot.HeadPosition() + bot.Velocity() * PredictTime).magnitude();
    return SuccessIf(radius > std::abs(bot.Boundary() + Tolerance) || radius > bot.MaxBoundary());
}

} // namespace Vyperon::Bots
