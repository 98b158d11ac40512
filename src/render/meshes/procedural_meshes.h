// Geometry made in code: coloured boxes and spheres, a tube that bends with a chain of bones, and scrolling water.
#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"

#include <array>

namespace Vyperon {

// Builds a box with flat-coloured faces, or a sphere cut from an octahedron, on its object's mesh renderer.
class AutoMesh final : public Component {
public:
    static const std::array<Vec3, 4> directions; // left, back, right, forward

    Color color = kWhite;
    int subdivisions = 4;
    VY_FIELDS(color, subdivisions)

    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<Color> colors;

    void OnCreated() override;

    // Centred on the object's local position, in the mesh's own space.
    void SpawnBoxMesh(const Vec3& halfSize);
    void SpawnSphereMesh(float radius);
    void Clear();
    void AddQuad(const Vec3& v1, const Vec3& v2, const Vec3& v3, const Vec3& v4);
    void AddQuadColor(const Color& quadColor);
    void AddTriangle(const Vec3& v1, const Vec3& v2, const Vec3& v3);
    void AddTriangleColor(const Color& triangleColor);
    void Refresh();
    // On the renderer's own material.
    void SetColor(const Color& materialColor);
    void RecoverColor() { SetColor(color); }

private:
    MeshRenderer& Renderer();
};

// Gives its AutoMesh a box or a sphere when the scene starts, for scenes that show them.
class AutoMeshSample final : public Component {
public:
    VY_NESTED_ENUM(Shape, int, Box, Sphere);

    Shape shape = Shape::Box;
    Vec3 halfSize{0.5f};
    float radius = 0.5f;
    VY_FIELDS(shape, halfSize, radius)

    void OnStart() override;
};

// An eight-sided tube with one ring for each bend bone; every frame the rings follow their bones.
class baseMesh final : public Component {
public:
    float radius = 0.1f;
    float length = 0;
    int face = 8;
    std::vector<Handle<SceneObject>> bendBone;
    VY_FIELDS(radius, length, face, bendBone)

    std::shared_ptr<Mesh> baseMs, tmpMs;
    std::vector<Vec3> baseVert, tmpVert;
    std::vector<std::uint32_t> baseTri, tmpTri;
    int node = 3;

    void OnStart() override;
    void OnLateFrame() override;
};

// Scrolls its renderer's main texture back and forth, at a fixed scale and see-through.
class WaterMovement final : public Component {
public:
    float speed = 0.7f;
    float alpha = 0.5f;
    float waveScale = 3;
    VY_FIELDS(speed, alpha, waveScale)

    Handle<::Vyperon::Renderer> Renderer;

    void OnStart() override;
    void OnFrame() override;
};

} // namespace Vyperon
