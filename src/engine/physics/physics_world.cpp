/*
 * Finds contacts and answers overlap and ray queries, with a Bullet bounding-volume tree per layer
 * for the rough search and exact tests on the colliders' volumes. Queries and steps first call
 * Follow, which refreshes the volumes and leaves of the layers they need; the searches after it
 * read that cached state. A step moves the bodies, lets the colliders of detecting bodies look for
 * others, pushes loose bodies out and gathers trigger pairs. Comparing those pairs with the last
 * step's yields the exit and enter hooks.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <bit>

namespace Vyperon {
namespace {

// A leaf is this much larger than its collider, so that small moves leave the tree alone.
constexpr float kLeafSlack = 0.25f;
// Loose bodies that overlap part over several steps instead of leaping.
constexpr float kLongestPushPerStep = 0.02f;
// An unlimited ray is cut to this, so that its end point stays finite.
constexpr float kLongestRay = 10'000;

btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform PlacementOf(const Volume& volume) {
    const Quat& q = volume.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(volume.centre));
}

// The axis-aligned box around the volume. Each turned axis adds its absolute share, so half
// extents (2, 1, 1) turned 90 degrees about z give (1, 2, 1). A capsule's radius surrounds its
// line on all sides and is added once.
btDbvtVolume BoundsOf(const Volume& volume) {
    Vec3 extent(volume.radius);
    if (volume.kind != Volume::Kind::Sphere) {
        const glm::mat3 axes = glm::mat3_cast(volume.rotation);
        for (int i = 0; i < 3; ++i)
            extent += glm::abs(axes[i]) * volume.halfExtents[i];
    }
    return btDbvtVolume::FromCE(ToBullet(volume.centre), ToBullet(extent));
}

// The Bullet shape lives only while `use` runs, so nothing may keep a reference to it.
template <class Use>
void WithShape(const Volume& volume, Use&& use) {
    if (volume.kind == Volume::Kind::Sphere) {
        use(btSphereShape(volume.radius));
    } else if (volume.kind == Volume::Kind::Capsule) {
        // Bullet measures a capsule's height between the centres of its two caps, hence twice the
        // half line without the radius.
        use(btCapsuleShape(volume.radius, 2 * volume.halfExtents.y));
    } else {
        btBoxShape box(ToBullet(volume.halfExtents));
        box.setMargin(0);
        use(box);
    }
}

// The shortest move that takes `a` out of `b`, when they overlap.
std::optional<Vec3> Separation(const Volume& a, const Volume& b) {
    // A sphere only needs the nearest point of the other shape's core, which is far cheaper than the general search.
    if (a.kind == Volume::Kind::Sphere) {
        Vec3 away = a.centre - b.centre;
        // The offset is turned into b's frame and clamped to its half extents, which gives the
        // nearest point of a box, or of a capsule's line as x and z are 0 there. What remains
        // points from that point to the sphere.
        if (b.kind != Volume::Kind::Sphere)
            away -= b.rotation * glm::clamp(glm::conjugate(b.rotation) * away, -b.halfExtents, b.halfExtents);
        const float distance = glm::length(away);
        const float depth = a.radius + b.radius - distance;
        // Touching counts as overlap. Cast relies on this: a point inside a box has radius 0 and
        // distance 0, thus depth 0, and must still be found inside.
        if (depth < 0)
            return std::nullopt;
        // Two spheres of radius 0.5 whose centres are 0.8 apart give a move of 0.2. With hardly
        // any distance there is no direction to divide out, so up is taken.
        return (distance > 1e-5f ? away / distance : kUp) * depth;
    }
    if (b.kind == Volume::Kind::Sphere) {
        // With the roles swapped the answer moves b out of a, so it is negated. The inner call
        // takes the sphere branch and goes no deeper.
        const std::optional<Vec3> reverse = Separation(b, a);
        return reverse ? std::optional(-*reverse) : std::nullopt;
    }
    std::optional<Vec3> separation;
    WithShape(a, [&](const btConvexShape& first) {
        WithShape(b, [&](const btConvexShape& second) {
            btGjkEpaSolver2::sResults results;
            // The witnesses are world points, one on each shape, where the overlap is deepest;
            // moving a's point onto b's parts the two. For shapes that are apart the call returns
            // false and the result stays empty.
            if (btGjkEpaSolver2::Penetration(&first, PlacementOf(a), &second, PlacementOf(b), {0, 1, 0}, results))
                separation = FromBullet(results.witnesses[1] - results.witnesses[0]);
        });
    });
    return separation;
}

// The ray is cut to what can reach the volume, as Bullet loses precision on long ones.
std::optional<Physics::RaycastHit> Cast(const Vec3& origin, const Vec3& direction, float reach, const Volume& volume) {
    // The default volume is a sphere of radius 0, so this asks whether the origin lies in the
    // volume.
    if (Separation({.centre = origin}, volume))
        return std::nullopt;
    // No point of the volume is further from the origin than its centre's distance plus its radius
    // and the length of its half extents.
    reach = std::min(reach, glm::distance(origin, volume.centre) + volume.radius + glm::length(volume.halfExtents));
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + direction * reach);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionObject object;
    WithShape(volume, [&](const btConvexShape& shape) {
        const btQuaternion unturned = btQuaternion::getIdentity();
        btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &object, &shape,
                                        PlacementOf(volume), result);
    });
    if (!result.hasHit())
        return std::nullopt;
    // The fraction is of the shortened ray: 0.25 of a reach of 8 is a distance of 2, as the
    // direction has length 1. The callers fill in the collider.
    return Physics::RaycastHit{nullptr, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                               result.m_closestHitFraction * reach};
}

// Lets a callable serve as Bullet's tree callback. The leaf's data is the collider that Follow
// planted there. The callable is held by reference and must outlive the visitor; the using
// declaration keeps the base's other Process overloads from being hidden.
template <class Visit>
struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(Visit& visit) : visit(visit) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }
    Visit& visit;
};

} // namespace

PhysicsWorld::PhysicsWorld() : trees_(kLayerCount) {
    matrix.fill(Physics::kAllLayers);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    // A new serial each time lets Announce tell a collider that was enabled again from the one in
    // a recorded pair.
    collider.serial_ = ++lastSerial_;
    collider.index_ = colliders_.size();
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Unplant(collider);
    collider.serial_ = 0;
    // The last collider takes the freed place, which avoids shifting the others but breaks their
    // order. Its index must change along with it. When the collider is itself the last, both
    // assignments change nothing.
    colliders_.back()->index_ = collider.index_;
    colliders_[collider.index_] = colliders_.back();
    colliders_.pop_back();
}

void PhysicsWorld::Unplant(Collider& collider) {
    // The leaf sits in the tree of the layer it was planted in, which need not be the object's
    // layer by now.
    if (collider.leaf_)
        trees_[collider.leafLayer_].remove(std::exchange(collider.leaf_, nullptr));
}

bool PhysicsWorld::IsDetectable(const Collider& collider) {
    return !collider.body_ || collider.body_->detectCollisions;
}

// Brings the trees of these layers up to date with the objects.
void PhysicsWorld::Follow(Physics::LayerMask mask) {
    for (Collider* collider : colliders_) {
        const int layer = collider->Object().Layer();
        // Done before the mask is looked at: a leaf left in its old layer's tree would still be
        // found there by later searches.
        if (layer != collider->leafLayer_)
            Unplant(*collider);
        if ((mask >> layer & 1) == 0)
            continue;
        collider->volume_ = collider->WorldVolume();
        btDbvtVolume bounds = BoundsOf(collider->volume_);
        if (collider->leaf_) {
            // Bullet leaves the tree alone while the leaf still contains the new bounds, and
            // otherwise grows them by the slack. A leaf can thus be larger than its collider, so
            // whoever finds one must still test volume_.
            trees_[layer].update(collider->leaf_, bounds, kLeafSlack);
        } else {
            collider->leaf_ = trees_[layer].insert(bounds, collider);
            collider->leafLayer_ = layer;
            // The bit stays set when the layer's last leaf goes; searching the empty tree then
            // finds nothing.
            plantedLayers_ |= 1u << layer;
        }
    }
}

template <class Visit>
void PhysicsWorld::ForEachNear(const Volume& volume, Physics::LayerMask mask, Visit&& visit) {
    const btDbvtVolume bounds = BoundsOf(volume);
    LeafVisitor<Visit> visitor(visit);
    // Each round takes the lowest set bit and then clears it: a mask of binary 1010 visits layer
    // 1, then layer 3.
    for (mask &= plantedLayers_; mask != 0; mask &= mask - 1) {
        const btDbvt& tree = trees_[std::countr_zero(mask)];
        tree.collideTV(tree.m_root, bounds, visitor);
    }
}

std::vector<Collider*> PhysicsWorld::Overlap(const Volume& volume, Physics::LayerMask mask) {
    Follow(mask);
    std::vector<Collider*> found;
    ForEachNear(volume, mask, [&](Collider& other) {
        if (IsDetectable(other) && Separation(volume, other.volume_))
            found.push_back(&other);
    });
    // The trees give no useful order, while serials grow with each enabling.
    std::ranges::sort(found, {}, &Collider::serial_);
    return found;
}

std::optional<Physics::RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                         Physics::LayerMask mask) {
    const Vec3 unit = Math::Normalized(direction);
    float reach = std::min(maxDistance, kLongestRay);
    if (unit == Vec3(0) || reach <= 0)
        return std::nullopt;
    Follow(mask);
    std::optional<Physics::RaycastHit> nearest;
    // Each hit shortens the reach, so a later hit cannot be further away and may replace the last
    // without a comparison. After a hit at 5, one at 3 is taken and one at 4 is then missed. Trees
    // of later layers are searched with the shorter ray too.
    const auto test = [&](Collider& other) {
        if (const auto hit = IsDetectable(other) ? Cast(origin, unit, reach, other.volume_) : std::nullopt) {
            nearest = hit;
            nearest->collider = &other;
            reach = hit->distance;
        }
    };
    LeafVisitor visitor(test);
    for (mask &= plantedLayers_; mask != 0; mask &= mask - 1)
        btDbvt::rayTest(trees_[std::countr_zero(mask)].m_root, ToBullet(origin), ToBullet(origin + unit * reach),
                        visitor);
    return nearest;
}

std::vector<Physics::RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                          Physics::LayerMask mask) {
    const Vec3 unit = Math::Normalized(direction);
    const float reach = std::min(maxDistance, kLongestRay);
    if (unit == Vec3(0) || reach <= 0)
        return {};
    Follow(mask);
    std::vector<Physics::RaycastHit> hits;
    // Here the reach stays whole, as every hit is wanted; the order comes from the sort below.
    const auto test = [&](Collider& other) {
        if (auto hit = IsDetectable(other) ? Cast(origin, unit, reach, other.volume_) : std::nullopt) {
            hit->collider = &other;
            hits.push_back(*hit);
        }
    };
    LeafVisitor visitor(test);
    for (mask &= plantedLayers_; mask != 0; mask &= mask - 1)
        btDbvt::rayTest(trees_[std::countr_zero(mask)].m_root, ToBullet(origin), ToBullet(origin + unit * reach),
                        visitor);
    std::ranges::stable_sort(hits, {}, &Physics::RaycastHit::distance);
    return hits;
}

void PhysicsWorld::OnPhysicsStep() {
    for (Rigidbody* body : bodies_)
        body->Move(Time::kPhysicsStepSeconds);

    std::vector<Collider*> seekers;
    Physics::LayerMask involved = 0;
    for (Collider* collider : colliders_) {
        if (collider->body_ && collider->body_->detectCollisions) {
            seekers.push_back(collider);
            // The seeker's own layer is included even if it does not meet itself, since the search
            // below reads the seeker's volume_ and leafLayer_, which Follow refreshes.
            involved |= matrix[collider->Object().Layer()] | 1u << collider->Object().Layer();
        }
    }
    if (involved != 0)
        Follow(involved);

    std::vector<Touch> touches;
    for (Collider* seeker : seekers)
        ForEachNear(seeker->volume_, matrix[seeker->leafLayer_],
                    [&](Collider& other) { Meet(*seeker, other, touches); });
    // Announce searches these lists by serials, so they must be sorted before they are compared or
    // kept.
    std::ranges::sort(touches, {}, &Touch::serials);
    touches_.swap(touches);
    // After the swap `touches` holds the last step's pairs. A pair missing from the new list has
    // ended, and one missing from the old list has begun. Hooks run after the searches, so what
    // they enable or disable cannot upset those loops.
    Announce(touches, touches_, &Component::OnTriggerExit);
    Announce(touches_, touches, &Component::OnTriggerEnter);
}

void PhysicsWorld::Meet(Collider& seeker, Collider& other, std::vector<Touch>& touches) {
    Rigidbody& body = *seeker.body_;
    // Colliders of one body do not meet each other, which also rules out the seeker itself.
    if (other.body_ == &body || !IsDetectable(other))
        return;
    if (seeker.isTrigger || other.isTrigger) {
        // Two bodies find each other; the pair is kept once.
        if ((!other.body_ || seeker.serial_ < other.serial_) && Separation(seeker.volume_, other.volume_))
            touches.push_back({{seeker.serial_, other.serial_}, &seeker, &other});
        return;
    }
    // A kinematic body is not pushed. A loose one that meets it takes the whole move in its own
    // turn as seeker.
    const std::optional<Vec3> separation = body.isKinematic ? std::nullopt : Separation(seeker.volume_, other.volume_);
    if (!separation)
        return;
    const bool isOtherLoose = other.body_ && !other.body_->isKinematic;
    // Two loose bodies each take half in their own turn, from the same cached volumes. An overlap
    // of 0.03 moves each by 0.015; one of 0.1 would move each by 0.05 and is held to 0.02.
    const Vec3 push = isOtherLoose ? Math::ClampLength(*separation / 2.0f, kLongestPushPerStep) : *separation;
    body.Object().SetPosition(body.Object().Position() + push);
    const Vec3 normal = Math::Normalized(push);
    // Removes just the part of the velocity that runs into the other. With the normal (0, 1, 0), a
    // velocity of (2, -3, 0) becomes (2, 0, 0), while a body already moving away keeps its own.
    body.velocity -= normal * std::min(glm::dot(body.velocity, normal), 0.0f);
}

void PhysicsWorld::Announce(const std::vector<Touch>& touches, const std::vector<Touch>& except,
                            void (Component::*hook)(Collider&)) {
    // A disabled collider has serial 0 and one enabled again has a new serial, so either fails the
    // comparison and its old pair is dropped without a hook.
    for (const Touch& touch : touches) {
        // An earlier hook may have put either collider away, or even back in use for something else.
        if (std::ranges::binary_search(except, touch.serials, {}, &Touch::serials) || !touch.first || !touch.second ||
            touch.serials != std::pair(touch.first->serial_, touch.second->serial_))
            continue;
        Collider &first = *touch.first, &second = *touch.second;
        for (const auto& [own, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
            const auto tell = [&, other = other](Component& component) { (component.*hook)(*other); };
            // Asked for each side anew, as the hooks of the first side may have destroyed this
            // one.
            if (own->IsAlive())
                own->Object().Notify(tell);
            // A body on another object hears of it too; one on the same object has just been told.
            if (own->body_ && &own->body_->Object() != &own->Object())
                own->body_->Object().Notify(tell);
        }
    }
}

void Physics::SetLayersMeet(int a, int b, bool meet) {
    auto& matrix = PhysicsWorld::Current().matrix;
    // Layers 1 and 3 set bit 3 in row 1 and bit 1 in row 3. The step reads these rows, while
    // queries go by their own mask alone.
    matrix.at(a) = meet ? matrix.at(a) | 1u << b : matrix.at(a) & ~(1u << b);
    matrix.at(b) = meet ? matrix.at(b) | 1u << a : matrix.at(b) & ~(1u << a);
}

// Goes through every layer so that the other rows follow. For layer 3 and a mask of binary 101, it
// then meets layers 0 and 2 and no longer itself.
void Physics::SetLayerMeetsOnly(int layer, LayerMask others) {
    for (int other = 0; other < PhysicsWorld::kLayerCount; ++other)
        SetLayersMeet(layer, other, (others >> other & 1) != 0);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& centre, float radius, LayerMask mask) {
    return PhysicsWorld::Current().Overlap({Volume::Kind::Sphere, centre, radius}, mask);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation,
                                           LayerMask mask) {
    // Negative half extents would turn the bounds and the clamp in Separation inside out.
    return PhysicsWorld::Current().Overlap({Volume::Kind::Box, centre, 0, glm::abs(halfExtents), rotation}, mask);
}

std::optional<Physics::RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                    LayerMask mask) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, mask);
}

std::vector<Physics::RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                     LayerMask mask) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, mask);
}

} // namespace Vyperon
