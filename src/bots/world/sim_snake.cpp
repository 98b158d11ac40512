/*
 * Turns a snake's packet entries into a chain of spheres that searches can find. Each entry sets
 * state, spacing, radius and length, then moves the head; the head's point joins the path, the
 * spheres are spread along it, and the box around them is rebuilt. Spheres come from a pool shared
 * by all snakes, so whatever a snake sets on them must be set anew when they are taken. Length
 * comes before position, because only placing the body gives new spheres their place.
 */
#include "bots/world/sim_snake.h"

#include "foundation/collections/object_pool.h"

namespace Vyperon::Bots {
namespace {

constexpr float kRadiusPerSizeRatio = 0.15f;

class SimSnakeBodyCollisionPool final : public ObjectPool<std::shared_ptr<SimSnakeBody>> {
public:
    // Never destroyed, so that a snake may end at any time.
    static SimSnakeBodyCollisionPool& Instance() {
        static SimSnakeBodyCollisionPool& pool = *new SimSnakeBodyCollisionPool;
        return pool;
    }

private:
    std::shared_ptr<SimSnakeBody> Create() override { return std::make_shared<SimSnakeBody>(); }
    void Destroy(const std::shared_ptr<SimSnakeBody>&) override {}
};

} // namespace

Vector3 SimSnakeBody::Velocity() const {
    return player ? player->Velocity() : Vector3();
}

const IObject* SimSnakeBody::CustomData() const {
    return player;
}

SimSnakeCollision::SimSnakeCollision(const SimSnakePlayer* player)
    : SimCompoundCollision(CollisionGroup::Player, CollisionGroup::All), player_(player) {}

// A sphere that is still somebody's target stays out of the pool, or the target would jump to another snake.
void SimSnakeCollision::SetBodyLength(int length) {
    SimSnakeBodyCollisionPool& pool = SimSnakeBodyCollisionPool::Instance();
    for (; BodyLength() > length; bodies_.pop_back()) {
        RemoveChild(bodies_.back()->Collision);
        // Whoever still holds the sphere now gets no snake and zero velocity from it, not a
        // pointer to a snake that may be gone.
        bodies_.back()->player = nullptr;
        // A count of 1 means that only this list holds the sphere.
        if (bodies_.back().use_count() == 1)
            pool.Recycle(bodies_.back());
    }
    while (BodyLength() < length) {
        SimSnakeBody& body = *bodies_.emplace_back(pool.Get());
        // A pooled sphere still carries the values of its last use, so owner, head mark and radius
        // are all overwritten.
        body.player = player_;
        body.IsHead = bodies_.size() == 1;
        body.Collision.SetRadius(bodyRadius_);
        AddChild(body.Collision);
    }
}

void SimSnakeCollision::SetPositions(std::span<const Vector3> positions) {
    if (positions.empty())
        return;
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        bodies_[i]->Collision.SetPosition(positions[std::min(i, positions.size() - 1)]);
    RebuildBound();
}

void SimSnakeCollision::SetRadius(float radius) {
    if (std::exchange(bodyRadius_, radius) == radius)
        return;
    for (const auto& body : bodies_)
        body->Collision.SetRadius(radius);
    RebuildBound();
}

void SimSnakeCollision::RebuildBound() {
    // Starting from the head's box keeps the default box out of the result; covering from that one
    // would stretch the bound to it.
    bound_ = bodies_.empty() ? Bound() : GetHeadCollision().bound();
    for (const auto& body : bodies_)
        bound_.Cover(body->Collision.bound());
}

bool SimSnakeCollision::IsIntersect(const SimCollision& other) const {
    const auto* ball = dynamic_cast<const SimSphereCollision*>(&other);
    return ball && IsIntersect(ball->sphere());
}

SimSnake::SimSnake(int length, float interval, const SimSnakePlayer* player) : snakeCollision(player) {
    SetBodyLength(length);
    SetBodyInterval(interval);
    snakeCollision.Register();
}

void SimSnake::SetBodyLength(int length) {
    if (length <= 0)
        throw std::logic_error("Body length must be greater than zero.");
    snakeCollision.SetBodyLength(length);
}

void SimSnake::SetBodyInterval(float interval) {
    if (interval >= 0)
        bodyInterval = interval;
}

void SimSnake::SetBodySize(float radius) {
    if (radius >= 0)
        snakeCollision.SetRadius(radius);
}

void SimSnake::ResetSnakePosition(const Vector3& pos) {
    // A path of one vertex has no edges, so GetPoints puts every sphere on that vertex.
    path.Clear();
    SetHeadPosition(pos, true);
}

void SimSnake::SetHeadPosition(const Vector3& pos, bool savePath) {
    // The path must grow before the body is laid out, since UpdateBody measures from its newest
    // vertex and throws if there is none.
    if (savePath)
        path.Add(pos);
    headPosition_ = pos;
    UpdateBody(pos);
}

// The body runs straight from the head to the path's newest point, and along the path from there.
void SimSnake::UpdateBody(const Vector3& headPos) {
    const Vector3 toPath = path.GetVertex(0) - headPos;
    const float gap = toPath.magnitude();
    const int count = snakeCollision.BodyLength();

    bodyPositions_.clear();
    int placed = 0;
    // With interval 1 and a gap of 2.5, spheres 0, 1 and 2 lie on the straight part, and the rest
    // start 3 - 2.5 = 0.5 along the path. A gap of 0 skips the loop, so nothing is divided by it.
    for (; placed < count && gap > static_cast<float>(placed) * bodyInterval; ++placed)
        bodyPositions_.push_back(headPos + toPath * (static_cast<float>(placed) * bodyInterval / gap));
    const auto rest = path.GetPoints(bodyInterval, count - placed, static_cast<float>(placed) * bodyInterval - gap);
    bodyPositions_.insert(bodyPositions_.end(), rest.begin(), rest.end());
    snakeCollision.SetPositions(bodyPositions_);
}

void SimSnakePlayer::SetCurrentState(EGamerState state) {
    // Assigning the same state again makes both equal, which is how EndFrameRefresh ends a
    // transition.
    lastState = std::exchange(currentState, state);
    OnStateChanged.Raise(lastState, currentState);
}

void SimSnakePlayer::Apply(const VyperPacket::GamerPacket& entry, float deltaTime) {
    // Rebuilt from its components: the wire's cached length is not to be trusted.
    const Vector3 head(entry.HeadPos.x(), entry.HeadPos.y(), entry.HeadPos.z());
    // Needs the previous head, so it comes before the assignment below.
    velocity_ = deltaTime > 0 ? (head - currentHeadPos) / deltaTime : Vector3();
    currentHeadPos = head;
    bodyLength = std::min(entry.Length, kMaxBodyLength);
    diamond = entry.DiamondValue;
    SetCurrentState(entry.State);

    if (HasFlag(currentState, EGamerState::Die))
        return LeaveArena();
    // A snake back from death starts a new path; otherwise its body would trail back to where it
    // died.
    if (HasFlag(lastState, EGamerState::Die)) {
        snake.Collision().Register();
        snake.ResetSnakePosition(head);
    }
    snake.SetBodyInterval(entry.BodyInterval);
    snake.SetBodySize(entry.BodySizeRatio * kRadiusPerSizeRatio);
    // A length of 0 or less throws here, before the head moves; Simulator::Update catches it.
    snake.SetBodyLength(bodyLength);
    snake.SetHeadPosition(head, true);
}

} // namespace Vyperon::Bots
