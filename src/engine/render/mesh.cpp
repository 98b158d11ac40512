/*
 * Builds shared meshes from JSON model descriptions, built in or from the content, and keeps a
 * bounding sphere for each mesh. Both construction and later changes go through SetGeometry, which
 * checks the indices, raises the revision and then measures the sphere.
 */
#include "engine/render/mesh.h"

#include "engine/render/asset_cache.h"

namespace Vyperon {
namespace {

const std::map<std::string_view, std::string_view> kBuiltInModels = {
    {"Sphere", R"({"shape": "sphere", "sides": 10, "rings": 6})"},
    {"Cube", R"({"shape": "box", "flat": true})"},
    {"Plane", R"({"shape": "quad"})"},
    {"Quad", R"({"shape": "quad", "rotation": [-90, 0, 0]})"},
};

} // namespace

std::shared_ptr<Mesh> Mesh::Get(std::string_view name) {
    return LoadOnce<Mesh>(name, [&] {
        // Built-in names are looked up first, so a content model called Cube is not read.
        const auto builtIn = kBuiltInModels.find(name);
        const std::string text =
            builtIn != kBuiltInModels.end() ? std::string(builtIn->second) : Assets::Read("models", name);
        try {
            Geometry geometry;
            ReadJsonText(text, {}, [&](const JsonReader& model) { geometry = BuildModel(model.Raw()); });
            return std::make_shared<Mesh>(std::move(geometry));
        } catch (const std::exception& error) {
            throw AssetError("model " + std::string(name) + ": " + error.what());
        }
    });
}

Mesh::Mesh(Geometry geometry) {
    SetGeometry(std::move(geometry));
}

void Mesh::SetGeometry(Geometry geometry) {
    // Checked before anything is stored, so this throw leaves the old shape and revision in place.
    if (std::ranges::any_of(geometry.triangles, [&](std::uint32_t index) { return index >= geometry.vertices.size(); }))
        throw std::out_of_range("a triangle names a vertex that the mesh lacks");
    geometry_ = std::move(geometry);
    ++revision_;

    Vec3 least = geometry_.vertices.empty() ? Vec3(0) : geometry_.vertices.front().position;
    Vec3 most = least;
    for (const Vertex& vertex : geometry_.vertices) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    // The centre is that of the bounding box, so the sphere need not be the smallest. Vertices (0,
    // 0, 0), (4, 0, 0) and (2, 3, 0) give centre (2, 1.5, 0) and radius 2.5.
    boundsCentre_ = (least + most) / 2.0f;
    float farthest = 0;
    for (const Vertex& vertex : geometry_.vertices)
        farthest = std::max(farthest, Math::SquaredLength(vertex.position - boundsCentre_));
    boundsRadius_ = std::sqrt(farthest);
}

void ReadJson(const JsonReader& reader, std::shared_ptr<Mesh>& mesh) {
    ReadAssetName(reader, mesh);
}

} // namespace Vyperon
