/*
 * Merges the meshes found below an object into fewer, larger ones and hangs the results on new
 * child objects. Static meshes are grouped either by shader, with their textures packed into
 * atlases and their coordinates remapped, or by shared material; skinned ones by the path from
 * their animated ancestor and then by material. Every group is cut into runs by vertex count, and
 * each run yields one mesh and one object. Source renderers are read through handles during the
 * merge, so they are cleared only after it. Skinned merges also go through a static cache that
 * outlives the single bake.
 */
#include "render/baking/bakers.h"

#include "engine/core/log.h"
#include "engine/render/animation.h"
#include "engine/render/mesh.h"
#include "render/baking/baking_utils.h"

#include <deque>

#include <fmt/format.h>

namespace Vyperon {
namespace {

// The largest vertex total that several units may share in one run; a single unit above it still
// gets a run to itself.
constexpr std::size_t kMostRunVertices = BAT_BakerBase::MaxBakingVertex - 1;
constexpr int kCoordinateSets = 3;

// A function-local static, so the handle exists from its first use, whatever the order in which
// other statics are set up.
Handle<BAT_BakerBase>& CurrentBaker() {
    static Handle<BAT_BakerBase> current;
    return current;
}

// Groups in the order of their first unit.
template <class Key, class Group>
struct GroupTable {
    // The size before insertion is the index the new group will take: the third distinct key gets
    // 2. The returned reference points into the vector, so it holds only until a later call adds
    // another group.
    Group& Of(const Key& key, bool& isNew) {
        const auto [entry, added] = indices.try_emplace(key, groups.size());
        if ((isNew = added))
            groups.emplace_back();
        return groups[entry->second];
    }
    std::map<Key, std::size_t> indices;
    std::vector<Group> groups;
};

// Units are held by pointer, so their addresses survive both the growth of m_BakeUnits and the
// moving of the group inside its table. An entry of subMeshList has the index that m_subMeshes
// stores for its hash.
struct DeepGroup {
    std::shared_ptr<Material> m_mainMaterial;
    std::shared_ptr<Shader> m_shader;
    BAT_ShaderConfig* m_shaderConfig = nullptr;
    std::map<std::int64_t, int> m_subMeshes;
    std::vector<BAT_SubMesh> subMeshList;
    std::array<BAT_UVBaker, kCoordinateSets> uvBakers;
    std::vector<std::unique_ptr<BAT_BakeUnit_Deep>> m_BakeUnits;
};

// Units are held by value here, so pointers to them may be taken only once gathering is over and
// the vector has stopped growing.
struct MildGroup {
    std::shared_ptr<Material> m_sharedMaterial;
    std::vector<BAT_BakeUnit_Mesh> m_BakeUnits;
};

struct SkinUnit {
    Handle<SkinnedMeshRenderer> m_skinnedMeshRenderer;
    std::shared_ptr<Material> m_material;
};

struct SkinGroup {
    Handle<SceneObject> m_animParent;
    bool m_isPlaying = false;
    std::vector<SkinUnit> m_BakeUnits;
};

// The vertex colour carries the renderer's tint, which the merged mesh can no longer give each part.
Geometry Tinted(const Geometry& geometry, const Color& tint) {
    // Works on a copy because the source mesh may be shared with other renderers that have another
    // tint. A stored channel of 255 under a tint of 0.5 is handed on as 0.5, one of 51 as 0.1.
    Geometry copy = geometry;
    for (Vertex& vertex : copy.vertices) {
        const auto channel = [&](int i) { return static_cast<float>(vertex.color[static_cast<std::size_t>(i)]) / 255; };
        vertex.SetColor({channel(0) * tint.r, channel(1) * tint.g, channel(2) * tint.b, channel(3) * tint.a});
    }
    return copy;
}

// The path from the nearest animated ancestor down to the renderer's parent, and that ancestor.
std::pair<std::string, SceneObject*> Hierarchy(const SceneObject& renderer) {
    // The search starts at the parent, so an Animation on the renderer's own object does not
    // count. For a renderer under Arm, under Hips, under an animated Root, the nodes are collected
    // upwards and joined in reverse as Root/Hips/Arm. Without an animated ancestor the pointer is
    // null, which is what callers test.
    std::vector<const SceneObject*> path;
    for (SceneObject* above = renderer.Parent(); above; above = above->Parent()) {
        path.push_back(above);
        if (above->Get<Animation>()) {
            std::string text;
            for (auto node = path.rbegin(); node != path.rend(); ++node)
                text += (text.empty() ? "" : "/") + (*node)->Name();
            return {text, above};
        }
    }
    return {"", nullptr};
}

} // namespace

BAT_BakerBase* BAT_BakerBase::Current() {
    return CurrentBaker().Get();
}

// The handle is set before Bake runs, so Current() already names this baker during the bake, and
// goes on doing so until another one starts or this one is destroyed.
SceneObject* BAT_BakerBase::StartBake() {
    CurrentBaker() = this;
    return Bake();
}

void BAT_BakerBase::OnStart() {
    // The flag is set after the bake, so a bake that throws leaves it false. Calling StartBake
    // directly does not set it.
    if (!m_hasBaked && m_autoBake) {
        StartBake();
        m_hasBaked = true;
    }
}

void BAT_BakerBase::OnDestroyed() {
    m_assetsCreated.clear();
    // Another baker may have started since; its entry must not be wiped by the end of this one.
    if (CurrentBaker().Get() == this)
        CurrentBaker() = nullptr;
}

// Cuts the units, in their order, into inclusive index ranges, adding units until the next would
// exceed the limit. If the limit were 100, counts of 60, 30 and 50 would give (0, 1) and (2, 2):
// the total reaches 140 at the third unit, which then starts its own run. Each unit lands in
// exactly one run, and no units give no runs.
std::vector<std::pair<std::size_t, std::size_t>> BAT_BakerBase::Runs(const std::vector<std::size_t>& vertexCounts) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t first = 0, total = 0;
    for (std::size_t i = 0; i < vertexCounts.size(); ++i) {
        total += vertexCounts[i];
        const bool isLast = i + 1 == vertexCounts.size();
        if (total <= kMostRunVertices && !isLast)
            continue;
        // A run of one unit closes here, either because the unit alone exceeds the limit or
        // because it is the last.
        if (i == first) {
            runs.emplace_back(i, i);
            first = i + 1, total = 0;
        } else if (total > kMostRunVertices) {
            // Unit i no longer fits: the run ends before it, and the total restarts with its count
            // rather than at zero.
            runs.emplace_back(first, i - 1);
            first = i, total = vertexCounts[i];
            // The last unit would otherwise start a run that nothing closes.
            if (isLast)
                runs.emplace_back(i, i);
        } else {
            // Everything up to the last unit fits, so the open run closes with it.
            runs.emplace_back(first, i);
            first = i + 1, total = 0;
        }
    }
    return runs;
}

