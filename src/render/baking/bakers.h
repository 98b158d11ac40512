// Bakers merge the many small meshes below their object into a few large ones while the game runs, which cuts the
// draw calls: the deep baker by shader with the textures packed into atlases, the mild baker by material, and the
// skinned baker the skinned meshes of each animated model by material, keeping all their bones.
#pragma once

#include "engine/core/enum.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "render/baking/atlas.h"

#include <functional>
#include <map>

namespace Vyperon {

class Animation;

VY_ENUM(ClearMeshSetting, int, Nothing, MeshFilters, FiltersAndRenderers);
VY_ENUM(ClearSkinnedMeshSetting, int, Nothing, SkinnedRenderers);

// One source mesh of a static group: a renderer and the sub-mesh it draws. A renderer draws all its mesh's sub-meshes
// with its one material, so a unit takes them all (-1).
struct BAT_BakeUnit_Mesh {
    Handle<MeshRenderer> m_meshFilter;
    std::shared_ptr<Mesh> m_mesh;
    int m_subMeshID = -1;

    std::size_t VertexCount() const { return m_mesh->GetGeometry().vertices.size(); }
};

struct BAT_BakeUnit_Deep : BAT_BakeUnit_Mesh {
    int m_ID = -1;
    std::int64_t m_hashID = -1;
    // Its distinct mesh and sub-mesh among the group's.
    int m_subMeshEntry = -1;
    std::vector<glm::vec2> m_uvs;
};

struct BAT_SubMesh {
    std::int64_t m_hashID = 0;
    std::shared_ptr<Mesh> m_mesh;
    int m_subMeshID = 0;
};

class BAT_BakerBase : public Component {
public:
    // A merged mesh stays below this many vertices unless one source alone has more.
    static constexpr std::size_t MaxBakingVertex = 65535;

    bool m_autoBake = true;
    ClearMeshSetting m_clearSetting = ClearMeshSetting::FiltersAndRenderers;
    VY_FIELDS(m_autoBake, m_clearSetting)

    std::function<void()> OnBaked;
    bool m_hasBaked = false;
    Handle<SceneObject> m_transform;
    // Every mesh, material and texture made for this baker, released with it.
    std::vector<std::shared_ptr<void>> m_assetsCreated;

    // The baker that is baking.
    static BAT_BakerBase* Current();

    // Gives the object under which the result hangs.
    SceneObject* StartBake();
    void MarkAsset(std::shared_ptr<void> asset) { m_assetsCreated.push_back(std::move(asset)); }

    void OnCreated() override { m_transform = &Object(); }
    void OnStart() override;
    void OnDestroyed() override;

protected:
    virtual SceneObject* Bake() = 0;
    // Splits units of these vertex counts into runs that each make one mesh: [first, last] pairs.
    static std::vector<std::pair<std::size_t, std::size_t>> Runs(const std::vector<std::size_t>& vertexCounts);
    // Merges the units' sub-meshes as they stand in the world.
    std::shared_ptr<Mesh> MergeUnits(const std::vector<const BAT_BakeUnit_Mesh*>& units);
    SceneObject& AddMeshObject(SceneObject& group, std::string name, std::shared_ptr<Mesh> mesh,
                               std::shared_ptr<Material> material);
    // Changes the merged mesh of units first..last.
    using RunAdjustment = std::function<void(std::size_t first, std::size_t last, Geometry& merged)>;
    // Merges the units in runs below the vertex limit, one object below the group each, named with the infix.
    void MergeInRuns(SceneObject& group, std::string_view infix, const std::vector<const BAT_BakeUnit_Mesh*>& units,
                     const std::shared_ptr<Material>& material, const RunAdjustment& adjust = {});
    void ClearMeshComponents(const std::vector<const BAT_BakeUnit_Mesh*>& units) const;
    // Logs the error, and gives an empty mesh in place of the merged one.
    std::shared_ptr<Mesh> FailedMerge(std::size_t units, const std::exception& error);
};

class BAT_DeepBaker final : public BAT_BakerBase {
public:
    std::vector<BAT_ShaderConfig> m_uvConfigs;
    VY_FIELDS_WITH_BASE(BAT_BakerBase, m_uvConfigs)

    std::map<const Shader*, BAT_ShaderConfig*> m_uvConfigsQT;

    // Gathers the shaders in use below: keeps the configurations of those still used and adds a default one for each
    // other. Does nothing unless forced or without configurations.
    void Refresh(bool forceRefresh);
    BAT_ShaderConfig* FindConfig(const Shader& shader) const;

    // Warns, and says so, when a first-set coordinate of the renderer's mesh lies outside 0..1: such a mesh repeats
    // its texture, which an atlas cannot. Nothing calls it during a bake; it is there for checking content.
    static bool UvCheck(const MeshRenderer& renderer);

    void OnStart() override;

protected:
    SceneObject* Bake() override;
};

class BAT_MildBaker final : public BAT_BakerBase {
protected:
    SceneObject* Bake() override;
};

class BAT_SkinnedMeshBaker final : public BAT_BakerBase {
public:
    ClearSkinnedMeshSetting m_clearMeshSetting = ClearSkinnedMeshSetting::SkinnedRenderers;
    VY_FIELDS_WITH_BASE(BAT_BakerBase, m_clearMeshSetting)

protected:
    SceneObject* Bake() override;
};

// Merged skinned meshes, shared by all skinned bakers, under the vertex total of their sources.
struct BAT_BakedMark {
    static int GenMark(const std::vector<std::shared_ptr<Mesh>>& meshes);
    // Null unless a mesh was merged from these very meshes.
    static std::shared_ptr<Mesh> GetBakedMesh(const std::vector<std::shared_ptr<Mesh>>& meshes);
    // Keeps the first mesh of each mark.
    static void SetBakedMesh(const std::vector<std::shared_ptr<Mesh>>& meshes, std::shared_ptr<Mesh> mesh);
    static void Clear();
};

// Puts a deep baker on its object when the scene starts.
class TestRuntimeWork final : public Component {
public:
    void OnStart() override;
};

} // namespace Vyperon
