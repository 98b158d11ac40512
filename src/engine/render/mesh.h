// A shape to draw: a model from the content, or triangles made at run time.
#pragma once

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/render/geometry.h"

#include <memory>
#include <string_view>

namespace Vyperon {

class Mesh : public Tracked {
public:
    // The shared mesh of a model. Throws when there is none of that name.
    static std::shared_ptr<Mesh> Get(std::string_view name);

    // Both throw when a triangle names a vertex that is not there.
    explicit Mesh(Geometry geometry = {});
    void SetGeometry(Geometry geometry);
    const Geometry& GetGeometry() const { return geometry_; }

    // A sphere around all vertices.
    const Vec3& BoundsCentre() const { return boundsCentre_; }
    float BoundsRadius() const { return boundsRadius_; }
    // Changes with the geometry.
    std::uint32_t Revision() const { return revision_; }

private:
    Geometry geometry_;
    Vec3 boundsCentre_;
    float boundsRadius_ = 0;
    std::uint32_t revision_ = 0;
};

// JSON: the model's name.
void ReadJson(const JsonReader& reader, std::shared_ptr<Mesh>& mesh);

} // namespace Vyperon