std::shared_ptr<Mesh> BAT_BakerBase::MergeUnits(const std::vector<const BAT_BakeUnit_Mesh*>& units) {
    std::vector<Geometry> tinted;
    // The parts keep pointers to the elements of this vector, so it must not reallocate; one slot
    // per unit is the most that can be needed.
    tinted.reserve(units.size());
    std::vector<GeometryPart> parts;
    for (const BAT_BakeUnit_Mesh* unit : units) {
        // Tint and placement come from the live renderer, not from the unit, so the renderer must
        // still exist at this point.
        const MeshRenderer& renderer = *unit->m_meshFilter;
        const Geometry* geometry = &unit->m_mesh->GetGeometry();
        if (renderer.tint != kWhite)
            geometry = &tinted.emplace_back(Tinted(*geometry, renderer.tint));
        parts.push_back({geometry, unit->m_subMeshID, renderer.Object().WorldMatrix()});
    }
    auto mesh = std::make_shared<Mesh>(Merge(parts));
    MarkAsset(mesh);
    return mesh;
}

SceneObject& BAT_BakerBase::AddMeshObject(SceneObject& group, std::string name, std::shared_ptr<Mesh> mesh,
                                          std::shared_ptr<Material> material) {
    SceneObject& object = BAT_NodeUtil::CreateChild(group, std::move(name));
    // The merged object takes the baker's layer, so units from different layers end up together on
    // that one.
    object.SetLayer(Object().Layer());
    object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        renderer.material = std::move(material);
    });
    return object;
}

