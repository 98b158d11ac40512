// Triangles as the renderer takes them, and the builder that makes them from a model's description.
#pragma once

#include "engine/math/color.h"

#include <array>
#include <cstdint>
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

// A triangle's front is the side from which its corners run clockwise.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> triangles;

    void Append(const Geometry& other, const glm::mat4& placement);
    void RecalculateNormals();
};

// Builds a model (see docs/picture.md). Throws on an unknown shape or key.
Geometry BuildModel(const nlohmann::ordered_json& model);

} // namespace Vyperon
