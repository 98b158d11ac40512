/*
 * Builds meshes in code and animates a water material. AutoMesh collects quads and triangles in
 * its lists and hands them to the mesh in Refresh, except for spheres, which come from
 * OctahedronBuilder and are pushed out to the radius. baseMesh makes a tube at rest once in
 * OnStart and poses it afresh from its bones in OnLateFrame. In both, the renderer holds the same
 * Mesh object, so setting new geometry is enough to change what it draws.
 */
#include "render/meshes/procedural_meshes.h"

#include "engine/render/material.h"
#include "engine/scene/time.h"

#include <numbers>

namespace Vyperon {

namespace {

const PropertyId kColor("_Color");
constexpr Vec3 kDown(0, -1, 0), kUp(0, 1, 0);
constexpr float kWaterTravel = 100, kWaterOffsetScale = 0.15f;

std::shared_ptr<Material> StandardMaterial() {
    return std::make_shared<Material>(Shader::Get("Standard"));
}

// Fills an octahedron of 2^subdivisions steps an edge, pole to pole: four copies of the bottom pole, the rings of the
// lower half, those of the upper half, and the top pole four times. Each ring starts and ends on the same seam vertex.
class OctahedronBuilder {
public:
    explicit OctahedronBuilder(int subdivisions) : steps_(1 << (subdivisions & 31)) {
        // A ring of i steps a side holds 4i + 1 vertices; with the 8 pole copies, 2 steps give 4 +
        // 5 + 9 + 5 + 4 = 27. Each of the 8 faces has steps_ squared triangles, so 32 triangles or
        // 96 indices there.
        vertices.resize(static_cast<std::size_t>(4 * steps_ * steps_ + 2 * steps_ + 7));
        triangles.resize(static_cast<std::size_t>(3 * 8 * steps_ * steps_));
        for (int q = 0; q < 4; ++q)
            vertices[v_++] = kDown;
        // bottom_ moves along the ring below as each side is done: by one pole copy for the first
        // ring, then by the i - 1 steps a side of the ring below. In the upper half the ring below
        // is the larger one, with i + 1.
        for (int i = 1; i <= steps_; ++i)
            AddRing(i, kDown, &OctahedronBuilder::AddLowerStrip, i > 1 ? i - 1 : 1);
        for (int i = steps_ - 1; i >= 1; --i)
            AddRing(i, kUp, &OctahedronBuilder::AddUpperStrip, i + 1);
        for (int q = 0; q < 4; ++q) {
            AddTriangle(bottom_ + q, v_ + q, bottom_ + q + 1);
            vertices[v_ + q] = kUp;
        }
    }

    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;

private:
    using Strip = void (OctahedronBuilder::*)(int steps, int top);

    // Goes round the four sides from the corner at directions[3]. The strip is called before its
    // vertices exist: top is the index the side's first new vertex will get, and top - 1 is the
    // corner already there.
    void AddRing(int i, const Vec3& pole, Strip strip, int bottomAdvance) {
        const float progress = static_cast<float>(i) / static_cast<float>(steps_);
        Vec3 from = glm::mix(pole, AutoMesh::directions[3], progress);
        vertices[v_++] = from;
        for (const Vec3& direction : AutoMesh::directions) {
            const Vec3 to = glm::mix(pole, direction, progress);
            (this->*strip)(i, v_);
            for (int k = 1; k <= i; ++k)
                vertices[v_++] = glm::mix(from, to, static_cast<float>(k) / static_cast<float>(i));
            bottom_ += bottomAdvance;
            from = to;
        }
        // Back to the first vertex of this ring, for the next one to build on: ring 2 fills 9 to
        // 17, so 18 - 1 - 8 = 9.
        bottom_ = v_ - 1 - 4 * i;
    }

    void AddLowerStrip(int steps, int top) {
        for (int k = 1; k <= steps; ++k) {
            AddTriangle(bottom_ + k - 1, top + k - 2, top + k - 1);
            if (k < steps)
                AddTriangle(bottom_ + k - 1, top + k - 1, bottom_ + k);
        }
    }

    void AddUpperStrip(int steps, int top) {
        AddTriangle(bottom_, top - 1, bottom_ + 1);
        for (int k = 1; k <= steps; ++k) {
            AddTriangle(top + k - 2, top + k - 1, bottom_ + k);
            AddTriangle(bottom_ + k, top + k - 1, bottom_ + k + 1);
        }
    }

    void AddTriangle(int a, int b, int c) {
        triangles[t_++] = static_cast<std::uint32_t>(a);
        triangles[t_++] = static_cast<std::uint32_t>(b);
        triangles[t_++] = static_cast<std::uint32_t>(c);
    }