// Makes one object per run, numbered from 0 within the group. The optional adjustment receives the
// run's first and last index into `units`, both inclusive, and may change the merged geometry
// before the mesh is put on its object.
void BAT_BakerBase::MergeInRuns(SceneObject& group, std::string_view infix,
                                const std::vector<const BAT_BakeUnit_Mesh*>& units,
                                const std::shared_ptr<Material>& material, const RunAdjustment& adjust) {
    std::vector<std::size_t> counts;
    for (const BAT_BakeUnit_Mesh* unit : units)
        counts.push_back(unit->VertexCount());
    int meshNumber = 0;
    for (const auto& [first, last] : Runs(counts)) {
        std::shared_ptr<Mesh> mesh;
        try {
            // Runs are inclusive while iterator ranges exclude their end, hence the added one.
            mesh = MergeUnits({units.begin() + static_cast<std::ptrdiff_t>(first),
                               units.begin() + static_cast<std::ptrdiff_t>(last) + 1});
            if (adjust) {
                Geometry geometry = mesh->GetGeometry();
                adjust(first, last, geometry);
                mesh->SetGeometry(std::move(geometry));
            }
        } catch (const std::exception& error) {
            // A failure in the merge or the adjustment costs only this run: it gets an empty mesh,
            // and the remaining runs keep their numbers and are still merged.
            mesh = FailedMerge(last - first + 1, error);
        }
        AddMeshObject(group, fmt::format("{}{}{}", group.Name(), infix, meshNumber++), std::move(mesh), material);
    }
}

// Returns an empty mesh instead of null, so callers can assign the result without a test of their
// own.
std::shared_ptr<Mesh> BAT_BakerBase::FailedMerge(std::size_t units, const std::exception& error) {
    Log::Error("Error occured in merging {} items \n {}", units, error.what());
    auto empty = std::make_shared<Mesh>();
    MarkAsset(empty);
    return empty;
}

// Has to follow every merge of the units passed in, since MergeUnits reads tint and world matrix
// from the renderers this may remove.
void BAT_BakerBase::ClearMeshComponents(const std::vector<const BAT_BakeUnit_Mesh*>& units) const {
    if (m_clearSetting == ClearMeshSetting::Nothing)
        return;
    for (const BAT_BakeUnit_Mesh* unit : units) {
        // The handle gives null if the renderer has gone since it was gathered; one that no longer
        // has a mesh is left as it is.
        MeshRenderer* renderer = unit->m_meshFilter.Get();
        if (!renderer || !renderer->mesh)
            continue;
        // This engine's renderer holds its mesh: without the renderer the mesh has gone too.
        if (m_clearSetting == ClearMeshSetting::FiltersAndRenderers)
            renderer->RemoveNow();
        else
            renderer->mesh = nullptr;
    }
}

// The deep baker

void BAT_DeepBaker::OnStart() {
    // Configurations that were set up beforehand are kept; they are gathered from the scene only
    // when there are none and a bake is about to run by itself.
    if (m_uvConfigs.empty() && m_autoBake)
        Refresh(true);
    m_uvConfigsQT.clear();
    for (BAT_ShaderConfig& configuration : m_uvConfigs) {
        configuration.Init();
        // The table points into the elements of m_uvConfigs, so it is filled after Refresh, which
        // replaces that vector.
        if (configuration.m_shader)
            m_uvConfigsQT[configuration.m_shader.get()] = &configuration;
    }
    // The base comes last because it may bake at once, and Bake looks its configurations up in the
    // table just filled.
    BAT_BakerBase::OnStart();
}

