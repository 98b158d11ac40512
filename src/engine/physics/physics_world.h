// Keeps the enabled colliders in one Bullet tree for each layer, and runs the physics step. Internal to physics.
#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/engine.h"

struct btDbvt;

namespace Vyperon {

// Keeps plain pointers to the bodies and colliders added to it, so a body has to be removed before
// it is destroyed, or the list is left with a dangling pointer.
class PhysicsWorld : public EngineService {
public:
    static constexpr int kLayerCount = 32;
    static PhysicsWorld& Current() { return Engine::Service<PhysicsWorld>(); }

    // Only declared here because btDbvt is just forward declared in this header, and trees_ needs
    // the full type to be built or destroyed. Defaulting the destructor inline would break that.
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Does not look for duplicates: a body added twice is listed twice, and one Remove takes out
    // both entries. Removing an unlisted body changes nothing.
    void Add(Rigidbody& body) { bodies_.push_back(&body); }
    void Remove(Rigidbody& body) { std::erase(bodies_, &body); }

    std::vector<Collider*> Overlap(const Volume& volume, Physics::LayerMask mask);
    std::optional<Physics::RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                               Physics::LayerMask mask);
    std::vector<Physics::RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                Physics::LayerMask mask);
    void OnPhysicsStep() override;

    std::array<Physics::LayerMask, kLayerCount> matrix;

private:
    struct Touch {
        // Pairs compare by the first number and then by the second, so (2, 9) sorts before (3, 1).
        std::pair<std::uint64_t, std::uint64_t> serials;
        Handle<Collider> first, second;
    };

    static bool IsDetectable(const Collider& collider);
    void Follow(Physics::LayerMask mask);
    void Unplant(Collider& collider);
    template <class Visit>
    void ForEachNear(const Volume& volume, Physics::LayerMask mask, Visit&& visit);
    void Meet(Collider& seeker, Collider& other, std::vector<Touch>& touches);
    static void Announce(const std::vector<Touch>& touches, const std::vector<Touch>& except,
                         void (Component::*hook)(Collider&));

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<btDbvt> trees_;
    Physics::LayerMask plantedLayers_ = 0;
    std::vector<Touch> touches_; // sorted
    std::uint64_t lastSerial_ = 0;
};

} // namespace Vyperon
