/*
 * Supplies the match's static helpers: they pass on the start and the time-up, look up snakes, and
 * turn server data into places, names and textures. Callers need no instance.
 */
#include "match/world/world_manager.h"

#include "combat/channel/on_message.h"
#include "engine/device/device.h"
#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "match/snake/segment_components.h"
#include "match/world/match_notices.h"
#include "match/world/snake_manager.h"

namespace Vyperon {
namespace {

constexpr float kFarthestCoordinate = 1e5f;
constexpr float kEnemyReach = 3;
constexpr int kClipGridSize = 8;

} // namespace

void DudavIzaveWorldManager::Snake_GameStart() {
    if (RUDP_GamePlay_OnMessage::Instance)
        RUDP_GamePlay_OnMessage::Instance->On_GameStart_LoadAll();
    // Set last, so code run by the loading call above still sees the match as not started.
    isStartGame = true;
}

void DudavIzaveWorldManager::Score_TimeUp() {
    Event_timesUp.Raise();
    MatchNotices::TimeUp.Raise();
}

DudavIzave* DudavIzaveWorldManager::GetDudavIzaveFromID(std::uint8_t id) {
    return DudavIzaveSnakeManager::GetDudavIzaveByID(id);
}

DudavIzave* DudavIzaveWorldManager::GetEnemy(std::uint8_t id, const Vec3& diePos) {
    // Returns the first hit in the scene's order, which need not be the nearest. A distance of
    // exactly 3 is too far.
    for (const GSidentification* segment : Scenes::FindAllOfType<GSidentification>())
        if (segment->gSnake && segment->id() != id &&
            glm::distance(segment->Object().LocalPosition(), diePos) < kEnemyReach)
            return segment->gSnake;
    return nullptr;
}

std::string DudavIzaveWorldManager::GetModelNameFromHeroID(int id) {
    // Pads to three digits without cutting: 7 gives "S007", 1234 gives "S1234".
    return fmt::format("S{:03}", id);
}

Vec3 DudavIzaveWorldManager::ExMath2Engine(const ExMath::Coordinate::Vector3& vector) {
    // NaN fails every comparison and so falls to 0; the reverse test, with > and the results
    // swapped, would let it through.
    const auto sane = [](float value) { return std::abs(value) <= kFarthestCoordinate ? value : 0; };
    return {sane(vector.x()), sane(vector.y()), sane(vector.z())};
}

std::shared_ptr<Texture> DudavIzaveWorldManager::GetTexture(const std::string& pictureName) {
    const std::shared_ptr<Texture> face = Texture::Find(pictureName + "_f");
    return face ? face : Texture::White();
}

std::shared_ptr<Texture> DudavIzaveWorldManager::GetClipTexture() {
    std::vector<Color> pixels;
    for (int j = 0; j < kClipGridSize; ++j) {
        for (int i = 0; i < kClipGridSize; ++i) {
            // Cells with even i and j get exactly 0.25. One odd index allows almost 0.75, and two
            // almost 1.25, which is cut to 1.
            const float alpha = Random::Range(0.0f, 1.9999f) * static_cast<float>(i % 2 + j % 2) * 0.25f + 0.25f;
            pixels.push_back(kWhite.WithAlpha(std::min(alpha, 1.0f)));
        }
    }
    auto texture = std::make_shared<Texture>(kClipGridSize, kClipGridSize, pixels);
    texture->pointFilter = true;
    return texture;
}

void DudavIzaveWorldManager::Vibrate() {
    Device::Current().Vibrate();
}

} // namespace Vyperon
