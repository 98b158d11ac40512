/*
 * Links segments to their snake, draws the shadow band, switches off-screen colliders off, merges
 * meshes and hangs item effects on the head. The shadow needs Initialization before any other
 * call, since that creates the line and the materials that SetToShadow chooses from. UpdateShadow
 * then takes the body points and tints the band from the snake's opaque material. The other
 * components do their work in the engine's created, start and frame callbacks.
 */
#include "match/snake/segment_components.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "foundation/assets/assets_manager.h"
#include "foundation/tables/tables.h"
#include "match/snake/dudav_izave.h"

namespace Vyperon {
namespace {

constexpr float shadowWidth = 0.45f;
constexpr float kWideShadowFactor = 1.2f;
constexpr float kSegmentsPerShadowTile = 4;
constexpr double kShadowTilesPerSecond = 3;
const Vec3 kShadowOffset(0.05f, 0, -0.12f);

const PropertyId kTintColor("_TintColor");
const PropertyId kOpacity("_Opacity");

} // namespace

void GSidentification::SetIdentification(DudavIzave& view) {
    gSnake = &view;
}

std::uint8_t GSidentification::id() const {
    return gSnake->playerID;
}

void GSMesh::OnCreated() {
    msRnd = Object().GetInChildren<MeshRenderer>();
}

GSShadow& GSShadow::Initialization(DudavIzave& snake) {
    const AssetsManager& assets = *AssetsManager::inst;
    Snake = &snake;
    // Each snake gets its own clones, because UpdateShadow writes scale, offset and colour into
    // the material and would otherwise change the shared asset.
    shadowData = {assets.shadowMaterial->Clone()};
    EnemyData = {assets.shadowMaterial_Enemy->Clone(), kWideShadowFactor};
    SpeedUpData = {assets.speedUpMaterial->Clone(), kWideShadowFactor};

    instLine = &Object().Add<LineRenderer>();
    instLine->flat = true;
    instLine->capVertices = 5;
    instLine->alpha = {{{0, 0.5f}, {0.2f, 1}, {0.8f, 1}, {1, 0.5f}}};
    SetToShadow(false);
    return *this;
}

void GSShadow::SetToShadow(bool isSpeedUp) {
    const ShadowData& chosen = isSpeedUp ? SpeedUpData : Snake->IsEnemy() ? shadowData : EnemyData;
    instLine->material = chosen.Mat;
    mulSize = chosen.mulSize;
}

void GSShadow::UpdateShadow(const std::vector<Vec3>& points, float ratio) {
    LineRenderer& line = *instLine;
    line.startWidth = line.endWidth = shadowWidth * mulSize * ratio;
    line.points = points;
    // The height is dropped so that the band lies flat on the ground, and the shift grows with the
    // band's width factor.
    for (Vec3& point : line.points)
        point = Vec3(point.x, 0, point.z) + kShadowOffset * mulSize;

    Material& material = *line.material;
    // Only whole tiles are used: 10 points give 2.
    material.SetTextureScale({std::floor(static_cast<float>(points.size()) / kSegmentsPerShadowTile), 1});
    // Keeping just the fraction stops the offset from growing with the running time: at 2.5
    // seconds, 7.5 tiles become -0.5.
    material.SetTextureOffset({-std::fmod(Time::RealNow() * kShadowTilesPerSecond, 1), 0});
    material.SetColor(kTintColor, Snake->OpaqueMaterial()->GetColor(kOpacity) * 0.5f);
}

void GSShadow::HideShadow() {
    instLine->points.clear();
}

void GSColliderOptimize::OnCreated() {
    optimizeCollider = Object().GetInParents<Collider>();
    renderer_ = Object().GetInChildren<MeshRenderer>();
}

void GSColliderOptimize::OnFrame() {
    if (optimizeCollider && renderer_)
        optimizeCollider->SetEnabled(renderer_->IsOnScreen());
}

void GSCombineMesh::OnStart() {
    const std::vector<MeshRenderer*> parts = Object().GetAllInChildren<MeshRenderer>();
    if (parts.empty())
        return;
    Geometry whole;
    // World matrices place every part where it stands now, so they must be read before the scale
    // and position are reset below.
    for (const MeshRenderer* part : parts)
        if (part->mesh)
            whole.Append(part->mesh->GetGeometry(), part->Object().WorldMatrix());
    // The object itself must stay active to carry the merged mesh, so only its old renderer is
    // disabled; parts on other objects are switched off whole.
    for (MeshRenderer* part : parts)
        &part->Object() == &Object() ? part->SetEnabled(false) : part->Object().SetActive(false);

    Object().SetLocalScale(Vec3(1));
    Object().SetLocalPosition(Vec3(0));
    auto& renderer = Object().Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(whole));
    renderer.material = parts.front()->material;
}

void GSItemEff::StartEffect(DudavIzave& view, std::string itemId) {
    gSnake = &view;
    itemID = std::move(itemId);
    isFire = true;
}

void GSItemEff::OnFrame() {
    // The flag is consumed first, so a request that finds no snake or head is dropped, not
    // retried. Two requests before the same frame yield only the later one.
    if (!std::exchange(isFire, false) || !gSnake || !gSnake->Head())
        return;
    if (const Template effect = AssetsManager::GetItemEff(UserServer::Table.Item.GetByID(itemID).Effect))
        instEff = &Instantiate(effect, gSnake->Head()->Position(), gSnake->Head()->Rotation(), gSnake->Head());
}

} // namespace Vyperon
