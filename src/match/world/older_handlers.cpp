/*
 * Applies decoded feed values to the scene: food objects come from pools and go back to them, the
 * boundary is stored, and bounces play animations on obstacles found by name. FoodManager fetches
 * its pools in OnStart, and until then CreateFood finds none and shows nothing. Its foodList
 * records what is shown, and both kinds of update work through it. OlderHandlersDemo builds
 * packets of its own and sends them through the same decoding and dispatch.
 */
#include "match/world/older_handlers.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/render/animation.h"
#include "engine/scene/scenes.h"
#include "match/world/world_manager.h"
#include "network/framework/serialize.h"
#include "network/gameserver/packet_receiver.h"

namespace Vyperon {

void FoodManager::OnStart() {
    PoolMgr_ = &PoolMgr::GetInst();
    foodList.clear();
    // A name taken by an earlier scene's manager keeps that manager's pool.
    for (auto [kind, name, pool] :
         {std::tuple{&auto_, kAutoPool, &autoPool}, std::tuple{&diamond_, kDiamondPool, &diamondPool},
          std::tuple{&die_, kDiePool, &diePool}}) {
        // A kind without a prefab registers nothing, so it can only use a pool that already exists
        // under its name.
        if (kind->prefab)
            PoolMgr_->AddPool(name, kind->prefab, kind->poolSize);
        *pool = PoolMgr_->GetPool(name);
    }
}

void FoodManager::GameDataReceive(const Value& value) {
    // Whatever is thrown while the packet is read or applied ends as a warning here. Changes made
    // before the throw stay.
    try {
        const FoodPacket& packet = value.Get<FoodPacket>();
        // A null full list and an empty one are treated alike: the packet is then read as changes.
        if (!packet.all.IsNull() && !packet.all.empty())
            UpdateAllFoods(packet);
        else
            UpdateSubFoods(packet);
    } catch (const std::exception& error) {
        Log::Warning("FoodMgr packet casting not success : {}, {}", error.what(), typeid(error).name());
    }
}

// The full list applies only alongside a list of changes, even an empty one.
void FoodManager::UpdateAllFoods(const FoodPacket& packet) {
    if (packet.added.IsNull())
        return;
    std::set<std::uint32_t> listed;
    for (const FoodData& food : packet.all)
        listed.insert(food.foodId);
    // This also drops handles whose food is gone, which the loop below relies on when it
    // dereferences each one left.
    RemoveWhere([&](std::uint32_t id) { return !listed.contains(id); });
    // The set skips food already shown as well as repeats within the list. With 1, 2, 3 shown and
    // 2, 3, 4, 4 listed, food 1 goes, 4 is created once, and 2 and 3 stay where they are.
    std::set<std::uint32_t> shown;
    for (const auto& food : foodList)
        shown.insert(food->foodId);
    for (const FoodData& food : packet.all)
        if (shown.insert(food.foodId).second)
            CreateFood(food.foodId, DudavIzaveWorldManager::ExMath2Engine(food.position), food.foodCategory);
}

void FoodManager::UpdateSubFoods(const FoodPacket& packet) {
    // Creating comes before removing, so an id in both lists of one packet ends up removed.
    for (const FoodData& food : packet.added)
        CreateFood(food.foodId, DudavIzaveWorldManager::ExMath2Engine(food.position), food.foodCategory);
    if (packet.removed.IsNull())
        return;
    const std::set<std::uint32_t> removed(packet.removed.begin(), packet.removed.end());
    RemoveWhere([&](std::uint32_t id) { return removed.contains(id); });
}

void FoodManager::RemoveWhere(const std::function<bool(std::uint32_t)>& test) {
    // The test has a side effect, the return to the pool. That works because erase_if applies it
    // exactly once to each element.
    std::erase_if(foodList, [&](const Handle<FoodEntity>& food) {
        // The object no longer exists, so only its entry is dropped and nothing goes back to a
        // pool.
        if (!food)
            return true;
        if (!test(food->foodId))
            return false;
        RemoveFood(food->Object(), food->category);
        return true;
    });
}

GameObjPool* FoodManager::PoolOf(FoodType category) const {
    switch (category) {
    case FoodType::Auto:
        return autoPool;
    case FoodType::SnakeDie:
        return diePool;
    case FoodType::Diamond:
        return diamondPool;
    }
    // A category outside the three kinds has no pool, so creating or removing such food does
    // nothing.
    return nullptr;
}

void FoodManager::CreateFood(std::uint32_t id, const Vec3& position, FoodType category) {
    GameObjPool* pool = PoolOf(category);
    const GameObjPool::Item object = pool ? pool->Get() : GameObjPool::Item();
    if (!object)
        return;
    object->SetLocalPosition(position);
    // A reused object may still carry the component from its last use, so both fields are written
    // anew. The category later decides which pool the object returns to.
    FoodEntity& food = object->GetOrAdd<FoodEntity>();
    food.foodId = id;
    food.category = category;
    foodList.push_back(&food);
}

void FoodManager::RemoveFood(SceneObject& object, FoodType category) {
    if (GameObjPool* pool = PoolOf(category))
        pool->Recycle(&object);
}

void ObstacleManager::OnStart() {
    // Without a prefab the pool stays null.
    if (obstaclePrefab)
        pool = PoolMgr::GetInst().AddPool(kPool, obstaclePrefab, kPoolSize);
    obstacles.clear();
}

void ObstacleManager::GameDataReceive(const Value& value) {
    Log::Info("Receive enviroment");
    boundary = value.Get<float>();
}

// An obstacle that no object is named after has nothing to play.
void GameEventNotification::GameDataReceive(const Value& value) {
    for (const auto& event : value.Get<GameEvents>()) {
        // The cast gives null for other kinds of event and for an empty pointer, and both are
        // passed over.
        const auto* bounce = dynamic_cast<const BounceEvent*>(event.get());
        if (!bounce || bounce->eventCode != GameEventCode::BOUNCE)
            continue;
        Log::Info("Event Message : bounce at obstacle [{0}]", bounce->obstacleID);
        SceneObject* obstacle = Scenes::Find(std::to_string(bounce->obstacleID));
        Animation* animation = obstacle ? obstacle->GetInChildren<Animation>() : nullptr;
        if (!animation)
            continue;
        // Stopping first lets a second bounce restart a hit that is still playing. The idle clip
        // is queued so that it follows the hit instead of replacing it.
        animation->Stop();
        animation->Play("Hit_01");
        animation->CrossFadeQueued("Idle_01");
    }
}

// Both are defined here because the header only declares PacketHandler, and unique_ptr needs the
// complete type to delete it.
OlderHandlersDemo::OlderHandlersDemo() = default;
OlderHandlersDemo::~OlderHandlersDemo() = default;

void OlderHandlersDemo::OnStart() {
    feed_ = std::make_unique<PacketHandler>(EOperationCode::GameLogic, nullptr);
    feed_->AttachReceivers();
    CallRepeating("Send", 1, 1, &OlderHandlersDemo::Send);
}

void OlderHandlersDemo::Send() {
    // The kind follows from the id: 1, 2, 3 give the values 1, 2, 0. The place is drawn anew on
    // each call, even for an id sent before, but UpdateAllFoods leaves food that is already shown
    // where it is.
    const auto food = [this](std::uint32_t id) {
        const float angle = Random::Range(0.f, 360.f);
        const Vec3 place =
            Vec3(std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle))) * Random::Range(0.5f, foodRadius);
        return FoodData{id, static_cast<FoodType>(id % 3), DudavIzaveWorldManager::ExMath2Engine(place)};
    };
    FoodPacket packet;
    // The list must be present even when empty, since UpdateAllFoods ignores a packet whose added
    // list is null.
    packet.added = WireList<FoodData>(std::vector<FoodData>{});
    for (int count = 0; count < 3; ++count) {
        packet.added.push_back(food(nextId_));
        shown_.push_back(nextId_++);
    }
    packet.removed = WireList<std::uint32_t>(std::vector<std::uint32_t>{});
    // At most 12 stay, and the oldest go first. Four rounds fill them with ids 1 to 12; the fifth
    // adds 13 to 15 and removes 1 to 3, so its full list holds 4 to 15.
    while (shown_.size() > 12) {
        packet.removed.push_back(shown_.front());
        shown_.pop_front();
    }
    // Every fifth round says what the whole list is, as after a reconnection.
    if (++round_ % 5 == 0) {
        packet.all = WireList<FoodData>(std::vector<FoodData>{});
        for (std::uint32_t id : shown_)
            packet.all.push_back(food(id));
    }
    const auto obstacle = static_cast<std::uint32_t>(Random::Range(1, obstacleCount + 1));
    // Each key matches the SwitchCode of one receiver. The plain event beside the bounce is one
    // that GameEventNotification skips.
    const Payload payload{{0, packet},
                          {VyperPacket::EServerGameCode::Environment, Random::Range(25.f, 35.f)},
                          {VyperPacket::EServerGameCode::GameEvent,
                           GameEvents{std::make_shared<GameEvent>(), std::make_shared<BounceEvent>(obstacle)}}};
    // Going to a frame and back makes the receivers work on values decoded from bytes, not on the
    // objects built above.
    const auto received = Orvel::Serialize::FromFrame(Orvel::Serialize::ToFrame({EOperationCode::GameLogic, payload}));
    feed_->ServerCallback(received->Parameters);
}

} // namespace Vyperon
