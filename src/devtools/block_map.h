// Builds a test map of blocks when its scene starts: a wall of cubes around a grid, and rings of floor tiles inside it
// with one ring left empty.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

class MapGeneration final : public Component {
public:
    // Columns in x, rows in y, in whole numbers.
    Vec2 Size{12, 12};
    std::shared_ptr<Material> Material_Boundary, Material_Area_4;
    VY_FIELDS(Size, Material_Boundary, Material_Area_4)

    void OnStart() override;
};

} // namespace Vyperon
