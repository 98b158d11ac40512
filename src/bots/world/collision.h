// The geometry of the bots' picture: boxes, spheres, shapes made of spheres, and the registry that all bots of a
// process share. Shapes that only touch do intersect.
#pragma once

#include "bots/world/sim_object.h"
#include "engine/core/event.h"
#include "engine/math/color.h"

#include <mutex>

namespace Vyperon::Bots {

// Bit sets: a shape's group says what it is, a mask which groups are of interest.
namespace CollisionGroup {
inline constexpr int All = -1, None = 0, Default = 1, Player = 2, Item = 4;
}

struct Bound {
    Vector3 min, max;

    static Bound Around(const Vector3& center, const Vector3& halfSize);
    static Bound Around(const Vector3& center, float radius) { return Around(center, {radius, radius, radius}); }
    Vector3 center() const { return (min + max) / 2; }
    Vector3 halfSize() const { return (max - min) / 2; }
    bool IsIntersect(const Bound& other) const;
    void Cover(const Bound& other);
};

struct Sphere {
    Vector3 center;
    float radius = 0;

    bool IsIntersect(const Sphere& other) const {
        return (center - other.center).sqrMagnitude() <= (radius + other.radius) * (radius + other.radius);
    }
};

// A host may supply one to look at what its bot sees.
class IDebugDrawer {
public:
    virtual ~IDebugDrawer() = default;
    virtual void DrawSphere(const Vector3& position, float radius, Color color) = 0;
    virtual void DrawWireSphere(const Vector3& position, float radius, Color color) = 0;
    virtual void DrawLine(const Vector3& from, const Vector3& to, Color color) = 0;
    virtual void DrawCube(const Vector3& center, const Vector3& halfSize, Color color) = 0;
    virtual void DrawWireCube(const Vector3& center, const Vector3& halfSize, Color color) = 0;
};

class SimCompoundCollision;

// It leaves the registry, and its compound, when it is destroyed.
class SimCollision {
public:
    SimCollision(int group, int mask) : Group(group), Mask(mask) {}
    SimCollision(const SimCollision&) = delete;
    virtual ~SimCollision();

    int Group, Mask;
    // What the shape stands for, if searches are to find it.
    ISimObject* UserObject = nullptr;
    Event<SimCollision&> OnCollisionEvent;

    const Bound& bound() const { return bound_; }
    virtual Vector3 center() const = 0;
    virtual bool IsIntersect(const SimCollision& other) const = 0;
    virtual bool IsIntersect(const Sphere& shape) const = 0;
    bool IsNear(const SimCollision& other) const { return bound_.IsIntersect(other.bound_); }
    virtual void Draw(IDebugDrawer* drawer, Color color = kWhite) const = 0;

    void Register();
    bool Unregister();

    void DoEvent(SimCollision& other) const { OnCollisionEvent.Raise(other); }
    // The other shape must last until DoCollisionEvents.
    void EnqueueEvent(SimCollision& other) { contacts_.push_back(&other); }
    void DoCollisionEvents();

protected:
    Bound bound_;

private:
    friend class CollisionSimulator;
    friend class SimCompoundCollision;

    // A query that asks for children gets these in the shape's place.
    virtual const std::vector<SimCollision*>* OpenedUp() const { return nullptr; }

    std::vector<SimCollision*> contacts_;
    SimCompoundCollision* compound_ = nullptr;
    bool isRegistered_ = false;
};

using SimCollisions = std::vector<SimCollision*>;

class SimSphereCollision final : public SimCollision {
public:
    using SimCollision::SimCollision;
    SimSphereCollision(const Vector3& pos, float radius, int group, int mask) : SimCollision(group, mask) {
        SetSphere({pos, radius});
    }

    const Sphere& sphere() const { return sphere_; }
    void SetSphere(const Sphere& sphere);
    void SetPosition(const Vector3& pos) { SetSphere({pos, sphere_.radius}); }
    void SetRadius(float radius) { SetSphere({sphere_.center, radius}); }

    Vector3 center() const override { return sphere_.center; }
    // Of the compounds, only those that queries open up can touch a sphere.
    bool IsIntersect(const SimCollision& other) const override;
    bool IsIntersect(const Sphere& shape) const override { return sphere_.IsIntersect(shape); }
    void Draw(IDebugDrawer* drawer, Color color = kWhite) const override;

private:
    Sphere sphere_;
};

// A shape belongs to one compound at a time. Keeping the box is up to a derived class.
class SimCompoundCollision : public SimCollision {
public:
    using SimCollision::SimCollision;
    ~SimCompoundCollision() override;

    const SimCollisions& children() const { return children_; }
    // Throws std::logic_error for a plain compound.
    void AddChild(SimCollision& child);
    bool RemoveChild(SimCollision& child);

    SimCollisions GetIntersectedChildren(const SimCollision& other) const;
    SimCollisions GetIntersectedChildren(const Sphere& shape) const;
    SimCollisions GetChildrenInBound(const Bound& bound) const;

    Vector3 center() const override { return bound_.center(); }
    bool IsIntersect(const SimCollision& other) const override { return !GetIntersectedChildren(other).empty(); }
    bool IsIntersect(const Sphere& shape) const override { return !GetIntersectedChildren(shape).empty(); }
    void Draw(IDebugDrawer* drawer, Color color = kWhite) const override;

private:
    const SimCollisions* OpenedUp() const override;

    SimCollisions children_;
};

// Queries answer in the order of registration. With `child` set they give a snake's spheres in its place.
class CollisionSimulator {
public:
    using Predicate = std::function<bool(const SimCollision&)>;

    static CollisionSimulator& GetInstance();
    static bool MatchGroup(int group, int mask) { return (group & mask) != 0; }

    void Register(SimCollision& shape);
    bool Unregister(SimCollision& shape);
    void Reset();
    // Registered itself, or a child that queries find.
    static bool ContainsCollision(const SimCollision& shape);

    // Raises the events of every touching pair in which the later shape's mask takes the earlier one's group.
    void Update();
    SimCollisions DetectCollisionsInBound(const Bound& bound, int mask, bool child) const;
    // A negative radius finds every shape of the mask, and 0 none.
    SimCollisions DetectCollisionsInRange(const Vector3& center, float radius, int mask, bool child,
                                          const Predicate& predicate = {}) const;

private:
    template <class Filter, class Test>
    SimCollisions Detect(int mask, bool child, Filter mayHit, Test hits) const;

    mutable std::mutex mutex_;
    SimCollisions collisions;
};

} // namespace Vyperon::Bots
