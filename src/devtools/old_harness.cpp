/*
 * Keeps one SnakeController for each player id seen in a world state and updates it every frame.
 * SnakeMoveReceiver finds or makes the controller, then passes on the head position and body
 * length. Body objects are borrowed from SnakeBodyManager's pool and go back there when a snake
 * shrinks or dies. The controller places them along its path model, and places a second row, from
 * a pool shared by the controllers, at the server's node positions. SnakeBodyManager must have
 * started before bodies are requested, because its OnStart adds the pool.
 */
#include "devtools/old_harness.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "network/gameserver/game_process.h"

namespace Vyperon {

using GamingServer::Gaming::Packet::Gamer;

namespace {

constexpr std::string_view kBodyPool = "body", kOnlinePool = "online";

// Keeps x and z and replaces the height, so the two rows lie at their own fixed heights whatever y
// the positions carry.
Vec3 OnGround(const Vec3& position, float height) {
    return {position.x, height, position.z};
}

std::vector<SceneObject*> Take(GameObjPool& pool, int count) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(pool.Get().Get());
    return objects;
}

} // namespace

void SnakeBodyManager::OnStart() {
    PoolMgr->AddPool(kBodyPool, defaultTemplate, kPooled);
}

std::vector<SceneObject*> SnakeBodyManager::GetBody(int count) {
    return Take(*PoolMgr->GetPool(kBodyPool), count);
}

void SnakeBodyManager::Recycle(const std::vector<SceneObject*>& bodies) {
    GameObjPool& pool = *PoolMgr->GetPool(kBodyPool);
    for (SceneObject* body : bodies)
        pool.Recycle(body);
}

// Both arguments are ignored: every skin gets the default template.
Template SnakeBodyManager::LoadSkin(int, std::string_view) const {
    return defaultTemplate;
}

void SnakeController::Init(const Vec3& pos, const Vec3& direct, float, float steer, int length, float padding,
                           std::vector<SceneObject*> bodies) {
    snake.emplace(pos, direct, 0.0f, steer, length, padding);
    bodygos = std::move(bodies);
    // Every controller shares the first one's pool.
    PoolMgr& pools = PoolMgr::GetInst();
    onlinePool = pools.GetPool(kOnlinePool);
    // The pool is filled from the template of whichever controller gets here first; the
    // onlineBodyTemplate of later controllers is not used.
    if (!onlinePool)
        onlinePool = pools.AddPool(kOnlinePool, onlineBodyTemplate, SnakeBodyManager::kPooled);
    onlineBodies = Take(*onlinePool, length);
}

void SnakeController::UpdateOnlineBodies(const std::vector<Vec3>& positions) {
    if (!onlinePool)
        return;
    const int wanted = static_cast<int>(positions.size());
    // Grows and shrinks at the end of the row, so the remaining objects keep their index. Going
    // from 5 positions to 3 recycles the objects at 4 and then 3.
    while (static_cast<int>(onlineBodies.size()) < wanted)
        onlineBodies.push_back(onlinePool->Get().Get());
    while (static_cast<int>(onlineBodies.size()) > wanted) {
        onlinePool->Recycle(onlineBodies.back());
        onlineBodies.pop_back();
    }
    for (int k = 0; k < wanted; ++k)
        onlineBodies[k]->SetPosition(OnGround(positions[k], kOnlineBodyHeight));
}

void SnakeController::SetData(std::uint8_t player, std::uint8_t skin, EGamerState gamerState) {
    playerId = player;
    skinId = skin;
    state = gamerState;
}

void SnakeController::OnUpdate(float deltaTime) {
    // Init must have run before this, since the path model is empty until then.
    snake->Update(deltaTime);
    const std::vector<Vec3>& bodyPos = snake->GetBodyPos();
    // Stops at the shorter of the two lists; surplus objects stay where they are.
    for (std::size_t k = 0; k < std::min(bodygos.size(), bodyPos.size()); ++k)
        bodygos[k]->SetPosition(OnGround(bodyPos[k], kBodyHeight));
}

