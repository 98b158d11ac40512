// What one camera draws in one frame, gathered so that equal mesh and material become one instanced call.
#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

#include <array>
#include <map>
#include <vector>

namespace Vyperon {

class Material;
class Mesh;

class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Vec3& centre, float radius) const {
        for (const Vec4& plane : planes_)
            if (glm::dot(plane, Vec4(centre, 1)) < -radius)
                return false;
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

struct DrawList {
    struct Instance {
        std::array<Vec4, 3> rows; // of the placement
        Color tint;
    };
    struct Batch {
        const Mesh* mesh;
        const Material* material;
        std::vector<Instance> instances;
    };

    void Add(const Mesh& mesh, const Material& material, const Mat4& placement, const Color& tint = kWhite);
    // Puts the batches in drawing order. Nothing is added afterwards.
    void Sort();

    Mat4 viewProjection;
    Frustum frustum;
    Vec3 eye, right, up, forward;
    Vec3 toLight = glm::normalize(Vec3(-0.45f, 0.85f, -0.3f));
    Color lightColor{1.08f, 1.05f, 1};
    Color ambient{0.5f, 0.46f, 0.66f};
    Color background;
    float seconds = 0;
    // Shifts the picture, as a fraction of its size.
    Vec2 shift;
    // The finished picture is copied through this material, if any.
    const Material* screenPass = nullptr;
    std::vector<Batch> batches;

private:
    std::map<std::pair<const Mesh*, const Material*>, std::size_t> batchIndices_;
};

} // namespace Vyperon
