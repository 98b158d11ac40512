// A bot's picture of the match, built from the match packets.
#pragma once

#include "bots/world/sim_snake.h"
#include "foundation/collections/object_pool.h"

#include <unordered_map>

namespace Vyperon::Bots {

class SimItem final : public ISimObject, public IItemData {
public:
    static constexpr float kRadius = 0.1f;

    SimItem() { collision.UserObject = this; }

    std::uint32_t itemId = 0;
    SimSphereCollision collision{{}, kRadius, CollisionGroup::Item, CollisionGroup::All};

    void SetItemType(ItemType type) { type_ = type; }
    ItemType Type() const override { return type_; }
    Vector3 Position() const override { return collision.center(); }
    Vector3 Velocity() const override { return {}; }
    const IObject* CustomData() const override { return this; }

private:
    ItemType type_{};
};

// Packets may be handed in from any thread; everything else belongs to the one that updates.
class Simulator {
public:
    explicit Simulator(IDebugDrawer* debugDrawer = nullptr);

    // Empties the registry of the whole process too. The boundary, the wall and the clock stay.
    void Reset();

    void SetBoundary(float value);
    float Boundary() const { return boundary; }
    // The largest boundary seen.
    float Wall() const { return wall_; }

    void BuildGamers(const VyperPacket::GamersPacket& packet);
    void BuildDropItems(const VyperPacket::DropItemPacket& packet);
    // Once a gamers packet has come: applies the newest one, then the item packets that wait.
    void Update(float deltaTime);

    // Null for a slot that is not in the arena.
    std::shared_ptr<SimSnakePlayer> GetPlayer(int slotId) const;
    // `target` is a CollisionGroup mask. A negative range finds all; a predicate that throws, nothing.
    SimObjects SearchInRange(int target, const Vector3& center, float range,
                             const std::function<bool(const ISimObject&)>& predicate = {}) const;
    bool ContainsItem(const ISimObject* object) const;
    // Whether it is a sphere of a living snake.
    static bool CheckSnakeBody(const ISimObject* object, ESnakeFilter filter);

    void DrawBoundary(float radius, int segments) const;

private:
    class SimItemPool final : public ObjectPool<std::shared_ptr<SimItem>> {
        std::shared_ptr<SimItem> Create() override { return std::make_shared<SimItem>(); }
        void Destroy(const std::shared_ptr<SimItem>&) override {}
    };

    void ApplyGamers(const VyperPacket::GamersPacket& packet);
    void ApplyItems(const VyperPacket::DropItemPacket& packet);
    void RemoveItem(std::uint32_t id);

    IDebugDrawer* debugDrawer;
    float sinceGamers_ = 0;
    float boundary = 0;
    float wall_ = 0;
    std::map<int, std::shared_ptr<SimSnakePlayer>> players;
    std::unordered_map<std::uint32_t, std::shared_ptr<SimItem>> items;
    SimItemPool itemPool;

    std::mutex packetMutex_;
    std::optional<VyperPacket::GamersPacket> newestGamers_;
    std::vector<VyperPacket::DropItemPacket> itemsPacketQueue;
};

} // namespace Vyperon::Bots
