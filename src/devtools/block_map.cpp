/*
 * The whole map is laid out once, in OnStart, as children of this component's object. AddBlock
 * makes one mesh object for a cell, and two passes over the grid choose the cells, first for cubes
 * and then for flat tiles. Row r and column c land at local x = r and z = -c, so rows run along x.
 */
#include "devtools/block_map.h"

#include "engine/render/renderer.h"

namespace Vyperon {

namespace {

constexpr int kLastRing = 11, kEmptyRing = 6;
constexpr float kTileDepth = -0.5f;

SceneObject& AddBlock(SceneObject& parent, std::string_view mesh, const std::shared_ptr<Material>& material,
                      const Vec3& position) {
    SceneObject& block = SceneObject::Create(std::string(mesh), &parent);
    block.SetLocalPosition(position);
    block.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = Mesh::Get(mesh);
        renderer.material = material;
    });
    return block;
}

} // namespace

void MapGeneration::OnStart() {
    const int rows = static_cast<int>(Size.y), columns = static_cast<int>(Size.x);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (row == 0 || row == rows - 1 || column == 0 || column == columns - 1) {
                AddBlock(Object(), "Cube", Material_Boundary, {row, 0, -column}).SetTag("Boundary");
            }

    // The outline of each ring's rectangle, as flat tiles.
    for (int ring = 1; ring <= kLastRing; ++ring) {
        // On the default 12 by 12 grid this ring would be empty anyway, so the gap shows on larger
        // grids.
        if (ring == kEmptyRing)
            continue;
        // With 12 rows, ring 5 spans 5 to 6, a 2 by 2 square. From ring 6 on, top passes bottom
        // and the loops place nothing.
        const int top = ring, bottom = rows - ring - 1, left = ring, right = columns - ring - 1;
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                if (row == top || row == bottom || column == left || column == right)
                    AddBlock(Object(), "Plane", Material_Area_4, {row, kTileDepth, -column});
    }
}

} // namespace Vyperon
