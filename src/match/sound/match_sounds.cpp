/*
 * Ties one-shot clips to the events of the snakes and the world. OnStart does all the wiring, and
 * from then on a raised event plays its clip by id.
 */
#include "match/sound/match_sounds.h"

#include "engine/audio/audio.h"
#include "foundation/assets/assets_manager.h"
#include "match/world/world_manager.h"

namespace Vyperon {
namespace {

// A victim's diamonds take this long to reach the killer.
constexpr float kStakeDelaySeconds = 1.5f;

void Play(const char* soundId) {
    Audio::PlayOneShot(AssetsManager::GetSound(soundId));
}

} // namespace

void SoundEffectManager::OnStart() {
    const std::pair<Event<>*, const char*> sounds[] = {
        {&DudavIzave::Event_playerReboot, "V216"},     {&DudavIzave::Event_playerDie, "V214"},
        {&DudavIzave::Event_remoteDie, "V213"},        {&DudavIzave::Event_playerBattle, "V215"},
        {&DudavIzave::Event_playerJump, "V203"},       {&DudavIzave::Event_playerSpeedUp, "V201"},
        {&DudavIzave::Event_playerInvincible, "V205"}, {&DudavIzave::Event_playerGod, "V205"},
        {&DudavIzave::Event_playerGetEnergy, "V210"},  {&DudavIzave::Event_playerGetDiamond, "V212"},
    };
    // The id is copied into the handler because the table is gone once OnStart returns. It points
    // to a string literal, so the copy stays valid.
    for (const auto& [event, soundId] : sounds)
        event->Add(this, [id = soundId] { Play(id); });
    DudavIzaveWorldManager::PlayerObstacle.Add(this, [](std::uint8_t kind) { Play(kind == 0 ? "V217" : "V218"); });
    // The delay equals the flight time `dur` in floor_items.cpp; change the two together.
    DudavIzave::Event_playerGetStake.Add(this,
                                         [this] { CallLater("GetStake", kStakeDelaySeconds, [] { Play("V209"); }); });
}

} // namespace Vyperon
