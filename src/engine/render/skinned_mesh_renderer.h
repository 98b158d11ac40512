// A mesh that bends with a chain of bones, such as a limb or a body that an animation moves.
#pragma once

#include "engine/render/renderer.h"

namespace Vyperon {

// Each vertex follows one bone of `bones`, by the mesh's bone indices; a mesh without bind poses is bound to the bones
// where they stand when it is first drawn, so a model from the content moves with its bone as a rigid part.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<Handle<SceneObject>> bones;
    // The top of the bones' tree.
    Handle<SceneObject> rootBone;
    VY_FIELDS_WITH_BASE(Renderer, mesh, bones, rootBone)

    void OnCreated() override { BindPoses(); }

    // The placements from the mesh's space into each bone's, from the mesh or taken at the first draw.
    const std::vector<Mat4>& BindPoses();
    // The mesh as the bones hold it now, in world space.
    const Mesh& Skinned();

private:
    void Draw(DrawList& list) override;

    std::vector<Mat4> bindPoses_;
    const Mesh* boundMesh_ = nullptr;
    std::uint32_t boundRevision_ = 0;
    Mesh skinned_;
    std::vector<std::uint32_t> skinnedVersions_;
};

} // namespace Vyperon
