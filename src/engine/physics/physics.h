// The layer matrix, and questions about what is where. Queries see triggers too, and each object where it is now.
#pragma once

#include "engine/physics/collider.h"

#include <limits>

namespace Vyperon::Physics {

// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
// Rays pass through this layer unless they ask for it.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// At first every layer meets every layer. Both keep the matrix symmetric.
void SetLayersMeet(int a, int b, bool meet);
void SetLayerMeetsOnly(int layer, LayerMask others);

// In the order in which the colliders were enabled.
std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, LayerMask mask = kAllLayers);
std::vector<Collider*> OverlapBox(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation = {},
                                  LayerMask mask = kAllLayers);

struct RaycastHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

// The nearest hit. A collider that holds the origin is not hit.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                                  LayerMask mask = ~(1u << kIgnoreRaycastLayer));
// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                                   LayerMask mask = ~(1u << kIgnoreRaycastLayer));

} // namespace Vyperon::Physics
