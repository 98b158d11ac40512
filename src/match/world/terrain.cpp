/*
 * Dresses the arena's floor and makes it follow the match. After the game start, each physics step
 * eases a stored boundary and pot towards the static values of the environment and score managers,
 * then passes them to the storm, the floor materials and the bowl's text. Steps do nothing until
 * OnStartGame has collected the emitters they scale. The tile builder works apart from this, once,
 * from the pixels of a picture.
 */
#include "match/world/terrain.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "foundation/assets/assets_manager.h"
#include "match/snake/effects.h"
#include "match/world/score_and_environment.h"
#include "match/world/world_manager.h"
#include "render/atmosphere.h"
#include "userserver/session/joined_room.h"

namespace Vyperon {
namespace {

constexpr float kCloseEnough = 0.01f;
constexpr std::size_t kEventBowl = 6;
constexpr float kPixelsPerUnit = 100;

const PropertyId matDistance("_Dist");

void Scale(const std::vector<Handle<ParticleSystem>>& emitters, float scale) {
    for (const Handle<ParticleSystem>& emitter : emitters)
        emitter->Object().SetLocalScale(Vec3(scale));
}

} // namespace

std::size_t TerrainMgr::BowlIndex() {
    if (JoinedRoom::IsEventTime)
        return kEventBowl;
    const int price = JoinedRoom::Lobby_JoinRoomPriceIndex;
    const bool isPartnerRoom = JoinedRoom::JoinRoomType == JoinedRoom::EJoinRoomType::Lumora;
    if (price < 0 || price > 4 || (!isPartnerRoom && JoinedRoom::JoinRoomType != JoinedRoom::EJoinRoomType::Standard))
        return 0;
    // Integer division pairs the prices, and a partner room takes the odd entry: price 3 gives 2
    // or 3, price 4 gives 4 or 5.
    return price / 2 * 2 + isPartnerRoom;
}

void TerrainMgr::OnStart() {
    DudavIzaveWorldManager::StartGame.Add(this, &TerrainMgr::OnStartGame);
    Atmosphere::Event_updateTheme.Add(this, [this] { SetColor("_Color", Atmosphere::inst->CurrentEnviromentColor); });
}

void TerrainMgr::OnStartGame() {
    // The hub's start can be raised both by finding the own snake and by the server's event; a
    // second raise must not make a second bowl.
    if (std::exchange(isInit, true))
        return;
    SetColor("_OutSideColor", outSideColor);
    SetColor("_EdgeColor", edgeColor);
    stormList = HandlesBelow<ParticleSystem>(*stormObject);
    // The distance is still 100 here, so the storm starts far out and closes in on the boundary.
    ShowBoundary(currentDis);

    const std::vector<Template>& bowls = AssetsManager::inst->prefab_centerBowl;
    // The index is checked before use. Without a bowl or a text in it, potText stays empty and the
    // steps leave the pot alone.
    if (BowlIndex() < bowls.size() && (potText = Instantiate(bowls[BowlIndex()]).GetInChildren<TextRenderer>()))
        treasureList = HandlesBelow<ParticleSystem>(*potText->Object().Parent());
}

void TerrainMgr::OnPhysicsStep() {
    if (!isInit)
        return;
    if (const float boundary = DudavIzaveEnivormentManager::ServerBoundary;
        std::abs(currentDis - boundary) > kCloseEnough) {
        // The storm is drawn one easing step ahead of the floor. From 100 towards 30 the floor
        // gets 82.5 and the storm 69.375.
        currentDis = Math::Lerp(currentDis, boundary, 0.25f);
        ShowBoundary(Math::Lerp(currentDis, boundary, 0.25f));
    }
    const auto pot = static_cast<float>(DudavIzaveScoreManager::ServerBounce);
    // The stored value starts at 100, so a pot of exactly 100 would seem settled; the test for
    // empty text gets it written all the same.
    if (potText && (std::abs(currentPotValue - pot) > kCloseEnough || potText->text.empty())) {
        currentPotValue = Math::Lerp(currentPotValue, pot, 0.1f);
        potText->text = std::to_string(Math::RoundToInt(currentPotValue));
        const auto price = static_cast<float>(JoinedRoom::Lobby_JoinRoomPrice);
        // A price of 0 must not be divided by. At price 5, a pot of 500 gives scale 1.
        Scale(treasureList, price > 0 ? currentPotValue / 100 / price : 0);
    }
}

void TerrainMgr::ShowBoundary(float stormRadius) {
    Scale(stormList, stormRadius / 10 + 0.1f);
    for (const std::shared_ptr<Material>& material : terrainMaterials)
        material->SetFloat(matDistance, currentDis);
}

void TerrainMgr::SetColor(PropertyId property, const Color& color) {
    for (const std::shared_ptr<Material>& material : terrainMaterials)
        material->SetColor(property, color);
}

const std::vector<std::size_t>* TerrainCreator::PaletteOf(const Color& color) const {
    const auto is = [&](bool red, bool green, bool blue) {
        // Values from 0.2 to 0.9 fit neither case, so a colour such as (1, 0.5, 0) has no palette.
        const auto fits = [](float channel, bool isFull) { return isFull ? channel > 0.9f : channel < 0.2f; };
        return fits(color.r, red) && fits(color.g, green) && fits(color.b, blue);
    };
    return is(true, false, false)   ? &pattleA
           : is(false, false, true) ? &pattleB
           : is(true, true, false)  ? &pattleC
           : is(false, true, false) ? &pattleD
                                    : nullptr;
}

void TerrainCreator::OnStart() {
    if (!map)
        return;
    Log::Debug("{},{}", map->Width(), map->Height());
    for (int i = 0; i < map->Width(); ++i) {
        for (int j = 0; j < map->Height(); ++j) {
            // Picture rows run towards negative z: pixel (50, 20) lands at (0.5, 0, -0.2). A
            // palette entry beyond meshPool makes at() throw.
            if (const auto* palette = PaletteOf(map->GetPixel(i, j)); palette && !palette->empty())
                Instantiate(meshPool.at(Random::Pick(*palette)), Vec3(i, 0, -j) / kPixelsPerUnit);
            else
                Log::Error("ERROR");
        }
    }
}

} // namespace Vyperon
