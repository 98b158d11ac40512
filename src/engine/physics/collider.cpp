/*
 * Enrols bodies and colliders in the current physics world while they are enabled, moves the
 * bodies and turns each shape into a world Volume. Both OnEnabled methods look up a collider's
 * body, so either may be enabled first.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace Vyperon {
namespace {

const Vec3 kGravity(0, -9.81f, 0);

} // namespace

void Rigidbody::OnEnabled() {
    // Each collider looks up its own body, since another may sit between it and this one.
    for (Collider* collider : Object().GetAllInChildren<Collider>())
        collider->body_ = collider->Object().GetInParents<Rigidbody>();
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisabled() {
    velocity = angularVelocity = force_ = Vec3(0);
    PhysicsWorld::Current().Remove(*this);
}

void Rigidbody::Move(float seconds) {
    // Taken even from a kinematic body, so that forces do not pile up until it is loose.
    const Vec3 force = std::exchange(force_, Vec3(0));
    if (isKinematic) {
        velocity = angularVelocity = Vec3(0);
        return;
    }
    velocity += (force / mass + (useGravity ? kGravity : Vec3(0))) * seconds;
    // The clamp stops strong drag from reversing the motion: drag 60 over 0.02 s would give -0.2
    // and gives 0.
    velocity *= Math::Clamp01(1 - drag * seconds);
    angularVelocity *= Math::Clamp01(1 - angularDrag * seconds);
    if (velocity != Vec3(0))
        Object().SetPosition(Object().Position() + velocity * seconds);
    if (const float speed = glm::length(angularVelocity); speed > 1e-4f)
        Object().SetRotation(glm::angleAxis(speed * seconds, angularVelocity / speed) * Object().Rotation());
}

void Collider::OnEnabled() {
    body_ = Object().GetInParents<Rigidbody>();
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisabled() {
    PhysicsWorld::Current().Remove(*this);
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {Volume::Kind::Sphere, Object().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z})};
}

Volume BoxCollider::WorldVolume() const {
    return {Volume::Kind::Box, Object().TransformPoint(center), 0, glm::abs(size * Object().WorldScale()) / 2.0f,
            Object().Rotation()};
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    const int axis = std::clamp(direction, 0, 2);
    const float worldRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Height 2 and radius 0.5 at scale 1 leave a half line of 0.5; a height below the diameter
    // leaves a sphere.
    const Vec3 halfLine(0, std::max(height * scale[axis] / 2 - worldRadius, 0.0f), 0);
    // A Volume's capsule lies along y, so a quarter turn lays it along x or z.
    const Quat fromUpright = Math::Euler(axis == 2 ? 90 : 0, 0, axis == 0 ? 90 : 0);
    return {Volume::Kind::Capsule, Object().TransformPoint(center), worldRadius, halfLine,
            Object().Rotation() * fromUpright};
}

} // namespace Vyperon
