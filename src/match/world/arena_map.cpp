/*
 * Shows the floor's items and keeps pools of hidden objects so that they can be used again.
 * OnStart empties the static maps, fills the item pools under a new root and, if asked, builds a
 * round arena. InstEnergy takes an object from the pool of its style and files it under the
 * server's id. Consume and destroy calls find it by that id, and the item itself drops the id and
 * returns to its pool when its fade ends. Birth effects go through the same two helpers, with
 * pools kept by name.
 */
#include "match/world/arena_map.h"

#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/assets_manager.h"
#include "match/world/floor_items.h"
#include "match/world/world_manager.h"
#include "userserver/session/joined_room.h"

namespace Vyperon {
namespace {

using Style = ArenaMap::Style;
using Pool = std::vector<Handle<SceneObject>>;

constexpr int kPooledAtStart = 100;
const Vec3 kPoolPlace(0, -10, 0);

std::map<Style, Pool> itemPools;
std::map<std::string, Pool> bornEffectPools;

// The pool is a stack: the object returned last is taken first. Null handles at the back are
// dropped before that. An empty pool makes a new object, so the number pooled at the start is no
// upper limit.
SceneObject& Take(Pool& pool, const Template& source, const Vec3& position, const Quat& rotation) {
    while (!pool.empty() && !pool.back())
        pool.pop_back();
    if (pool.empty())
        return Instantiate(source, position, rotation);
    // The reference is taken before pop_back, which destroys the handle in the vector.
    SceneObject& object = *pool.back();
    pool.pop_back();
    // Placed before it is activated, so that it does not appear at its old place first.
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return object;
}

void Hide(SceneObject& object) {
    object.SetLocalPosition(kPoolPlace);
    object.SetActive(false);
}

// Empty for a style that the wire does not have.
Template TemplateOf(Style style) {
    const AssetsManager& assets = *AssetsManager::inst;
    // Used as an index: 1 in a Lumora room, 0 in the others.
    const std::size_t gemKind = DudavIzaveWorldManager::CurrentRoomType == DudavIzaveWorldManager::RoomType::Lumora;
    switch (style) {
    case Style::SmallFood:
        return assets.regularEnergyList.at(0);
    case Style::BigFood:
        return assets.giantEnergyList.at(0);
    case Style::Diamond:
        return assets.diamondEnergyList.at(gemKind);
    case Style::GroundItem:
        return assets.prefab_item.at(0);
    case Style::FlyingDiamond:
        return assets.floatingDiamondEnergyList.at(gemKind);
    }
    return {};
}

// Also forgets an id whose object has gone.
GSEnergy* FindItem(std::uint32_t id) {
    if (const SceneObject* object = ArenaMap::Remote_GetInst(id))
        return object->Get<GSEnergy>();
    ArenaMap::DestroyNodesKey(id);
    return nullptr;
}

} // namespace

void ArenaMap::OnStart() {
    // These maps are static and outlive the scene, so they must be emptied before the pools are
    // filled again.
    Nodes.clear();
    itemPools.clear();
    // These entries fix the accepted names, since the lookups below use find and add none.
    bornEffectPools = {{"firstBorn", {}}, {"free", {}}, {"fee", {}}, {"zTicket", {}}};
    mapRoot = &SceneObject::Create("mapRoot");
    // GroundItem is not filled ahead; Take makes its objects on demand.
    for (const Style style : {Style::Diamond, Style::FlyingDiamond, Style::SmallFood})
        FillPool(style, TemplateOf(style));
    FillPool(Style::BigFood, AssetsManager::inst->giantEnergyList.at(JoinedRoom::IsEventTime ? 1 : 0));
    if (!isGenerateInstMap)
        return;

    BuildFloorRings();
    // A digit is a tenth of the second ring's radius. With the default sizes an 8 lies 0.8 * 0.5 *
    // 25 = 10 from the centre. The angles are spread evenly, so four digits stand at 0, 90, 180
    // and 270 degrees.
    for (std::size_t k = 0; k < obstacleSeed.size(); ++k)
        BuildPiece(refObstacleObj, static_cast<float>(obstacleSeed[k] - '0') * 0.1f * regionDefine[1] * mapSize.x / 2,
                   360.0f * static_cast<float>(k) / static_cast<float>(obstacleSeed.size()), "_Obstacle", "Obstacle");
    // The circumference in units, rounded up, so neighbouring pieces stand about one unit apart: a
    // size of 50 gives 158 pieces.
    const float count = std::ceil(mapSize.x * kPi);
    for (float i = 0; i < count; ++i)
        BuildPiece(refBoundaryObj, mapSize.x / 2, 360 * i / count, "_boundary", "Boundary");
}

void ArenaMap::FillPool(Style style, const Template& source) {
    for (int i = 0; i < kPooledAtStart; ++i)
        DestroyToPool(Instantiate(source, mapRoot), style);
}

void ArenaMap::InstEnergy(std::uint32_t id, const Vec3& position, Style style, const Vec3& sprayPoint) {
    // Turns away FlyingDiamond, which has no id, and unknown wire values. A repeated id must not
    // replace its entry, or the object already shown could no longer be found.
    if (style > Style::GroundItem || Nodes.contains(id))
        return;
    const bool isDiamond = style == Style::Diamond;
    const Quat rotation = isDiamond ? Quat() : Math::Euler(0, static_cast<float>(Random::Range(0, 359)), 0);
    SceneObject& item = InstantiateFromPool(TemplateOf(style), isDiamond ? sprayPoint : position, rotation, style);
    // Objects from FillPool already hang under the root, but one that Take has just made was given
    // no parent.
    if (item.Parent() != mapRoot)
        item.SetParent(mapRoot);
    if (isDiamond)
        item.GetOrAdd<GSDiamond>().SetDest(sprayPoint, position);
    item.GetOrAdd<GSEnergy>().Show(id, style);
    Nodes[id] = &item;
}

SceneObject* ArenaMap::Remote_GetInst(std::uint32_t id) {
    const auto node = Nodes.find(id);
    return node == Nodes.end() ? nullptr : node->second.Get();
}

void ArenaMap::Remote_EnergyConsume(std::uint32_t id, DudavIzave& snake) {
    if (GSEnergy* item = FindItem(id))
        item->EnergyConsume(snake);
}

void ArenaMap::Remote_EnergyDestroy(std::uint32_t id) {
    if (GSEnergy* item = FindItem(id))
        item->EnergyDestroy();
}

// The index staggers the flights and alternates their sides. These diamonds are not entered in
// Nodes, so no server id reaches them.
void ArenaMap::CreateDiamondWithPosition(const std::vector<Vec3>& positions, DudavIzave& snake) {
    for (int i = 0; i < std::ssize(positions); ++i)
        InstantiateFromPool(TemplateOf(Style::FlyingDiamond), positions[i], {}, Style::FlyingDiamond)
            .GetOrAdd<GSDiamond>()
            .SetTarget(snake, i);
}

SceneObject& ArenaMap::InstantiateFromPool(const Template& source, const Vec3& position, const Quat& rotation,
                                           Style style) {
    return Take(itemPools[style], source, position, rotation);
}

void ArenaMap::DestroyToPool(SceneObject& object, Style style) {
    Hide(object);
    itemPools[style].emplace_back(&object);
}

SceneObject* ArenaMap::InstBornEffectFromPool(const Vec3& position, const Quat& rotation, const std::string& name) {
    const auto pool = bornEffectPools.find(name);
    const Template source = AssetsManager::GetBornEffect(name);
    return pool != bornEffectPools.end() && source ? &Take(pool->second, source, position, rotation) : nullptr;
}

void ArenaMap::DestBornEffectToPool(SceneObject& object, const std::string& name) {
    Hide(object);
    if (const auto pool = bornEffectPools.find(name); pool != bornEffectPools.end())
        pool->second.emplace_back(&object);
}

void ArenaMap::BuildFloorRings() {
    Geometry disc{.vertices = {Vertex{}}};
    const auto count = static_cast<std::uint32_t>(std::max(face, 3));
    for (std::uint32_t k = 1; k <= count; ++k) {
        const float angle = 2 * kPi * static_cast<float>(k) / static_cast<float>(count);
        disc.vertices.push_back({.position = Vec3(std::cos(angle), std::sin(angle), 0) * radius, .uv = {k % 2, 1}});
        // Vertex 0 is the centre. With 48 faces, k = 47 gives (0, 48, 47) and k = 48 wraps round
        // to (0, 1, 48), which closes the disc.
        disc.triangles.insert(disc.triangles.end(), {0, k % count + 1, k});
    }
    disc.RecalculateNormals();
    const auto circlePlaneMesh = std::make_shared<Mesh>(std::move(disc));

    for (int i = 0; i < 4 && !mapStyleList.empty(); ++i) {
        const float ringRadius = mapSize.x / 2 * regionDefine[i];
        SceneObject& ring = SceneObject::Create(fmt::format("Floor_{}", i), mapRoot);
        ring.SetLocalEulerAngles({90, 0, 0});
        // The heights run from -0.14 for the first ring to -0.185 for the last, so a smaller ring
        // lies above the larger ones while regionDefine rises.
        ring.SetLocalPosition({0, static_cast<float>(4 - i) * 0.015f - 0.2f, 0});
        ring.SetLocalScale(Vec3(ringRadius));
        auto& renderer = ring.Add<MeshRenderer>();
        renderer.mesh = circlePlaneMesh;
        renderer.material = mapStyleList[i % mapStyleList.size()];
        // The scale is the width of one face at the rim by the ring's radius, so the texture keeps
        // its density on every ring. A radius of 25 with 48 faces gives about 3.27 by 25.
        renderer.OwnMaterial().SetTextureScale({2 * ringRadius * kPi / static_cast<float>(count), ringRadius});
    }
}

void ArenaMap::BuildPiece(const Template& source, float distance, float degrees, const char* suffix, const char* tag) {
    const Vec3 place = Vec3(std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad)) * distance;
    SceneObject& piece = Instantiate(source, place, Math::LookRotation(-place), mapRoot);
    piece.SetLocalScale({1, 4, 1});
    piece.SetName(piece.Name() + suffix);
    piece.SetTag(tag);
}

void ArenaMapEvent::OnStart() {
    gSnake = Scenes::FindOfType<DudavIzave>();
}

} // namespace Vyperon
