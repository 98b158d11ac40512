// The snake view's set-up and teardown.
#include "match/snake/dudav_izave.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/assets_manager.h"
#include "foundation/tables/tables.h"
#include "match/snake/effects.h"
#include "match/snake/segment_components.h"
#include "match/world/arena_map.h"
#include "match/world/match_notices.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"
#include "render/atmosphere.h"
#include "render/own_tweens.h"

namespace Vyperon {
namespace {

constexpr const char* kFallbackSkin = "S001";
constexpr int kSkinQueue = 2011;
constexpr int maxStep = 16;
constexpr float kBirthFaceSeconds = 5;

// A swing about one half that dies down, with a turning point on every second key from `firstKey` on.
Curve DropSwing(float start, int firstKey) {
    Curve curve;
    // A first key above 0 leaves the curve without a key at 0, so the start value is written
    // there. With a first key of 0 the loop writes that point itself.
    if (firstKey > 0)
        curve.keys.push_back({0, start});
    for (int i = firstKey; i <= maxStep + firstKey; i += 2) {
        const float share = static_cast<float>(i) / maxStep;
        // Whole-number division makes the side alternate for odd and even starts alike: keys 0, 2,
        // 4 and keys 1, 3, 5 both give -1, 1, -1. From key 0 the values run 0, 0.9375, 0.125 and
        // so on, to 0.5 at share 1.
        const float side = i / 2 % 2 == 0 ? -1 : 1;
        curve.keys.push_back({share, (1 + side * (1 - share)) / 2});
    }
    return curve;
}

// Makes an inactive copy out of sight, to be kept and replayed. The result is null when the list
// has no entry at the index, so a place that plays the effect tests for it, as
// putEffectOnSnakeHead does.
SceneObject* MakeEffect(const std::vector<Template>& list, std::size_t index = 0) {
    if (index >= list.size())
        return nullptr;
    SceneObject& effect = Instantiate(list[index], kOutOfSight);
    effect.SetActive(false);
    return &effect;
}

template <class T>
T* AddIdle(SceneObject& object) {
    T& tween = object.Add<T>();
    tween.SetEnabled(false);
    return &tween;
}

// Returns the skin only as a whole: an id without a table row, or with a needed part missing,
// gives nullopt, so that no snake is built with gaps.
std::optional<ModelBundle> FindSkin(const std::string& id) {
    if (!UserServer::Table.Snake.HasByID(id))
        return std::nullopt;
    ModelBundle skin = AssetsManager::GetModel(AssetsManager::FindItem(id));
    skin.headModel = SkinData::GetHead(id);
    skin.neckModel = SkinData::GetNeck(id);
    skin.bodyModels = SkinData::GetBodys(id);
    skin.tailModel = SkinData::GetTail(id);
    skin.material = SkinData::GetMaterial(id);
    const bool isWhole =
        skin.headModel && skin.neckModel && !skin.bodyModels.empty() && skin.tailModel && skin.material;
    return isWhole ? std::optional(skin) : std::nullopt;
}

} // namespace

DudavIzave::controlledType DudavIzave::currentCharacterFrom() const {
    return DudavIzaveSnakeManager::gSnake == this ? controlledType::Player : controlledType::Remote;
}

// Looks for the own snake's camp in this view's hostile list, not the other way round. Without an
// own snake the answer is false.
bool DudavIzave::IsEnemy() const {
    const DudavIzave* own = DudavIzaveSnakeManager::gSnake;
    return own && std::ranges::count(Hostility_Camp, own->Have_Camp) > 0;
}

void DudavIzave::RaiseIfOwn(const Event<>& event) const {
    if (IsOwn())
        event.Raise();
}

void DudavIzave::OnStart() {
    Atmosphere::Event_updateTheme.Add(this, &DudavIzave::assignTheme);
    gMap = Scenes::FindOfType<ArenaMap>();
    initGS();
}

void DudavIzave::initGS() {
    remotePos = bornPos;
    remoteAng = bornAng;
    // Has to exist before createSnake, whose addBody calls grow it. createSnake then resets it to
    // the actual place and length.
    ggs.emplace(bornPos, bornAng, Snake::kCreepSpeed, 1, 3, 0.25f);

    const AssetsManager& assets = *AssetsManager::inst;
    cacheJumpEffect = MakeEffect(assets.prefab_jumpEffect);
    cacheLandEffect = MakeEffect(assets.prefab_jumpEffect, 1);
    cacheSpeedUpEffect = MakeEffect(assets.prefab_speedUpEffect);
    cacheHitEffect = MakeEffect(assets.prefab_hitEffect);
    cacheHitBounceEffect = MakeEffect(assets.prefab_hitBounceEffect);
    cacheSubBodyEffect = MakeEffect(assets.prefab_subBodyEffect);
    cacheOutSideBoundaryEffect = MakeEffect(assets.prefab_outSideBoundaryEffect);
    MakeDropPoint();

    // getAssets runs first, so the skin and materials are loaded even for a view that starts in
    // another state, such as the default destroy, and gets no segments here.
    if (getAssets() && playerSnakeStatus == normal) {
        createSnake();
        ReSetBornEffect();
    }
    MatchNotices::FaceShown.Raise(playerID, MatchNotices::kBirthFace, kBirthFaceSeconds);
}

// Says whether there is a skin to build the snake from.
bool DudavIzave::getAssets() {
    std::optional<ModelBundle> found = FindSkin(playerModelName);
    if (!found && playerModelName != kFallbackSkin) {
        Log::Info("Can't find the prefab id named {} in SnakeAssets, use S001 instead.", playerModelName);
        found = FindSkin(playerModelName = kFallbackSkin);
    }
    if (!found) {
        Log::Error("The skin {} is incomplete; snake {} cannot be shown", playerModelName, playerID);
        playerSnakeStatus = Test;
        return false;
    }
    // With an unchanged skin the pools and materials stay in use. A new skin empties the pools, as
    // their segments are copies of the old skin's models.
    if (cacheSkin != playerModelName) {
        cacheSkin = playerModelName;
        skin_ = std::move(*found);
        ReleasePools();
        MakeMaterials();
    }
    return true;
}

// Builds a material for each look from clones, so that colours set for this snake do not reach the
// shared assets. Each clone takes the skin's own texture, which keeps the pattern when the look
// changes.
void DudavIzave::MakeMaterials() {
    const AssetsManager& assets = *AssetsManager::inst;
    const std::shared_ptr<Texture> palette = skin_.material->GetTexture("_MainTex");
    const auto copyOf = [&](const Material& source, const char* suffix) {
        std::shared_ptr<Material> copy = source.Clone();
        copy->name = skin_.material->name + suffix;
        copy->renderQueue = kSkinQueue;
        copy->SetTexture("_MainTex", palette);
        copy->SetTexture("_Albedo", palette);
        return copy;
    };
    opaqueMaterial = copyOf(*assets.OpaquCharacterMaterial, "_opaque");
    if (IsOwn())
        opaqueMaterial->SetColor("_RimColor", kClear);
    clipMaterial = copyOf(*skin_.material, "_clipMaterial");
    clipMaterial->SetShader(assets.clipCharacterShader);
    clipMaterial->SetTexture("_AlphaGridTex", DudavIzaveWorldManager::GetClipTexture());
    InvincibleMaterial = copyOf(*assets.InvincibleMaterial, "_Invincible");
    GodMaterial = copyOf(*assets.GodMaterial, "_God");

    pseudoLightMaterial_ = std::make_shared<Material>(assets.grabpassShaders.at(0));
    pseudoLightMaterial_->name = "pseudoPointLight";
    pseudoLightMaterial_->SetColor("_Color", IsOwn() ? Color{1, 0.96f, 0.5f} : Color{0.5f, 1, 0.5f});
}

void DudavIzave::MakeDropPoint() {
    // While this is set, csLerp takes its target from the dummy instead of the last report. The
    // end of the x tween clears it.
    isClientShow = true;
    dummy = &SceneObject::Create("dummy");
    dummy->SetLocalPosition(remotePos);
    twPosX = AddIdle<TweenPositionX>(*dummy);
    twPosX->animationCurve = DropSwing(1, 1);
    twPosX->onFinished.Add(this, &DudavIzave::setClientShowEnd);
    twPosY = AddIdle<TweenPositionY>(*dummy);
    twPosZ = AddIdle<TweenPositionZ>(*dummy);
    // The x curve turns at odd sixteenths and this one at even sixteenths, a quarter of a swing
    // apart, so that run together they make the point circle inward instead of moving along a
    // line.
    twPosZ->animationCurve = DropSwing(0, 0);
    twrSnakeSpecialRotation = AddIdle<TweenRotation>(*dummy);
    twrSnakeSpecialRotation->onFinished.Add(this, [this] { putEffectOnSnakeHead(cacheLandEffect, false); });
}

void DudavIzave::createSnake() {
    const auto takeOr = [](std::optional<SnakeObject>& pool, auto make) {
        return pool ? *std::exchange(pool, std::nullopt) : make();
    };
    // Set before the length is read below: with destroy still set, currentLength would give 0, and
    // the path model would be reset to that instead of 3 + 5 = 8 segments.
    playerSnakeStatus = normal;
    _NowMaterial = opaqueMaterial;
    // Head, neck and tail go in before the bodies, because addBody inserts ahead of the last
    // segment and copies the place of the one before it.
    Append(takeOr(headPool, [this] { return MakeHead(); }), remotePos, Math::Euler(remoteAng));
    Append(takeOr(NeckPool, [this] { return MakeSegment(skin_.neckModel); }), remotePos, Math::Euler(bornAng));
    Append(takeOr(TailPool, [this] { return MakeSegment(skin_.tailModel); }), remotePos, Math::Euler(bornAng));
    for (int i = 0; i < initLength; ++i)
        addBody();
    ggs->Reset(remotePos, remoteAng, Snake::kCreepSpeed, 1, currentLength());
    scaleBodySize();

    // A pooled head comes back as its death left it.
    headShape_->SetEnabled(true);
    // MakeHead leaves the light without a material, so it is set here for new and pooled heads
    // alike.
    pseudoPointLight->material = pseudoLightMaterial_;
    visibleShoadow->SetToShadow(false);
    assignTheme();
    RaiseIfOwn(Event_playerNormal);
}

void DudavIzave::assignTheme() {
    const Atmosphere* atmosphere = Atmosphere::inst;
    // Until the first head is made there is no light, and a theme change is dropped here.
    // createSnake calls this again once the head exists.
    if (!atmosphere || !pseudoPointLight)
        return;
    bakeSnakeChildColor = atmosphere->CurrentCharacterColor;
    pseudoPointLight->SetEnabled(atmosphere->CurrentLightSet);
    pseudoLightMaterial_->SetFloat("_Strength", atmosphere->CurrentLightSetFloat);
    for (const std::shared_ptr<Material>& material : matList)
        if (material)
            material->SetColor("_Color", bakeSnakeChildColor);
}

void DudavIzave::removeInstObj() {
    // The list is emptied before the releases, so that nothing can reach a released segment
    // through it.
    for (const SnakeObject& segment : std::exchange(bodyList, {}))
        Release(segment.snake);
    ReleasePools();
    for (SceneObject* object : {cacheJumpEffect, cacheLandEffect, cacheSpeedUpEffect, cacheHitEffect,
                                cacheHitBounceEffect, cacheSubBodyEffect, cacheOutSideBoundaryEffect, cacheBornEffect,
                                cacheRSJetEffect, cacheRSTrapEffect, cacheRSSufferEffect, dummy})
        Release(object);
    playerSnakeStatus = destroy;
}

} // namespace Vyperon