// Brings the configurations in line with the shaders in use below this object: those still used
// keep their settings, those no longer used are dropped and new shaders get a fresh one. Unless
// forced, it does nothing when there are configurations already.
void BAT_DeepBaker::Refresh(bool forceRefresh) {
    if (!forceRefresh && !m_uvConfigs.empty())
        return;
    // A vector of pairs rather than a map keeps the shaders in the order they are met, which is
    // also the order of newly added configurations.
    std::vector<std::pair<std::shared_ptr<Shader>, std::vector<std::shared_ptr<Material>>>> inUse;
    for (const MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
        const std::shared_ptr<Material>& material = renderer->material;
        if (!material)
            continue;
        const std::shared_ptr<Shader> shader = Shader::Get(material->GetShader().name);
        auto entry = std::ranges::find(inUse, shader, &decltype(inUse)::value_type::first);
        if (entry == inUse.end())
            entry = inUse.insert(inUse.end(), {shader, {}});
        if (std::ranges::find(entry->second, material) == entry->second.end())
            entry->second.push_back(material);
    }
    std::vector<BAT_ShaderConfig> configurations;
    for (BAT_ShaderConfig& kept : m_uvConfigs)
        if (std::ranges::find(inUse, kept.m_shader, &decltype(inUse)::value_type::first) != inUse.end()) {
            kept.Init();
            configurations.push_back(std::move(kept));
        }
    // The search covers the kept configurations and those added in this loop, so a shader gets at
    // most one new entry.
    for (const auto& [shader, materials] : inUse)
        if (std::ranges::find(configurations, shader, &BAT_ShaderConfig::m_shader) == configurations.end()) {
            BAT_ShaderConfig& added = configurations.emplace_back();
            added.m_shader = shader;
            added.Init();
        }
    for (BAT_ShaderConfig& configuration : configurations)
        for (const auto& [shader, materials] : inUse)
            if (shader == configuration.m_shader)
                configuration.m_mateirals = materials;
    m_uvConfigs = std::move(configurations);
}

// The lookup goes by address, so the material must refer to the very shader object that the
// configuration holds. Null means unconfigured, and Bake then makes a temporary configuration.
BAT_ShaderConfig* BAT_DeepBaker::FindConfig(const Shader& shader) const {
    const auto found = m_uvConfigsQT.find(&shader);
    return found == m_uvConfigsQT.end() ? nullptr : found->second;
}