    int steps_;
    int v_ = 0, bottom_ = 0;
    std::size_t t_ = 0;
};

} // namespace

// In turn round the equator; each ring starts and ends at the last one. Reversing the order would
// turn the sphere's triangles inside out.
const std::array<Vec3, 4> AutoMesh::directions{Vec3(-1, 0, 0), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 0, 1)};

void AutoMesh::OnCreated() {
    mesh = std::make_shared<Mesh>();
    MeshRenderer& renderer = Object().GetOrAdd<MeshRenderer>();
    renderer.mesh = mesh;
    if (!renderer.material)
        renderer.material = StandardMaterial();
}

MeshRenderer& AutoMesh::Renderer() {
    return *Handle<MeshRenderer>(Object().Get<MeshRenderer>());
}

void AutoMesh::SpawnBoxMesh(const Vec3& halfSize) {
    Clear();
    const Vec3 low = Object().LocalPosition() - halfSize, high = Object().LocalPosition() + halfSize;
    const float x0 = low.x, y0 = low.y, z0 = low.z, x1 = high.x, y1 = high.y, z1 = high.z;
    // The corners are ordered for AddQuad so that (v3 - v1) x (v2 - v1) points out of the box;
    // swapping the middle two would turn that face round.
    const std::array<std::array<Vec3, 4>, 6> faces{{
        {Vec3(x0, y0, z0), Vec3(x0, y1, z0), Vec3(x0, y0, z1), Vec3(x0, y1, z1)},
        {Vec3(x1, y0, z0), Vec3(x1, y0, z1), Vec3(x1, y1, z0), Vec3(x1, y1, z1)},
        {Vec3(x0, y1, z0), Vec3(x1, y1, z0), Vec3(x0, y1, z1), Vec3(x1, y1, z1)},
        {Vec3(x0, y0, z0), Vec3(x0, y0, z1), Vec3(x1, y0, z0), Vec3(x1, y0, z1)},
        {Vec3(x0, y0, z0), Vec3(x1, y0, z0), Vec3(x0, y1, z0), Vec3(x1, y1, z0)},
        {Vec3(x0, y0, z1), Vec3(x0, y1, z1), Vec3(x1, y0, z1), Vec3(x1, y1, z1)},
    }};
    for (const auto& face : faces) {
        AddQuad(face[0], face[1], face[2], face[3]);
        AddQuadColor(color);
    }
    Refresh();
}

// Writes to the mesh directly and leaves the lists empty, so a later Refresh replaces the sphere
// with whatever was added since. No point of the octahedron lies at the centre, so each can be
// normalized.
void AutoMesh::SpawnSphereMesh(float radius) {
    Clear();
    OctahedronBuilder octahedron(subdivisions);
    Geometry geometry;
    geometry.vertices.resize(octahedron.vertices.size());
    for (std::size_t i = 0; i < octahedron.vertices.size(); ++i) {
        const Vec3 unit = glm::normalize(octahedron.vertices[i]);
        geometry.vertices[i].position = unit * radius;
        geometry.vertices[i].normal = unit;
    }
    geometry.triangles = std::move(octahedron.triangles);
    mesh->SetGeometry(std::move(geometry));
}

void AutoMesh::Clear() {
    vertices.clear();
    triangles.clear();
    colors.clear();
}

void AutoMesh::AddQuad(const Vec3& v1, const Vec3& v2, const Vec3& v3, const Vec3& v4) {
    const auto c = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {v1, v2, v3, v4});
    triangles.insert(triangles.end(), {c, c + 2, c + 1, c + 1, c + 2, c + 3});
}

void AutoMesh::AddQuadColor(const Color& quadColor) {
    colors.insert(colors.end(), 4, quadColor);
}

void AutoMesh::AddTriangle(const Vec3& v1, const Vec3& v2, const Vec3& v3) {
    const auto c = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {v1, v2, v3});
    triangles.insert(triangles.end(), {c, c + 1, c + 2});
}

void AutoMesh::AddTriangleColor(const Color& triangleColor) {
    colors.insert(colors.end(), 3, triangleColor);
}

void AutoMesh::Refresh() {
    Geometry geometry;
    geometry.vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        geometry.vertices[i].position = vertices[i];
        // Colours match vertices by index, four a quad and three a triangle; vertices past the
        // last colour keep their default.
        if (i < colors.size())
            geometry.vertices[i].SetColor(colors[i]);
    }
    geometry.triangles = triangles;
    // The faces share no corners, so their normals come out flat.
    geometry.RecalculateNormals();
    mesh->SetGeometry(std::move(geometry));
}

void AutoMesh::SetColor(const Color& materialColor) {
    Renderer().OwnMaterial().SetColor(kColor, materialColor);
}

