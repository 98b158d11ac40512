/*
 * Bends a mesh on the CPU and draws the result in world space. Skinned first brings the bind poses
 * up to date, then moves the vertices again only if the mesh or a bone has changed since the last
 * time. Draw culls by the bounds of that bent mesh and places it with an identity matrix.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace Vyperon {

const std::vector<Mat4>& SkinnedMeshRenderer::BindPoses() {
    if (!mesh)
        return bindPoses_ = {};
    if (boundMesh_ == mesh.get() && boundRevision_ == mesh->Revision())
        return bindPoses_;
    boundMesh_ = mesh.get();
    boundRevision_ = mesh->Revision();
    // An empty list never equals a new one, which holds at least the mesh's revision, so this
    // forces a new skinning.
    skinnedVersions_.clear();
    bindPoses_ = mesh->GetGeometry().bindPoses;
    if (bindPoses_.empty()) {
        const Mat4& meshToWorld = Object().WorldMatrix();
        // Multiplying this by the bone's current matrix gives back meshToWorld, so the mesh does
        // not jump when it is bound.
        for (const Handle<SceneObject>& bone : bones)
            bindPoses_.push_back(bone ? glm::inverse(bone->WorldMatrix()) * meshToWorld : Mat4(1));
    }
    return bindPoses_;
}

const Mesh& SkinnedMeshRenderer::Skinned() {
    const std::vector<Mat4>& poses = BindPoses();
    if (!mesh)
        return skinned_;
    std::vector<std::uint32_t> versions;
    versions.reserve(bones.size() + 1);
    versions.push_back(mesh->Revision());
    for (const Handle<SceneObject>& bone : bones)
        versions.push_back(bone ? bone->PlacementVersion() : 0);
    if (versions == skinnedVersions_)
        return skinned_;
    skinnedVersions_ = std::move(versions);

    // A pose without a bone keeps the object's own placement.
    std::vector<Mat4> boneToWorld(poses.size(), Object().WorldMatrix());
    for (std::size_t i = 0; i < poses.size(); ++i)
        if (i < bones.size() && bones[i])
            boneToWorld[i] = bones[i]->WorldMatrix() * poses[i];
    Geometry geometry = mesh->GetGeometry();
    geometry.bindPoses.clear();
    geometry.boneIndices.clear();
    const std::vector<std::uint16_t>& boneOf = mesh->GetGeometry().boneIndices;
    for (std::size_t v = 0; v < geometry.vertices.size() && !boneToWorld.empty(); ++v) {
        // Vertices without an index follow bone 0, and an index past the end takes the last: 7
        // among 4 poses becomes 3.
        const std::size_t bone = v < boneOf.size() ? std::min<std::size_t>(boneOf[v], boneToWorld.size() - 1) : 0;
        const Mat4& matrix = boneToWorld[bone];
        Vertex& vertex = geometry.vertices[v];
        vertex.position = matrix * Vec4(vertex.position, 1);
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
        vertex.normal = Math::Normalized(glm::transpose(glm::inverse(glm::mat3(matrix))) * vertex.normal);
    }
    skinned_.SetGeometry(std::move(geometry));
    return skinned_;
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    if (!mesh || !material)
        return;
    const Mesh& shown = Skinned();
    if (shown.BoundsRadius() <= 0 || !list.frustum.Touches(shown.BoundsCentre(), shown.BoundsRadius()))
        return;
    list.Add(shown, *material, Mat4(1));
}

} // namespace Vyperon