// Works in two passes. The first sorts the renderers into one group per shader, notes each unit's
// coordinates and offers its textures to the packers; the second bakes the atlases of a group,
// merges its runs and writes the remapped coordinates into them. The split is needed because an
// atlas can be packed only when all textures of the group are known.
SceneObject* BAT_DeepBaker::Bake() {
    GroupTable<const Shader*, DeepGroup> table;
    // Groups keep pointers to these elements, and a deque leaves them in place when more are
    // appended.
    std::deque<BAT_ShaderConfig> unconfigured;
    for (MeshRenderer* renderer : BAT_NodeUtil::ListAllInChildren<MeshRenderer>(&Object())) {
        const std::shared_ptr<Material>& material = renderer->material;
        if (!renderer->mesh || !material)
            continue;
        const Shader& shader = material->GetShader();
        bool isNew = false;
        DeepGroup& group = table.Of(&shader, isNew);
        if (isNew) {
            group.m_shaderConfig = FindConfig(shader);
            // A shader that was hidden when the configurations were gathered is merged without atlases.
            if (!group.m_shaderConfig) {
                group.m_shaderConfig = &unconfigured.emplace_back();
                group.m_shaderConfig->m_shader = Shader::Get(shader.name);
                group.m_shaderConfig->Init();
            }
            group.m_shader = group.m_shaderConfig->m_shader;
            // The atlases go to a clone, so the first unit's own material stays as it was. From
            // the other units' materials only the textures are taken; their remaining settings do
            // not reach the merged result.
            group.m_mainMaterial = material->Clone();
            MarkAsset(group.m_mainMaterial);
        }
        const BAT_ShaderConfig* configuration = group.m_shaderConfig;
        auto& unit = *group.m_BakeUnits.emplace_back(std::make_unique<BAT_BakeUnit_Deep>());
        unit.m_meshFilter = renderer;
        unit.m_mesh = renderer->mesh;
        unit.m_ID = static_cast<int>(group.m_BakeUnits.size()) - 1;
        // The sub-mesh number is added to ten times the mesh's hash: sub-mesh 2 of a mesh hashing
        // to 500 gives 5002, sub-mesh 3 gives 5003. Numbers of one decimal digit therefore stay
        // apart within a mesh.
        unit.m_hashID = unit.m_subMeshID + 10 * static_cast<std::int64_t>(std::hash<const Mesh*>{}(unit.m_mesh.get()));
        const Geometry& geometry = unit.m_mesh->GetGeometry();
        unit.m_uvs.reserve(geometry.vertices.size());
        for (const Vertex& vertex : geometry.vertices)
            unit.m_uvs.push_back(vertex.uv);

        // Units that show the same mesh and sub-mesh share one entry. The list's size before the
        // addition is the new entry's index, and the source coordinates are appended in the same
        // step, so m_subMeshEntry finds both.
        const auto [entry, isNewSubMesh] =
            group.m_subMeshes.try_emplace(unit.m_hashID, static_cast<int>(group.subMeshList.size()));
        unit.m_subMeshEntry = entry->second;
        if (isNewSubMesh) {
            group.subMeshList.push_back({unit.m_hashID, unit.m_mesh, unit.m_subMeshID});
            group.uvBakers[0].m_uvsRecalculated.push_back(unit.m_uvs);
            group.uvBakers[1].m_uvsRecalculated.push_back(geometry.uv2);
        }
        for (int set = 0; set < kCoordinateSets; ++set) {
            const BAT_UVConfig& uvConfig = configuration->m_uvConfigs[static_cast<std::size_t>(set)];
            // Every unit makes an offer to every packer of its shader, with or without a texture,
            // so that a packer's m_textureIDs stay in step with the order of the units.
            for (int p = 0; p < uvConfig.UVTextureNum(); ++p)
                group.uvBakers[static_cast<std::size_t>(set)].GetTexturePakcer(p)->AddTexture(
                    material->GetTexture(uvConfig.m_uvTxtureShaderIDs[static_cast<std::size_t>(p)]));
        }
    }

    // Created only after the gathering loop, which therefore cannot pick up the merged renderers
    // of this same bake.
    SceneObject& all = BAT_NodeUtil::CreateChild(Object(), "__AllBaked");
    std::vector<const BAT_BakeUnit_Mesh*> cleared;
    int groupNumber = 0;
    for (DeepGroup& group : table.groups) {
        if (group.m_BakeUnits.empty())
            continue;
        SceneObject& groupObject = BAT_NodeUtil::CreateChild(all, fmt::format("__shader_{}", groupNumber++));
        std::vector<BAT_BakeUnit_Deep*> units;
        for (const auto& unit : group.m_BakeUnits) {
            units.push_back(unit.get());
            cleared.push_back(unit.get());
        }
        // The sets are baked before the merge because the adjustment below copies the units'
        // coordinates, which have to be the remapped ones by then. All sets work on the same
        // material.
        for (int set = 0; set < kCoordinateSets; ++set)
            group.uvBakers[static_cast<std::size_t>(set)].Bake(
                group.m_shaderConfig->m_uvConfigs[static_cast<std::size_t>(set)], units, *group.m_mainMaterial);
        const std::vector<const BAT_BakeUnit_Mesh*> meshUnits(units.begin(), units.end());
        MergeInRuns(groupObject, "_mesh_", meshUnits, group.m_mainMaterial,
                    [&](std::size_t first, std::size_t last, Geometry& merged) {
                        // A unit may have fewer remapped coordinates than vertices (a mesh without the coordinate
                        // set): its other vertices keep their own, and the next unit starts at its own vertices.
                        std::size_t offset = 0;
                        // Relies on the merged vertices following the order of the units: with
                        // units of 4 and 6 vertices, the second one's coordinates go to vertices 4
                        // to 9.
                        for (std::size_t i = first; i <= last; ++i) {
                            const std::vector<glm::vec2>& uvs = units[i]->m_uvs;
                            const std::size_t count = std::min(units[i]->VertexCount(), uvs.size());
                            for (std::size_t k = 0; k < count && offset + k < merged.vertices.size(); ++k)
                                merged.vertices[offset + k].uv = uvs[k];
                            offset += units[i]->VertexCount();
                        }
                    });
    }
    ClearMeshComponents(cleared);
    if (OnBaked)
        OnBaked();
    return &all;
}

