/*
 * Brings the arena map's items in line with drop-item packets. A packet with an empty full list
 * carries only changes, while a filled one is compared with the items that the map holds. Both
 * paths share the same two steps, one that shows added items and one that takes an item off the
 * floor. The map itself creates and removes the objects.
 */
#include "match/world/food_manager.h"

#include "engine/scene/scenes.h"
#include "match/world/arena_map.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"

#include <unordered_set>

namespace Vyperon {
namespace {

using namespace VyperPacket;
using Hub = DudavIzaveWorldManager;

constexpr float kEatingReach = 1.5f;

} // namespace

void DudavIzaveFoodManager::OnCreated() {
    gMap = Scenes::FindOfType<ArenaMap>();
}

void DudavIzaveFoodManager::DropItemOperate(const DropItemPacket& packet) {
    packet.all.empty() ? UpdateRelative(packet) : UpdateAbsolute(packet);
}

void DudavIzaveFoodManager::UpdateRelative(const DropItemPacket& packet) {
    // Additions go first, so an id that is both added and removed by one packet is looked up for
    // removal after it was shown.
    ShowAdded(packet);
    for (const std::uint32_t id : packet.removed)
        TakeOffFloor(id);
}

// The full list only takes away; an item appears when it is also among the added ones.
void DudavIzaveFoodManager::UpdateAbsolute(const DropItemPacket& packet) {
    std::unordered_set<std::uint32_t> present;
    for (const std::optional<DropItemData>& item : packet.all)
        if (item)
            present.insert(item->id);
    // The ids are gathered before anything is taken off, because removing an item may change Nodes
    // while the loop is still walking it.
    std::vector<std::uint32_t> gone;
    for (const auto& [id, object] : ArenaMap::Nodes)
        if (!present.contains(id))
            gone.push_back(id);
    for (const std::uint32_t id : gone)
        TakeOffFloor(id);
    ShowAdded(packet);
}

void DudavIzaveFoodManager::ShowAdded(const DropItemPacket& packet) {
    // Group n sprays from point n, and the shorter list sets how many groups are used. An id
    // without an entry among the added items is skipped.
    for (std::size_t group = 0; group < std::min(packet.spawnIDs.size(), packet.spawnPoses.size()); ++group) {
        for (const std::uint32_t id : packet.spawnIDs[group]) {
            const auto item =
                std::ranges::find_if(packet.added, [id](const auto& each) { return each && each->id == id; });
            if (item != packet.added.end())
                gMap->InstEnergy(id, Hub::ExMath2Engine((*item)->position), ArenaMap::Style::Diamond,
                                 Hub::ExMath2Engine(packet.spawnPoses[group]));
        }
    }
    // With a list of spray points, even an empty one, diamonds come only from there.
    for (const std::optional<DropItemData>& item : packet.added)
        if (item && (item->type != ItemType::Diamond || packet.spawnPoses.IsNull()))
            gMap->InstEnergy(item->id, Hub::ExMath2Engine(item->position), static_cast<ArenaMap::Style>(item->type),
                             kUp);
}

void DudavIzaveFoodManager::TakeOffFloor(std::uint32_t id) {
    const SceneObject* item = gMap->Remote_GetInst(id);
    if (!item)
        return;
    // The first snake in list order within reach wins, not the nearest: with snakes at 1.4 and
    // 0.3, the earlier one in the list gets the item.
    for (DudavIzave* snake : DudavIzaveSnakeManager::currentRoomPlayer)
        if (glm::distance(snake->currentPosition(), item->LocalPosition()) < kEatingReach)
            return gMap->Remote_EnergyConsume(id, *snake);
    gMap->Remote_EnergyDestroy(id);
}

} // namespace Vyperon
