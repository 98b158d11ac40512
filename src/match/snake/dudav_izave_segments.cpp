// The snake view's segments: making them, growing and shrinking, and their pools.
#include "match/snake/dudav_izave.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/animation.h"
#include "engine/render/renderer.h"
#include "match/snake/effects.h"
#include "match/snake/segment_components.h"
#include "match/snake/snake_head.h"
#include "match/world/world_manager.h"
#include "render/own_tweens.h"

namespace Vyperon {
namespace {

constexpr float kShedFlightSeconds = 1;

void Wear(const DudavIzave::SnakeObject& segment, const std::shared_ptr<Material>& material) {
    for (const Handle<MeshRenderer>& renderer : segment.skinned)
        renderer->material = material;
}

} // namespace

DudavIzave::SnakeObject DudavIzave::MakeSegment(const Template& part) {
    SceneObject& object = Instantiate(part);
    object.SetLayer(Physics::kIgnoreRaycastLayer);
    object.GetOrAdd<GSidentification>().SetIdentification(*this);
    SnakeObject segment{&object, object.GetOrAdd<GSMesh>().getRenderInst(), &object.GetOrAdd<TweenRendererColor>()};
    // Segments are moved in physics steps, so their renderers interpolate to look smooth on the
    // frames in between.
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        renderer->interpolate = true;
        segment.skinned.emplace_back(renderer);
    }
    return segment;
}

DudavIzave::SnakeObject DudavIzave::MakeHead() {
    SnakeObject segment = MakeSegment(skin_.headModel);
    SceneObject& head = *segment.snake;
    head.SetName(fmt::format("{}_head_id: {}", head.Name(), playerID));
    head.SetTag(GamePlay_TagManager::Character_Head);
    // Takes back the layer that MakeSegment gave, so that raycasts can find the head.
    head.SetLayer(0);
    head.GetOrAdd<SnakeHead>();
    // Only the head's tween is tied to the end of the snake. Tying every segment's would call
    // characterDestroy once for each of them.
    segment.colorTween->onFinished.Add(this, &DudavIzave::characterDestroy);
    animation_snakeHead = head.GetInChildren<Animation>();
    visibleShoadow = &segment.renderInst->Object().Add<GSShadow>().Initialization(*this);

    if (!(headShape_ = head.Get<SphereCollider>()))
        headShape_ = &head.Add<SphereCollider>([](SphereCollider& shape) { shape.radius = 1; });
    headShape_->isTrigger = false;

    SceneObject& light = SceneObject::Create("pseudoPointLight", &head);
    light.SetLocalPosition({0, 1, 1});
    light.SetLocalEulerAngles({90, 0, 0});
    light.SetLocalScale(Vec3(4));
    pseudoPointLight = &light.Add<MeshRenderer>();
    pseudoPointLight->mesh = Mesh::Get("Quad");
    pseudoPointLight->interpolate = true;

    // These effects belong to the skin, so a new head replaces them. The old copies are released
    // before their handles are overwritten, or they would stay in the scene with nothing here
    // pointing at them.
    for (const auto& [effect, source] :
         {std::pair(&cacheRSJetEffect, skin_.rsJet), std::pair(&cacheRSTrapEffect, skin_.rsTrap),
          std::pair(&cacheRSSufferEffect, skin_.rsSuffer)}) {
        Release(*effect);
        *effect = source ? &Instantiate(source, kOutOfSight) : nullptr;
    }
    return segment;
}

// Serves new and pooled segments alike, so it resets what an earlier use may have changed, from
// place and scale to tween and material. Wearing _NowMaterial makes a body that joins during a
// special look match the rest.
void DudavIzave::Append(SnakeObject segment, const Vec3& position, const Quat& rotation) {
    SceneObject& object = *segment.snake;
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(Vec3(scaleSize));
    object.SetActive(true);
    if (auto* animation = object.Get<Animation>())
        animation->SetEnabled(true);
    segment.colorTween->SetEnabled(false);
    segment.colorTween->ReCache();
    Wear(segment, _NowMaterial);
    bodyList.push_back(std::move(segment));
}

// Adds a body just ahead of the tail, and needs neck and tail in place. With 8 segments the new
// one starts where index 6 is, is appended at 8 and swaps with the tail at 7.
void DudavIzave::addBody() {
    const std::size_t number = bodyList.size();
    SnakeObject body;
    if (BodyPool.empty()) {
        // New bodies cycle through the skin's models by chain length: with three models, lengths
        // 3, 4 and 5 pick models 0, 1 and 2.
        body = MakeSegment(skin_.bodyModels[number % skin_.bodyModels.size()]);
        body.snake->SetName(fmt::format("{}_body{}", body.snake->Name(), number));
    } else {
        body = std::move(BodyPool.front());
        BodyPool.erase(BodyPool.begin());
    }
    const SceneObject& ahead = *bodyList[number - 2].snake;
    Append(std::move(body), ahead.LocalPosition(), ahead.LocalRotation());
    std::swap(bodyList[number - 1], bodyList[number]); // the tail stays last
    // The path model has to keep the same count, as FollowBody pairs segments and points by index.
    ggs->AddBody(1);
}

void DudavIzave::subBody() {
    // Takes the segment ahead of the tail. Remote_Snake stops at kLeastLength, which leaves head,
    // neck, one body and tail. The reference holds only until the waiting list grows again.
    const SnakeObject& shed = waitForSendToBodyPool.emplace_back(std::move(bodyList.end()[-2]));
    bodyList.erase(bodyList.end() - 2);
    ggs->RemoveBody(1);

    SceneObject& object = *shed.snake;
    if (cacheSubBodyEffect)
        runEffFromCache(*cacheSubBodyEffect, object.Position(), object.LocalRotation());
    Wear(shed, clipMaterial);
    FadeToRed(*shed.colorTween, 0.75f, 0.25f);
    // The push is twice as strong upward as backward: a factor of 10 gives 50 back and 100 up.
    LetLoose(object, 0.8f, 0.5f)
        .AddForce((object.Forward() * -5.0f + object.Up() * 10.0f) * static_cast<float>(Random::Range(10, 20)));
    CallLater("flushToPool", kShedFlightSeconds, &DudavIzave::flushToPool);
}

// A body in flight cannot be reused until this moves it to BodyPool. A call that finds none
// waiting does nothing.
void DudavIzave::flushToPool() {
    for (SnakeObject& segment : std::exchange(waitForSendToBodyPool, {})) {
        PutAway(*segment.snake);
        BodyPool.push_back(std::move(segment));
    }
}

void DudavIzave::scaleBodySize() {
    for (const SnakeObject& segment : bodyList)
        segment.snake->SetLocalScale(Vec3(remoteSize * scaleSize));
}

// The material is stored as well as worn, so that Append gives it to bodies added later.
void DudavIzave::SetNowMaterial(const std::shared_ptr<Material>& material) {
    _NowMaterial = material;
    for (const SnakeObject& segment : bodyList)
        Wear(segment, material);
}

// Leaves the shown segments alone. Bodies still in flight are released too, and a flushToPool call
// that comes later finds none of them.
void DudavIzave::ReleasePools() {
    for (std::optional<SnakeObject>* pool : {&headPool, &NeckPool, &TailPool})
        if (const std::optional<SnakeObject> segment = std::exchange(*pool, std::nullopt))
            Release(segment->snake);
    for (std::vector<SnakeObject>* pool : {&BodyPool, &waitForSendToBodyPool})
        for (const SnakeObject& segment : std::exchange(*pool, {}))
            Release(segment.snake);
}

} // namespace Vyperon
