// A snake as the bots rebuild it from the packets, which only give its head: a chain of spheres along the head's path.
#pragma once

#include "bots/world/collision.h"
#include "bots/world/graph.h"

#include <span>

namespace Vyperon::Bots {

class SimSnakePlayer;

// One sphere of a snake. Spheres pass from snake to snake through a pool.
class SimSnakeBody final : public ISimObject {
public:
    SimSnakeBody() { Collision.UserObject = this; }

    SimSphereCollision Collision{CollisionGroup::Player, CollisionGroup::All};
    bool IsHead = false;

    // Null once the snake has let go of it.
    const SimSnakePlayer* GetPlayerInfo() const { return player; }
    Vector3 Position() const override { return Collision.center(); }
    Vector3 Velocity() const override;
    const IObject* CustomData() const override;

private:
    friend class SimSnakeCollision;
    const SimSnakePlayer* player = nullptr;
};

// The spheres, head first. Only a sphere can touch it.
class SimSnakeCollision final : public SimCompoundCollision {
public:
    explicit SimSnakeCollision(const SimSnakePlayer* player);
    ~SimSnakeCollision() override { SetBodyLength(0); }

    int BodyLength() const { return static_cast<int>(bodies_.size()); }
    float BodyRadius() const { return bodyRadius_; }
    const SimSphereCollision& GetHeadCollision() const { return bodies_.at(0)->Collision; }

    // Grows and shrinks at the tail. New spheres are placed by the next SetPositions.
    void SetBodyLength(int length);
    // Spheres beyond the list take its last position.
    void SetPositions(std::span<const Vector3> positions);
    void SetRadius(float radius);

    Vector3 center() const override { return GetHeadCollision().center(); }
    using SimCompoundCollision::IsIntersect;
    bool IsIntersect(const SimCollision& other) const override;

private:
    void RebuildBound();

    const SimSnakePlayer* player_;
    std::vector<std::shared_ptr<SimSnakeBody>> bodies_;
    float bodyRadius_ = 0;
};

// Its collision is registered from the start.
class SimSnake {
public:
    SimSnake(int length, float interval, const SimSnakePlayer* player = nullptr);

    SimSnakeCollision& Collision() { return snakeCollision; }
    const Graph& GetPath() const { return path; }
    const Bound& GetBound() const { return snakeCollision.bound(); }
    const Vector3& HeadPosition() const { return headPosition_; }
    const std::vector<Vector3>& BodyPositions() const { return bodyPositions_; }

    // A length of 0 or less throws std::logic_error; a negative interval or size is ignored.
    void SetBodyLength(int length);
    void SetBodyInterval(float interval);
    void SetBodySize(float radius);

    // Starts the path anew, with the whole body on this point.
    void ResetSnakePosition(const Vector3& pos);
    void SetHeadPosition(const Vector3& pos, bool savePath);
    void UpdateBody(const Vector3& headPos);

private:
    Graph path;
    SimSnakeCollision snakeCollision;
    Vector3 headPosition_;
    std::vector<Vector3> bodyPositions_;
    float bodyInterval = 0;
};

// One snake of the arena.
class SimSnakePlayer final : public IObject, public IPlayerData {
public:
    // A length from the wire is cut to this before spheres are made for it.
    static constexpr int kMaxBodyLength = 2000;

    // The previous state and the new one, at every assignment.
    Event<EGamerState, EGamerState> OnStateChanged;

    const Vector3& HeadPos() const { return currentHeadPos; }
    const Vector3& Velocity() const { return velocity_; }
    Vector3 Direct() const { return velocity_.normalized(); }
    float Speed() const { return velocity_.magnitude(); }
    int BodyLength() const { return bodyLength; }
    EGamerState CurrentState() const { return currentState; }
    EGamerState LastState() const { return lastState; }
    int Stake() const override { return diamond; }

    // Takes the entry's values and moves the body. Without a time since the last entry the velocity is zero.
    void Apply(const VyperPacket::GamerPacket& entry, float deltaTime);
    void EndFrameRefresh() { SetCurrentState(currentState); }
    void LeaveArena() { snake.Collision().Unregister(); }

private:
    void SetCurrentState(EGamerState state);

    Vector3 currentHeadPos, velocity_;
    int bodyLength = 10;
    EGamerState lastState{}, currentState{};
    int diamond = 0;
    SimSnake snake{bodyLength, 1, this};
};

} // namespace Vyperon::Bots
