// The offline simulation's clock, spheres, food and payloads.
#include "match/offline/main_caculate.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "match/offline/spheres.h"
#include "match/offline/standard_test.h"
#include "match/offline/train.h"
#include "match/world/world_manager.h"
#include "network/packets/codes.h"
#include "userserver/account/account.h"

#include <charconv>

namespace Vyperon {
namespace {

using namespace VyperPacket;
using Hub = DudavIzaveWorldManager;

constexpr int kSpheresAtStart = 500;

// The number of the skin that the player chose for battle, such as 7 for "S007"; none before a login.
std::optional<std::uint8_t> ChosenSkinNumber() {
    if (!Account::mAccount)
        return std::nullopt;
    const std::string& id = Account::mAccount->Snake.Skin.EquipID;
    // The digits start after the first letter. The minimum keeps the start within an empty id.
    int number = 0;
    const auto [end, error] =
        std::from_chars(id.data() + std::min<std::size_t>(1, id.size()), id.data() + id.size(), number);
    // The number has to reach the end of the id, so "S007x" is refused although its digits can be
    // read.
    const bool isSkin = id.starts_with('S') && error == std::errc() && end == id.data() + id.size();
    // The skin travels as one byte, so "S300" gives none, and so does zero.
    return isSkin && number > 0 && number <= 255 ? std::optional(static_cast<std::uint8_t>(number)) : std::nullopt;
}
constexpr int kStepsPerCharacterStep = 5;
constexpr int kFrozenClockSeconds = 99;
constexpr std::size_t kMostFoodForRemains = 500;
constexpr int kDiamondsPerRing = 8;

} // namespace

// The room type decides which script drives the match. The sphere parent is made first, since
// MakeSphere hangs its spheres on it.
void MainCaculate::OnCreated() {
    SceneSingleton::OnCreated();
    spheres_ = &SceneObject::Create("Simulation");
    if (Hub::CurrentRoomType == Hub::RoomType::Train) {
        // Without a usable skin the default key stays.
        rebootKey = ChosenSkinNumber().value_or(rebootKey);
        Object().Add<train>();
    } else if (Hub::CurrentRoomType == Hub::RoomType::DebugOffLine)
        Object().Add<standardTest>();
}

void MainCaculate::OnStart() {
    feed_.AttachReceivers();
    Physics::SetLayerMeetsOnly(MatchLayer::kBody, 0);
    Physics::SetLayerMeetsOnly(MatchLayer::kFood, 0);
    // The masks have one bit for each layer: heads look for bodies and other heads, collectors for
    // food.
    Physics::SetLayerMeetsOnly(MatchLayer::kHead, 1u << MatchLayer::kBody | 1u << MatchLayer::kHead);
    Physics::SetLayerMeetsOnly(MatchLayer::kCollector, 1u << MatchLayer::kFood);
    // Fills the pools ahead of play. TakeSphere makes more if one runs out.
    for (int i = 0; i < kSpheresAtStart; ++i) {
        characterBodyPool.emplace_back(&MakeSphere(MatchLayer::kBody, SphereTag::kBody));
        energyPool.emplace_back(&MakeSphere(MatchLayer::kFood, SphereTag::kFood));
    }
}

// Nothing advances until the player's slot is filled. Food is laid on the first step after that,
// and characters move on ticks 0, 5, 10 and so on. Movement comes first, then the boundary checks,
// then the state, so what is sent already includes this step's deaths.
void MainCaculate::OnPhysicsStep() {
    if (!HasPlayer())
        return;
    if (ticker == 0)
        PutStartingFood();
    if (ticker++ % kStepsPerCharacterStep != 0)
        return;

    for (const auto& snake : myCharacterList)
        if (snake)
            Advance(*snake);
    SceneObject& head = Character(kPlayerSlot).Head();
    // Turns a fifth of what is left each time: of a 50 degree turn, about 40 remain after the
    // first character step.
    head.SetRotation(Math::Lerp(head.Rotation(), Math::Euler(0, playerAngle, 0), 0.2f));

    for (const auto& snake : myCharacterList) {
        // A dead or removed snake counts as being at the centre, so neither limit applies to it.
        const float distance = snake && !snake->IsDead() ? glm::length(snake->Head().Position()) : 0;
        // The first limit can be moved, the second is fixed at 25. With the first at 15, a snake
        // at distance 20 loses 0.05 energy each character step, and one at 26 dies.
        if (distance > worldBoundary)
            snake->eneryVol -= 0.05f;
        if (distance > worldStaticBoundary)
            UseSkill_Die(snake->PlayerSlot);
    }
    SendState();
}

// A paused game has no physics steps, but the views go on hearing from it.
void MainCaculate::OnFrame() {
    // Slow or fast motion counts here too, since the test is for a scale other than 1.
    if (Time::Scale() != 1)
        SendState();
}

SceneObject& MainCaculate::MakeSphere(int layer, const char* tag) {
    SceneObject& sphere = SceneObject::Create("Sphere", spheres_);
    sphere.SetActive(false);
    sphere.SetLayer(layer);
    sphere.SetTag(tag);
    // Traps share the food layer, so their colliders are no triggers either.
    sphere.Add<SphereCollider>().isTrigger = layer != MatchLayer::kFood;
    ShowSphere(sphere);
    return sphere;
}

// The layer and tag are used just when the pool is empty, so a pool must hold spheres of one kind.
// A reused sphere keeps its last place and scale, which the caller has to set.
SceneObject& MainCaculate::TakeSphere(Pool& pool, int layer, const char* tag) {
    if (pool.empty())
        pool.emplace_back(&MakeSphere(layer, tag));
    SceneObject& sphere = *pool.back();
    pool.pop_back();
    sphere.SetActive(true);
    return sphere;
}

void MainCaculate::ShowSphere(SceneObject& sphere) const {
    // Adds no renderer before the debug view is first switched on. A sphere that already has one
    // still goes on, so that it can be switched off again.
    if (sphere.Layer() == MatchLayer::kCollector || (!rendererActive && !sphere.Get<MeshRenderer>()))
        return;
    auto& renderer = sphere.GetOrAdd<MeshRenderer>();
    renderer.mesh = Mesh::Get("Sphere");
    renderer.material = Material::Get("Prop");
    renderer.SetEnabled(rendererActive);
}

void MainCaculate::SetDebugColider(bool isShown) {
    if (std::exchange(rendererActive, isShown) != isShown)
        for (SceneObject* sphere : spheres_->Children())
            ShowSphere(*sphere);
}

// Registers the food but doesn't send it, so that callers can gather many items in one packet.
DropItemData MainCaculate::PutFood(ItemType type, const Vec3& position) {
    const Vec3 onFloor(position.x, 0, position.z);
    SceneObject& sphere = TakeSphere(energyPool, MatchLayer::kFood, SphereTag::kFood);
    sphere.SetPosition(onFloor);
    sphere.SetLocalScale(Vec3(0.2f));
    // The sphere, the list and the returned record carry the same id. The index moves on in the
    // return below, after the other two have used it.
    sphere.GetOrAdd<GSeg>().id = index;
    myEnergyList[index] = {&sphere, type};
    return {index++, type, Hub::ExMath2Engine(onFloor)};
}

// Twelve spokes, whose angle steps so far that they fall unevenly.
void MainCaculate::PutStartingFood() {
    DropItemPacket change;
    for (float spoke = 0; spoke < 12; ++spoke) {
        const float angle = spoke * 2700 / kPi;
        // Eight items lie from 10 to 12.8 units out on each spoke, which makes 96 in one packet.
        for (float item = 0; item < 8; ++item)
            change.added.push_back(
                PutFood(ItemType::SmallFood, Vec3(std::cos(angle), 0, std::sin(angle)) * (10 + 0.4f * item)));
    }
    SendFood(std::move(change));
}

void MainCaculate::DropRemains(const character& snake) {
    // With 500 items or more lying about, the body leaves no food. Diamonds are dropped
    // regardless.
    if (myEnergyList.size() < kMostFoodForRemains) {
        DropItemPacket change;
        for (const SceneObject* sphere : snake.bodys)
            change.added.push_back(PutFood(ItemType::BigFood, sphere->Position()));
        SendFood(std::move(change));
    }
    if (snake.DiamondValue <= 0)
        return;

    const Vec3 head = snake.Head().Position();
    DropItemPacket change;
    // One spawn place goes with one list of ids, so the diamonds are tied to the head that they
    // came from.
    change.spawnPoses.push_back(Hub::ExMath2Engine(head));
    auto& ids = change.spawnIDs.emplace_back();
    for (int i = 0; i < snake.DiamondValue; ++i) {
        const int ring = i / kDiamondsPerRing + 1;
        // Odd rings are turned by half a step, so neighbouring rings are staggered. Diamond 0 is
        // in ring 1 at 22.5 degrees, 0.5 from the head; diamond 8 is in ring 2 at 360 degrees, 1
        // away.
        const float degrees = (static_cast<float>(ring % 2) * 0.5f + static_cast<float>(i)) * 360 / kDiamondsPerRing;
        const Vec3 offset = Math::Euler(0, degrees, 0) * kForward * (static_cast<float>(ring) * 0.5f);
        ids.push_back(change.added.emplace_back(PutFood(ItemType::Diamond, head + offset))->id);
    }
    SendFood(std::move(change));
}

void MainCaculate::PickUp(int slot, std::uint32_t foodId) {
    character& snake = Character(slot);
    // Extracting removes the food at once, so a second collector that touches it gets an empty
    // node and it is eaten once. A dead snake gets an empty node too, and the food stays.
    const auto food = snake.IsDead() ? decltype(myEnergyList)::node_type() : myEnergyList.extract(foodId);
    if (!food)
        return;
    SendFood({.removed = {foodId}});
    energyPool.emplace_back(food.mapped().gj)->SetActive(false);
    // Diamonds are counted and give no energy; they are dropped again at death. Big food gives 1,
    // other food 0.5.
    if (food.mapped().type == ItemType::Diamond)
        ++snake.DiamondValue;
    else
        snake.eneryVol += food.mapped().type == ItemType::BigFood ? 1 : 0.5f;
}

void MainCaculate::UseSkill_RaceSkill(int owner) {
    const SceneObject& head = Character(owner).Head();
    SceneObject& sphere = TakeSphere(trapPool, MatchLayer::kFood, SphereTag::kTrap);
    sphere.SetPosition(head.Position() + head.Forward() * 5.0f);
    sphere.SetLocalScale(Vec3(0));
    // Assigning the whole record also resets the other fields that a reused trap still has.
    sphere.GetOrAdd<GStp>().data = {.id = owner};
}

// Takes back a sphere from this pool. The caller must be done with it, as the next trap may reuse
// it.
void MainCaculate::ReturnTrap(SceneObject& sphere) {
    trapPool.emplace_back(&sphere)->SetActive(false);
}

GamerList MainCaculate::Gamers() const {
    GamerList gamers;
    for (const auto& snake : myCharacterList)
        if (snake)
            gamers.emplace_back(static_cast<const GamerPacket&>(*snake));
    return gamers;
}

EnterArenaPacket MainCaculate::ArenaPacket() const {
    return {kPlayerSlot, Gamers()};
}

void MainCaculate::SendState() {
    Payload packet;
    GamersPacket states;
    // Without characters the gamer entry is left out, while the clock and the boundary still go
    // out.
    if (!(states.Gamers = Gamers()).empty())
        packet.Set(EServerGameCode::GamerInfo, std::move(states));
    packet.Set(EServerGameCode::CountDown, kFrozenClockSeconds);
    packet.Set(EServerGameCode::Environment, EnvironmentPacket{worldBoundary});
    Send(packet);
}

void MainCaculate::SendFood(DropItemPacket change) {
    Send({{EServerGameCode::DropItem, std::move(change)}});
}

void MainCaculate::Send(const Payload& packet) {
    // Goes to the receivers that OnStart attached to the feed.
    feed_.ServerCallback(packet);
}

} // namespace Vyperon
