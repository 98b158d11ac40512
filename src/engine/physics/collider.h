// Shapes that follow their objects, and the bodies that make them look for contacts.
//
// Two colliders meet when their layers do and at least one of them has a Rigidbody. If either is a trigger, the
// components of both objects hear OnTriggerEnter and OnTriggerExit; otherwise a loose body is pushed out.
// A collider that is disabled or destroyed leaves without an exit.
#pragma once

#include "engine/scene/scene_object.h"

struct btDbvtNode;

namespace Vyperon {

// A shape placed in the world. A sphere has only a radius, a box only half extents, and a capsule a radius around a
// line of half length halfExtents.y along its own y axis.
struct Volume {
    enum class Kind { Sphere, Box, Capsule };

    Kind kind = Kind::Sphere;
    Vec3 centre;
    float radius = 0;
    Vec3 halfExtents;
    Quat rotation;
};

// Serves the colliders of its object and of those below it.
class Rigidbody : public Component {
public:
    // A kinematic body moves only when its object is moved.
    bool isKinematic = false;
    // While this is off, its colliders meet nothing and no query finds them.
    bool detectCollisions = true;
    bool useGravity = true;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    VY_FIELDS(isKinematic, detectCollisions, useGravity, mass, drag, angularDrag)

    Vec3 velocity;
    Vec3 angularVelocity; // radians a second

    // Acts during the next physics step.
    void AddForce(const Vec3& force) { force_ += force; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    void Move(float seconds);

    Vec3 force_;
};

class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    VY_FIELDS(center, isTrigger)

    virtual Volume WorldVolume() const = 0;
    Rigidbody* Body() const { return body_; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    Handle<Rigidbody> body_;
    Volume volume_;
    btDbvtNode* leaf_ = nullptr;
    int leafLayer_ = 0;
    std::size_t index_ = 0;
    std::uint64_t serial_ = 0; // new each time it is enabled
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    VY_FIELDS_WITH_BASE(Collider, radius)

    Volume WorldVolume() const override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    VY_FIELDS_WITH_BASE(Collider, size)

    Volume WorldVolume() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // from tip to tip
    int direction = 1; // the axis it lies along: 0 x, 1 y, 2 z
    VY_FIELDS_WITH_BASE(Collider, radius, height, direction)

    Volume WorldVolume() const override;
};

} // namespace Vyperon