// The mild baker

SceneObject* BAT_MildBaker::Bake() {
    // Groups by the address of the material, so two separate materials with equal settings are not
    // merged. The merged objects use the shared material itself, not a clone.
    GroupTable<const Material*, MildGroup> table;
    for (MeshRenderer* renderer : BAT_NodeUtil::ListAllInChildren<MeshRenderer>(&Object())) {
        if (!renderer->mesh || !renderer->material)
            continue;
        bool isNew = false;
        MildGroup& group = table.Of(renderer->material.get(), isNew);
        group.m_sharedMaterial = renderer->material;
        group.m_BakeUnits.push_back({renderer, renderer->mesh});
    }
    SceneObject& all = BAT_NodeUtil::CreateChild(Object(), "__AllBaked");
    std::vector<const BAT_BakeUnit_Mesh*> cleared;
    int groupNumber = 0;
    for (MildGroup& group : table.groups) {
        SceneObject& groupObject = BAT_NodeUtil::CreateChild(all, fmt::format("__mt_{}", groupNumber++));
        std::vector<const BAT_BakeUnit_Mesh*> units;
        for (const BAT_BakeUnit_Mesh& unit : group.m_BakeUnits)
            units.push_back(&unit);
        cleared.insert(cleared.end(), units.begin(), units.end());
        MergeInRuns(groupObject, "__Baked_", units, group.m_sharedMaterial);
    }
    ClearMeshComponents(cleared);
    if (OnBaked)
        OnBaked();
    return &all;
}

// The skinned baker