void SnakeController::AddBody(const std::vector<SceneObject*>& bodies) {
    // Model and objects grow by the same number, because OnUpdate pairs them by index.
    snake->AddBody(static_cast<int>(bodies.size()));
    bodygos.insert(bodygos.end(), bodies.begin(), bodies.end());
}

std::vector<SceneObject*> SnakeController::RemoveBody(int count) {
    snake->RemoveBody(count);
    std::vector<SceneObject*> removed;
    // Ends early when the objects run out: asking for 5 when 3 are left returns 3.
    for (int i = 0; i < count && !bodygos.empty(); ++i) {
        removed.push_back(bodygos.back());
        bodygos.pop_back();
    }
    return removed;
}

void SnakeMoveReceiver::OnStart() {
    gameProcess = Object().Get<GameProcess>();
    bodyMgr = Object().Get<SnakeBodyManager>();
    controllers.clear();
}

void SnakeMoveReceiver::OnFrame() {
    deltaTime = Time::Delta();
    // The state is not cleared after use, so the same one is followed every frame until someone
    // replaces it.
    if (!state)
        return;
    for (const Gamer& gamer : state->Gamers) {
        const auto known = std::ranges::find(controllers, gamer.PlayerId,
                                             [](const Handle<SnakeController>& each) { return each->playerId; });
        if (known != controllers.end()) {
            // A controller is followed from the frame after it was made; in its first frame Init
            // and SetData set it up.
            Follow(**known, gamer);
            continue;
        }
        SnakeController& controller = *Instantiate(controllerTemplate).Get<SnakeController>();
        const int length = static_cast<int>(gamer.NodeLength);
        controller.Init(PacketToSnake::ToVector3(gamer.Information_position.Position),
                        PacketToSnake::D32toVector3(gamer.Information_position.Rotation),
                        gamer.Information_character.MoveSpeed, gamer.Information_character.RotateSpeed, length,
                        kPadding, bodyMgr->GetBody(length));
        // Sets the player id that the search above looks for. Without it the controller would keep
        // id 0, and a player with another id would get a new controller every frame.
        controller.SetData(gamer.PlayerId, gamer.HeroId, gamer.State);
        controllers.push_back(&controller);
    }
}

void SnakeMoveReceiver::Follow(SnakeController& controller, const Gamer& gamer) const {
    UpdateHead(controller, gamer);
    // The body is fitted to its new length before OnUpdate, so objects added in this frame are
    // also placed in this frame.
    UpdateBody(controller, static_cast<int>(gamer.NodeLength));
    controller.OnUpdate(deltaTime);
    // Die empties the controller's list as it hands the objects over, so they are not kept in the
    // controller and the pool at once.
    if (gamer.State == EGamerState::Die)
        bodyMgr->Recycle(controller.Die());
    if (&gamer == &state->Gamers.front())
        Log::Debug("NodeLength: {}", gamer.NodeLength);
    std::vector<Vec3> nodes;
    for (const Gamer::Node& node : gamer.Information_character.Body.Nodes)
        nodes.push_back(PacketToSnake::ToVector3(node.Position));
    controller.UpdateOnlineBodies(nodes);
}

void SnakeMoveReceiver::UpdateHead(SnakeController& controller, const Gamer& gamer) const {
    controller.SetHead(PacketToSnake::ToVector3(gamer.Information_position.Position));
}

void SnakeMoveReceiver::UpdateBody(SnakeController& controller, int length) const {
    // With 5 objects, a length of 8 gives 3 and borrows three more, while a length of 4 gives -1
    // and returns one.
    const int change = length - controller.BodyGoCount();
    if (change > 0)
        controller.AddBody(bodyMgr->GetBody(change));
    else if (change < 0)
        bodyMgr->Recycle(controller.RemoveBody(-change));
}

} // namespace Vyperon
