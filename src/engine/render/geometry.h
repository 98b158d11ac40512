// Triangles as the renderer takes them, and the builder that makes them from a model's description.
#pragma once

#include "engine/math/color.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Vyperon {

struct Vertex {
    static constexpr std::uint8_t kNoPaint = 255;

    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    std::uint8_t paint = kNoPaint; // entry of the material's palette
    std::uint8_t gloss = 150;
    std::uint8_t glow = 0;
    std::uint8_t padding = 0;

    void SetColor(const Color& value);
};

// A run of `Geometry::triangles`, in indices.
struct SubMesh {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// A triangle's front is the side from which its corners run clockwise.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;
    // The second and third coordinate sets: empty, or one entry per vertex.
    std::vector<glm::vec2> uv2, uv3;
    // Empty for a single sub-mesh of all triangles.
    std::vector<SubMesh> subMeshes;
    // A skinned mesh follows bones: each vertex moves with one of them, and a bind pose carries the mesh's space into
    // its bone's space as it was when the mesh was bound.
    std::vector<std::uint16_t> boneIndices;
    std::vector<glm::mat4> bindPoses;

    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    // Empty outside 0..SubMeshCount() - 1.
    std::span<const std::uint32_t> SubMeshTriangles(int subMesh) const;
    void Append(const Geometry& other, const glm::mat4& placement);
    void RecalculateNormals();
};

// One source of a merge: a sub-mesh, or all of them for -1, placed by the matrix.
struct GeometryPart {
    const Geometry* geometry = nullptr;
    int subMesh = -1;
    glm::mat4 placement{1};
};

// Keeps every vertex of every part, in order, so that per-vertex data of the parts can be laid end to end beside the
// result. The triangles of each part become one sub-mesh, or all form one when `oneSubMesh`. Coordinate sets that a
// part lacks are zero; bone indices are offset by the bind poses of the parts before.
Geometry Merge(std::span<const GeometryPart> parts, bool oneSubMesh = true);

// Builds a model (see docs/picture.md). Throws on an unknown shape or key.
Geometry BuildModel(const nlohmann::ordered_json& model);

} // namespace Vyperon
