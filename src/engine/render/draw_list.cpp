/*
 * Finds the planes that bound a view, and groups instances by mesh and material into sorted
 * batches.
 */
#include "engine/render/draw_list.h"

#include "engine/render/material.h"

namespace Vyperon {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // Even planes take the lower side of an axis (w + x >= 0) and odd ones the upper (w - x >=
        // 0).
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        // Unit normals make the dot product in Touches a distance that can be compared with a
        // radius.
        planes_[i] = plane / glm::length(Vec3(plane));
    }
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& placement, const Color& tint) {
    const auto [entry, isNew] = batchIndices_.try_emplace({&mesh, &material}, batches.size());
    if (isNew)
        batches.push_back({&mesh, &material, {}});
    const Mat4 rows = glm::transpose(placement);
    batches[entry->second].instances.push_back({{rows[0], rows[1], rows[2]}, tint});
}

// batchIndices_ keeps the old positions, so an Add after this could reach the wrong batch.
void DrawList::Sort() {
    // Within a queue, equal shaders stay together, since a change of program is dear.
    std::ranges::stable_sort(batches, {}, [](const Batch& batch) {
        const Material& material = *batch.material;
        return std::tuple(material.Queue(), std::string_view(material.GetShader().name),
                          std::string_view(material.name));
    });
}

} // namespace Vyperon
