/*
 * Loads one scene of generated meshes and checks the geometry, colours and motion its components
 * produce. The fixture registers the component types, loads the scene and runs a few frames, after
 * which each test picks its objects by path. Shape tests read vertices and triangle indices
 * directly and share Facing to compare winding. The tube and water tests then run the engine
 * further, because their results depend on bones and on time.
 */
#include "app/component_types.h"
#include "engine/render/animation.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "render/meshes/procedural_meshes.h"

#include "tests/support/engine_test.h"

namespace Vyperon {
namespace {

struct ProceduralMeshesTest : EngineTest {
    ProceduralMeshesTest() {
        // Has to come before the load, so that the scene's components can be created from their
        // registered types. The short run afterwards gives them frames in which to build their
        // meshes.
        RegisterComponentTypes(engine.Components());
        Scenes::Load("Scene_ProceduralMeshes");
        engine.Run(0.1);
    }
    static SceneObject& Find(std::string_view name) { return *Scenes::Find(name); }
    // The reference points into the mesh the component holds now, so fetch it again after anything
    // that rebuilds the mesh.
    static const Geometry& Shape(std::string_view name) { return Find(name).Get<AutoMesh>()->mesh->GetGeometry(); }
};

// Which side every triangle faces, seen from the middle: +1 all outwards, -1 all inwards, 0 mixed.
int Facing(const Geometry& geometry, const Vec3& middle) {
    int outwards = 0, inwards = 0;
    for (std::size_t i = 0; i < geometry.triangles.size(); i += 3) {
        const Vec3 a = geometry.vertices.at(geometry.triangles[i]).position;
        const Vec3 b = geometry.vertices.at(geometry.triangles[i + 1]).position;
        const Vec3 c = geometry.vertices.at(geometry.triangles[i + 2]).position;
        const float side = glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - middle);
        (side > 0 ? outwards : inwards) += 1;
    }
    return inwards == 0 ? 1 : outwards == 0 ? -1 : 0;
}

TEST_F(ProceduralMeshesTest, ABoxHasFlatColouredFacesAroundTheObjectsPlace) {
    AutoMesh& box = *Find("BoxStand/Box").Get<AutoMesh>();
    box.Object().SetLocalPosition(Vec3(0));
    box.color = {0.2f, 0.4f, 0.6f, 1};
    box.SpawnBoxMesh({1, 2, 3});
    const Geometry& geometry = box.mesh->GetGeometry();
    // Four vertices for each of six faces: corners are not shared between faces, which keeps the
    // shading flat. Two triangles a face make 36 indices.
    ASSERT_EQ(geometry.vertices.size(), 24u);
    EXPECT_EQ(geometry.triangles.size(), 36u);
    Vec3 low(1e9f), high(-1e9f);
    for (const Vertex& vertex : geometry.vertices) {
        low = glm::min(low, vertex.position), high = glm::max(high, vertex.position);
        // The float channels are scaled by 255: 0.2 becomes 51, 0.4 becomes 102 and 0.6 becomes
        // 153.
        EXPECT_EQ(vertex.color, (std::array<std::uint8_t, 4>{51, 102, 153, 255}));
    }
    // The argument is a half size, so {1, 2, 3} makes a box of 2 by 4 by 6.
    EXPECT_EQ(low, Vec3(-1, -2, -3));
    EXPECT_EQ(high, Vec3(1, 2, 3));
    EXPECT_NE(Facing(geometry, Vec3(0)), 0) << "all faces turn the same way";

    // Away from the origin the box is built around the local position, in the mesh's own space.
    box.Object().SetLocalPosition({5, 0, 0});
    box.SpawnBoxMesh({1, 1, 1});
    // The first corner lies on the low x side: 5 - 1 = 4.
    EXPECT_FLOAT_EQ(box.mesh->GetGeometry().vertices[0].position.x, 4);
}

TEST_F(ProceduralMeshesTest, SpheresOfEachSubdivisionAreClosedAndRound) {
    // The box is built around its local position in mesh space, so that point, not the origin, is
    // the middle to judge it from.
    const int boxFacing = [&] {
        AutoMesh& box = *Find("BoxStand/Box").Get<AutoMesh>();
        return Facing(box.mesh->GetGeometry(), box.Object().LocalPosition());
    }();
    // Vertices, then triangles. Each subdivision splits a triangle into four, from 8 up to 2048.
    // Eight triangles closed into a ball have only 6 distinct corners, so 13 vertices means that
    // several share a position.
    const std::vector<std::pair<std::size_t, std::size_t>> counts{
        {13, 8}, {27, 32}, {79, 128}, {279, 512}, {1063, 2048}};
    for (int subdivision = 0; subdivision <= 4; ++subdivision) {
        SCOPED_TRACE(subdivision);
        const Geometry& sphere = Shape("Spheres/Sphere" + std::to_string(subdivision));
        EXPECT_EQ(sphere.vertices.size(), counts[subdivision].first);
        EXPECT_EQ(sphere.triangles.size(), 3 * counts[subdivision].second);
        for (const Vertex& vertex : sphere.vertices) {
            EXPECT_NEAR(glm::length(vertex.position), 0.6f, 1e-5f);
            EXPECT_NEAR(glm::dot(vertex.normal, glm::normalize(vertex.position)), 1, 1e-5f);
        }
        EXPECT_EQ(Facing(sphere, Vec3(0)), boxFacing) << "wound like the box";
        // Closed: every edge is shared by exactly two triangles, once each way.
        std::map<std::pair<Vec3, Vec3>, int, decltype([](const auto& a, const auto& b) {
                     // Edges are keyed by position, not by index, because vertices that share a
                     // position would otherwise look like open edges. The comparison is exact, so
                     // such vertices must agree to the last bit.
                     const auto key = [](const std::pair<Vec3, Vec3>& e) {
                         return std::tuple(e.first.x, e.first.y, e.first.z, e.second.x, e.second.y, e.second.z);
                     };
                     return key(a) < key(b);
                 })>
            edges;
        // Records each side in its winding order, with the modulo closing the triangle from its
        // third corner to its first. A neighbour wound the same way runs along the shared side in
        // the opposite direction, under a separate key.
        for (std::size_t i = 0; i < sphere.triangles.size(); i += 3)
            for (int k = 0; k < 3; ++k)
                ++edges[{sphere.vertices[sphere.triangles[i + k]].position,
                         sphere.vertices[sphere.triangles[i + (k + 1) % 3]].position}];
        for (const auto& [edge, uses] : edges) {
            EXPECT_EQ(uses, 1) << "an edge used twice the same way";
            EXPECT_TRUE(edges.contains({edge.second, edge.first})) << "an open edge";
        }
        EXPECT_EQ(edges.size(), sphere.triangles.size());
    }
}

TEST_F(ProceduralMeshesTest, AMaterialColourComesAndGoesBack) {
    AutoMesh& sphere = *Find("Spheres/Sphere2").Get<AutoMesh>();
    sphere.color = {0, 1, 0, 1};
    sphere.SetColor({1, 1, 0, 1});
    const auto& renderer = *sphere.Object().Get<MeshRenderer>();
    EXPECT_EQ(renderer.material->GetColor("_Color"), Color(1, 1, 0, 1));
    sphere.RecoverColor();
    EXPECT_EQ(renderer.material->GetColor("_Color"), sphere.color);
}

TEST_F(ProceduralMeshesTest, TheTubeFollowsItsBones) {
    baseMesh& tube = *Find("Tube").Get<baseMesh>();
    ASSERT_EQ(tube.node, 6);
    ASSERT_EQ(tube.baseTri.size(), 48u);
    // Two triangles join vertices 0 and 1 of the first ring to 8 and 9 of the next. Eight such
    // quads give the 48 indices, and the last one wraps from 7 and 15 back to 0 and 8.
    EXPECT_EQ(std::vector<std::uint32_t>(tube.baseTri.begin(), tube.baseTri.begin() + 6),
              (std::vector<std::uint32_t>{8, 1, 0, 1, 8, 9}));
    EXPECT_EQ(std::vector<std::uint32_t>(tube.baseTri.end() - 6, tube.baseTri.end()),
              (std::vector<std::uint32_t>{15, 0, 7, 0, 15, 8}));
    EXPECT_EQ(tube.tmpVert.size(), 48u);
    // Six rings of eight vertices leave five gaps, each filled with eight quads of six indices.
    EXPECT_EQ(tube.tmpTri.size(), 8u * 5 * 6);
    EXPECT_FLOAT_EQ(tube.tmpVert[16].x, tube.baseVert[0].x + 2 * tube.length) << "the third ring is two lengths on";

    SceneObject& bone = Find("Bones/Bone3");
    bone.SetPosition({1, 2, 3});
    bone.SetEulerAngles({0, 90, 0});
    // Otherwise the animation could pose the bone again during the run and undo the placement
    // above.
    Find("Bones").Get<Animation>()->SetEnabled(false);
    engine.Run(0.04);
    const Geometry& geometry = tube.tmpMs->GetGeometry();
    // Vertices 24 to 31 form the fourth ring, the one that follows Bone3. tmpVert keeps the rest
    // shape while tmpMs holds the moved one. A rest point with x 0.5 and z 0.1 is expected at x
    // 1.5 and z 0.1 + 3 - 0.5 = 2.6.
    for (int i = 24; i < 32; ++i) {
        const Vec3 rest = tube.tmpVert[i];
        EXPECT_NEAR(geometry.vertices[i].position.x, rest.x + 1, 1e-4f);
        EXPECT_NEAR(geometry.vertices[i].position.y, rest.y + 2, 1e-4f);
        EXPECT_NEAR(geometry.vertices[i].position.z, rest.z + 3 - rest.x, 1e-4f) << "a yaw of 90 shears by -x";
    }
}

TEST_F(ProceduralMeshesTest, WaterScrollsThereAndBack) {
    auto& water = *Find("Water").Get<WaterMovement>();
    const auto offset = [&] { return water.Renderer->material->GetVector("_MainTex_ST"); };
    EXPECT_EQ(Vec2(offset()), Vec2(3, 3));
    EXPECT_FLOAT_EQ(water.Renderer->material->GetColor("_Color").a, 0.5f);
    const float first = offset().z;
    engine.Run(1);
    EXPECT_GT(offset().z, first);
    EXPECT_EQ(offset().z, offset().w);
    // At 100 / speed seconds it is at its far end, 15, and at 200 / speed back at 0.
    engine.Run(100 / water.speed - Time::Now(), 0.1);
    EXPECT_NEAR(offset().z, 15, 0.05);
    engine.Run(200 / water.speed - Time::Now(), 0.1);
    EXPECT_NEAR(offset().z, 0, 0.05);
}

} // namespace
} // namespace Vyperon