void AutoMeshSample::OnStart() {
    AutoMesh& mesh = Object().GetOrAdd<AutoMesh>();
    shape == Shape::Box ? mesh.SpawnBoxMesh(halfSize) : mesh.SpawnSphereMesh(radius);
}

void baseMesh::OnStart() {
    // Two rings of `face` corners, the second `length` further along z, joined by two triangles a side.
    baseMs = std::make_shared<Mesh>();
    const int sides = std::max(face, 3);
    baseVert.resize(static_cast<std::size_t>(2 * sides));
    for (int i = 0; i < 2 * sides; ++i) {
        const float angle = glm::radians(static_cast<float>(360 / sides * i));
        baseVert[i] = {radius * std::cos(angle), radius * std::sin(angle), static_cast<float>(i / sides) * length};
    }
    baseTri.clear();
    for (int k = 0; k < sides; ++k) {
        // The remainder closes the ring: with 4 sides, the last one joins corners 3 and 0 to 7 and
        // 4.
        const auto near = static_cast<std::uint32_t>(k), next = static_cast<std::uint32_t>((k + 1) % sides);
        const auto far = near + sides, nextFar = next + sides;
        baseTri.insert(baseTri.end(), {far, next, near, next, far, nextFar});
    }
    Geometry base;
    for (const Vec3& corner : baseVert)
        base.vertices.push_back({.position = corner});
    base.triangles = baseTri;
    base.RecalculateNormals();
    baseMs->SetGeometry(std::move(base));

    // The tube: one ring for each bone, pairs of rings two lengths apart along x.
    node = static_cast<int>(bendBone.size());
    tmpVert.resize(static_cast<std::size_t>(sides * node));
    for (int i = 0; i < sides * node; ++i)
        tmpVert[i] = baseVert[i % (2 * sides)] + Vec3(static_cast<float>(i / (2 * sides)) * 2 * length, 0, 0);
    const int pattern = static_cast<int>(baseTri.size());
    // Each section of 6 * sides indices repeats the base pattern, moved on by one ring. With 4
    // sides and 3 bones, index 24 starts the second section with 7 + 4 = 11, joining ring 1 to
    // ring 2. Without bones the count would be negative, hence the max.
    tmpTri.resize(static_cast<std::size_t>(std::max(0, sides * (node - 1) * 6)));
    for (int i = 0; i < static_cast<int>(tmpTri.size()); ++i)
        tmpTri[i] = baseTri[i % pattern] + static_cast<std::uint32_t>(sides * (i / pattern));
    tmpMs = std::make_shared<Mesh>();
    OnLateFrame();
    MeshRenderer& renderer = Object().GetOrAdd<MeshRenderer>();
    renderer.mesh = tmpMs;
    renderer.material = StandardMaterial();
}

// Each ring follows the bone at i / sides, so face and bendBone must stay as OnStart found them.
// Starting from the rest pose keeps the bend from adding up: at rest.x 2, a yaw of 30 degrees
// shifts z by 2 * sin(-30) = -1. An empty handle counts as the origin without yaw.
void baseMesh::OnLateFrame() {
    if (!tmpMs)
        return;
    const int sides = std::max(face, 3);
    Geometry geometry;
    geometry.vertices.resize(tmpVert.size());
    for (std::size_t i = 0; i < tmpVert.size(); ++i) {
        const Vec3& rest = tmpVert[i];
        const Handle<SceneObject>& bone = bendBone[i / sides];
        const Vec3 at = bone ? bone->Position() : Vec3(0);
        const float yaw = bone ? bone->EulerAngles().y : 0;
        geometry.vertices[i].position =
            rest + at + Vec3(0, 0, rest.x * std::sin(-yaw * std::numbers::pi_v<float> / 180));
    }
    geometry.triangles = tmpTri;
    geometry.RecalculateNormals();
    tmpMs->SetGeometry(std::move(geometry));
}

void WaterMovement::OnStart() {
    // The type is qualified because the member Renderer hides it here.
    Renderer = Object().Get<::Vyperon::Renderer>();
}

void WaterMovement::OnFrame() {
    if (!Renderer)
        return;
    Material& material = Renderer->OwnMaterial();
    // Runs up and back between 0 and 100 * 0.15 = 15; at speed 1 it takes 100 seconds each way.
    const float offset = Math::PingPong(static_cast<float>(Time::Now()) * speed, kWaterTravel) * kWaterOffsetScale;
    material.SetTextureOffset({offset, offset});
    Color colour = material.GetColor(kColor);
    colour.a = alpha;
    material.SetColor(kColor, colour);
    material.SetTextureScale({waveScale, waveScale});
}

} // namespace Vyperon