SceneObject* BAT_SkinnedMeshBaker::Bake() {
    // Builds one group per hierarchy path, then one sub-group per material, then one mesh per run
    // of a sub-group.
    GroupTable<std::string, SkinGroup> table;
    for (SkinnedMeshRenderer* renderer : BAT_NodeUtil::ListAllInChildren<SkinnedMeshRenderer>(&Object())) {
        if (!renderer->mesh || !renderer->material)
            continue;
        const auto [hierarchy, animated] = Hierarchy(renderer->Object());
        // Renderers without an animated ancestor are left exactly as they are.
        if (!animated)
            continue;
        bool isNew = false;
        SkinGroup& group = table.Of(hierarchy, isNew);
        if (isNew) {
            group.m_animParent = animated;
            group.m_isPlaying = animated->Get<Animation>()->IsPlaying();
        }
        group.m_BakeUnits.push_back({renderer, renderer->material});
    }

    for (SkinGroup& group : table.groups) {
        SceneObject* root = group.m_animParent.Get();
        if (!root)
            continue;
        // The bone nearest the top of the tree leads the merged meshes.
        SceneObject* topRootBone = nullptr;
        for (const SkinUnit& unit : group.m_BakeUnits) {
            SceneObject* bone = unit.m_skinnedMeshRenderer->rootBone.Get();
            // Only a strictly smaller depth replaces the choice, so the first of equally high
            // bones wins. If no unit has a root bone, the result stays null.
            if (bone && (!topRootBone || BAT_NodeUtil::NodeDepth(bone) < BAT_NodeUtil::NodeDepth(topRootBone)))
                topRootBone = bone;
        }
        std::vector<std::pair<const Material*, std::vector<const SkinUnit*>>> subGroups;
        for (const SkinUnit& unit : group.m_BakeUnits) {
            auto entry = std::ranges::find(subGroups, unit.m_material.get(), &decltype(subGroups)::value_type::first);
            if (entry == subGroups.end())
                entry = subGroups.insert(subGroups.end(), {unit.m_material.get(), {}});
            entry->second.push_back(&unit);
        }
        for (std::size_t sub = 0; sub < subGroups.size(); ++sub) {
            const std::vector<const SkinUnit*>& units = subGroups[sub].second;
            std::vector<std::size_t> counts;
            for (const SkinUnit* unit : units)
                counts.push_back(unit->m_skinnedMeshRenderer->mesh->GetGeometry().vertices.size());
            int meshNumber = 0;
            for (const auto& [first, last] : Runs(counts)) {
                // Attached before the root is moved, so the new object travels with it and is back
                // in place once the root is restored.
                SceneObject& meshObject =
                    BAT_NodeUtil::CreateChild(*root, fmt::format("__Baked_{}_{}", sub, meshNumber++));
                SceneObject* parent = root->Parent();
                const int siblingIndex = root->SiblingIndex();
                const Vec3 position = root->LocalPosition(), scale = root->LocalScale();
                const Quat rotation = root->LocalRotation();
                // With no parent and an identity placement, the root's space is world space, so
                // the world matrices read below are relative to the root. For a root at (5, 0, 0)
                // and a renderer one unit above it, the matrix then moves by (0, 1, 0) instead of
                // (5, 1, 0).
                root->SetParent(nullptr, Keep::LocalPlacement);
                root->SetLocalScale(Vec3(1));
                root->SetLocalRotation(Quat(1, 0, 0, 0));
                root->SetLocalPosition(Vec3(0));

                std::vector<std::shared_ptr<Mesh>> sources;
                std::vector<Geometry> bound;
                std::vector<GeometryPart> parts;
                std::vector<Handle<SceneObject>> bones;
                // The parts point into this vector, so its full size is reserved before the first
                // element goes in.
                bound.reserve(last - first + 1);
                for (std::size_t i = first; i <= last; ++i) {
                    SkinnedMeshRenderer& renderer = *units[i]->m_skinnedMeshRenderer;
                    sources.push_back(renderer.mesh);
                    Geometry& geometry = bound.emplace_back(renderer.mesh->GetGeometry());
                    geometry.bindPoses = renderer.BindPoses();
                    // Bones and bind poses must pair up by index once the units are joined. With 3
                    // bones and 2 poses the third pose becomes identity; surplus poses are cut
                    // off.
                    geometry.bindPoses.resize(renderer.bones.size(), Mat4(1));
                    parts.push_back({&geometry, -1, renderer.Object().WorldMatrix()});
                    bones.insert(bones.end(), renderer.bones.begin(), renderer.bones.end());
                }
                // A hit shares only the mesh: the bones collected above still belong to this
                // character's own renderers.
                std::shared_ptr<Mesh> mesh = BAT_BakedMark::GetBakedMesh(sources);
                if (!mesh) {
                    try {
                        mesh = std::make_shared<Mesh>(Merge(parts));
                        MarkAsset(mesh);
                        // Only a successful merge is stored, so a failed one is tried again at the
                        // next bake.
                        BAT_BakedMark::SetBakedMesh(sources, mesh);
                    } catch (const std::exception& error) {
                        mesh = FailedMerge(last - first + 1, error);
                    }
                }
                meshObject.SetLayer(Object().Layer());
                meshObject.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) {
                    renderer.mesh = mesh;
                    // All units of a sub-group have the same material, so the first can stand for
                    // the run.
                    renderer.material = units[first]->m_material;
                    renderer.bones = bones;
                    renderer.rootBone = topRootBone;
                });
                // Only this run's renderers go; later runs still have to read theirs.
                if (m_clearMeshSetting == ClearSkinnedMeshSetting::SkinnedRenderers)
                    for (std::size_t i = first; i <= last; ++i)
                        units[i]->m_skinnedMeshRenderer->RemoveNow();
                // The parent is restored first, since the sibling index counts among that parent's
                // children and the local placement is relative to it.
                root->SetParent(parent, Keep::LocalPlacement);
                root->SetSiblingIndex(siblingIndex);
                root->SetLocalScale(scale);
                root->SetLocalRotation(rotation);
                root->SetLocalPosition(position);
            }
        }
    }
    if (OnBaked)
        OnBaked();
    // The merged meshes hang under their animated roots and not under a common new object, so the
    // baker's own object is returned.
    return &Object();
}

