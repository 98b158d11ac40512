/*
 * Collects match packets from other threads and applies them on the updating thread to players,
 * items and their shapes in the shared registry. A newer gamers packet replaces one still waiting,
 * while item packets queue up, since each only tells what was added and removed. Searches go
 * through the registry and hand out shared pointers, so a found object may outlive its place in
 * the match; recycling therefore checks who still holds it.
 */
#include "bots/world/simulator.h"

#include "engine/core/log.h"

#include <numbers>

namespace Vyperon::Bots {
namespace {
constexpr int kItemsInStock = 100;
}

Simulator::Simulator(IDebugDrawer* debugDrawer) : debugDrawer(debugDrawer) {
    itemPool.Supple(kItemsInStock);
}

void Simulator::Reset() {
    CollisionSimulator::GetInstance().Reset();
    players.clear();
    while (!items.empty())
        RemoveItem(items.begin()->first);
    const std::scoped_lock lock(packetMutex_);
    newestGamers_.reset();
    itemsPacketQueue.clear();
}

void Simulator::SetBoundary(float value) {
    boundary = value;
    // After boundaries of 50 and then 30, the boundary is 30 and the wall still 50.
    wall_ = std::max(wall_, value);
}

void Simulator::BuildGamers(const VyperPacket::GamersPacket& packet) {
    const std::scoped_lock lock(packetMutex_);
    newestGamers_ = packet;
}

void Simulator::BuildDropItems(const VyperPacket::DropItemPacket& packet) {
    const std::scoped_lock lock(packetMutex_);
    itemsPacketQueue.push_back(packet);
}

void Simulator::Update(float deltaTime) {
    // The clock runs on without a packet, so that velocities are taken over the whole time between
    // two applied ones.
    sinceGamers_ += deltaTime;
    std::unique_lock lock(packetMutex_);
    // Item packets stay queued until a gamers packet arrives.
    if (!newestGamers_)
        return;
    const auto gamers = std::exchange(newestGamers_, {});
    const auto itemPackets = std::exchange(itemsPacketQueue, {});
    // Both are moved out by now, so threads that hand in packets need not wait while these are
    // applied.
    lock.unlock();

    // The picture stays as far as a bad packet got; the next one corrects it.
    try {
        ApplyGamers(*gamers);
    } catch (const std::exception& error) {
        Log::Debug("A bot dropped the rest of a gamers packet: {}", error.what());
    }
    for (const VyperPacket::DropItemPacket& packet : itemPackets)
        ApplyItems(packet);
}

void Simulator::ApplyGamers(const VyperPacket::GamersPacket& packet) {
    const float deltaTime = std::exchange(sinceGamers_, 0);
    // The pointers lead into the packet, which outlasts the map. If a slot occurs twice, its later
    // entry wins.
    std::map<int, const VyperPacket::GamerPacket*> entries;
    for (const auto& entry : packet.Gamers)
        if (entry)
            entries[entry->PlayerSlot] = &*entry;

    std::erase_if(players, [&](const auto& slotAndPlayer) {
        const bool hasLeft = !entries.contains(slotAndPlayer.first);
        // Someone may still hold the player through GetPlayer, so erasing it here need not destroy
        // it; its shape has to leave the registry explicitly.
        if (hasLeft)
            slotAndPlayer.second->LeaveArena();
        return hasLeft;
    });
    for (const auto& [slot, entry] : entries) {
        std::shared_ptr<SimSnakePlayer>& player = players[slot];
        const bool isNew = !player;
        if (isNew)
            player = std::make_shared<SimSnakePlayer>();
        // A new player has no earlier head position to measure from; a time of 0 gives it zero
        // velocity.
        player->Apply(*entry, isNew ? 0 : deltaTime);
    }
}

void Simulator::ApplyItems(const VyperPacket::DropItemPacket& packet) {
    for (const auto& entry : packet.added) {
        if (!entry || items.contains(entry->id))
            continue;
        // The item may come from the pool with old values, so id, type and position are set before
        // searches can find it.
        SimItem& item = *(items[entry->id] = itemPool.Get());
        item.itemId = entry->id;
        item.SetItemType(entry->type);
        item.collision.SetPosition({entry->position.x(), entry->position.y(), entry->position.z()});
        item.collision.Register();
    }
    // Removals come last, so an id that is both added and removed in one packet ends up gone.
    for (const std::uint32_t id : packet.removed)
        RemoveItem(id);
}

// An item that is still somebody's target stays out of the pool, or the target would turn into another item.
void Simulator::RemoveItem(std::uint32_t id) {
    // Extracting takes the entry out of the map, so a count of 1 below means that nobody else
    // holds the item.
    if (const auto entry = items.extract(id)) {
        entry.mapped()->collision.Unregister();
        if (entry.mapped().use_count() == 1)
            itemPool.Recycle(entry.mapped());
    }
}

std::shared_ptr<SimSnakePlayer> Simulator::GetPlayer(int slotId) const {
    const auto player = players.find(slotId);
    return player == players.end() ? nullptr : player->second;
}

SimObjects Simulator::SearchInRange(int target, const Vector3& center, float range,
                                    const std::function<bool(const ISimObject&)>& predicate) const {
    SimObjects found;
    try {
        for (SimCollision* shape :
             CollisionSimulator::GetInstance().DetectCollisionsInRange(center, range, target, true))
            if (ISimObject* object = shape->UserObject;
                object && CollisionSimulator::MatchGroup(shape->Group, target) && (!predicate || predicate(*object)))
                found.push_back(object->shared_from_this());
    } catch (const std::exception&) {
        // Drops what was found before the throw, so a caller never gets half a result.
        found.clear();
    }
    return found;
}

bool Simulator::ContainsItem(const ISimObject* object) const {
    const auto* item = dynamic_cast<const SimItem*>(object);
    return item && items.contains(item->itemId);
}

bool Simulator::CheckSnakeBody(const ISimObject* object, ESnakeFilter) {
    const auto* body = dynamic_cast<const SimSnakeBody*>(object);
    // A sphere that its snake has let go of is no longer a child, so it fails here even while
    // someone holds it.
    return body && CollisionSimulator::ContainsCollision(body->Collision);
}

void Simulator::DrawBoundary(float radius, int segments) const {
    const auto corner = [&](int index) {
        // With 4 segments the corners lie a quarter turn apart, and corner 4 meets corner 0 to
        // close the ring. The loop below never gets here with 0 segments, which would divide by
        // zero.
        const float radians = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(segments);
        return Vector3(std::cos(radians), 0, std::sin(radians)) * radius;
    };
    for (int i = 0; debugDrawer && radius > 0 && i < segments; ++i)
        debugDrawer->DrawLine(corner(i), corner(i + 1), kBlack);
}

} // namespace Vyperon::Bots