// The cache of merged skinned meshes

namespace {

// Weak references let the source meshes be freed, while the merged mesh is kept alive by the cache
// until Clear.
struct BakedEntry {
    std::vector<std::weak_ptr<Mesh>> sources;
    std::shared_ptr<Mesh> mesh;
};

std::map<int, BakedEntry>& BakedMeshes() {
    static std::map<int, BakedEntry> meshes;
    return meshes;
}

// Compares ownership instead of addresses, which also works for expired sources: a new mesh that
// happens to reuse a freed one's address does not match. Number and order of the meshes must agree
// too.
bool SameSources(const BakedEntry& entry, const std::vector<std::shared_ptr<Mesh>>& meshes) {
    return std::ranges::equal(entry.sources, meshes, [](const std::weak_ptr<Mesh>& a, const std::shared_ptr<Mesh>& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    });
}

} // namespace

// The key is the plain vertex total, so meshes of 300 and 200 vertices give 500, as do meshes of
// 400 and 100. That is why a lookup compares the sources as well.
int BAT_BakedMark::GenMark(const std::vector<std::shared_ptr<Mesh>>& meshes) {
    int total = 0;
    for (const auto& mesh : meshes)
        total += static_cast<int>(mesh->GetGeometry().vertices.size());
    return total;
}

std::shared_ptr<Mesh> BAT_BakedMark::GetBakedMesh(const std::vector<std::shared_ptr<Mesh>>& meshes) {
    const auto found = BakedMeshes().find(GenMark(meshes));
    // Different models may have equal vertex totals: only the very same sources share a merged mesh.
    return found != BakedMeshes().end() && SameSources(found->second, meshes) ? found->second.mesh : nullptr;
}

void BAT_BakedMark::SetBakedMesh(const std::vector<std::shared_ptr<Mesh>>& meshes, std::shared_ptr<Mesh> mesh) {
    // An entry already stored under this total stays; the new set is then not cached and is merged
    // again whenever it is baked.
    BakedMeshes().try_emplace(GenMark(meshes), BakedEntry{{meshes.begin(), meshes.end()}, std::move(mesh)});
}

// Drops only the cache's own hold: merged meshes still used by renderers live on.
void BAT_BakedMark::Clear() {
    BakedMeshes().clear();
}

void TestRuntimeWork::OnStart() {
    Object().Add<BAT_DeepBaker>();
}

// Returns true, with a warning, if at least one vertex has a first-set coordinate outside 0 to 1;
// exactly 0 and 1 count as inside, 1.01 does not. Such coordinates rely on the texture repeating,
// which a region within an atlas cannot do. A renderer without a mesh gives false.
bool BAT_DeepBaker::UvCheck(const MeshRenderer& renderer) {
    if (!renderer.mesh)
        return false;
    const auto outside = [](const Vertex& vertex) {
        return vertex.uv.x < 0 || vertex.uv.x > 1 || vertex.uv.y < 0 || vertex.uv.y > 1;
    };
    if (!std::ranges::any_of(renderer.mesh->GetGeometry().vertices, outside))
        return false;
    Log::Warning("UV out of bounds in mesh:{}", renderer.Object().Name());
    return true;
}

} // namespace Vyperon
