/*
 * Plays background music on one source whose volume is tweened, and short sounds on pooled child
 * objects. Both kinds of effect go through PlayPooled, which reuses an inactive child before it
 * creates one, so a player has to be switched off to become free again. SoundPoolBehavior arranges
 * that with a delayed CloseMe, while AudioTheme leaves it to its prefab. Scene music is chosen
 * when a scene is loaded.
 */
#include "foundation/sound/audio_theme.h"

#include "engine/device/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "foundation/bundles/asset_bundle_theme.h"

#include <fmt/core.h>

namespace Vyperon {
namespace {

// Plays on the pool's first inactive child, or on a new one. Gives that child.
SceneObject& PlayPooled(SceneObject& pool, const Template& prefab, std::string_view clipName) {
    SceneObject* player = nullptr;
    // Nothing limits the pool: it grows whenever all its children are active, and no child is
    // removed here.
    for (int i = 0; i < pool.ChildCount() && !player; ++i)
        if (!pool.Child(i).IsActiveSelf())
            player = &pool.Child(i);
    if (!player)
        player = &Instantiate(prefab, &pool);

    AudioSource& source = player->GetOrAdd<AudioSource>();
    source.clip = AssetBundleTheme::GetAudioClip(clipName);
    // Being active also keeps this child out of the search, so the next sound cannot cut it off.
    player->SetActive(true);
    source.Play();
    return *player;
}

} // namespace

void AudioTheme::PlayBGM(std::string_view soundName) {
    // Must come before FadeMusicTo, which reads the current volume as its starting point;
    // otherwise the new clip would begin at the old level.
    AudioSource_BGM->volume = 0;
    FadeMusicTo(1);
    AudioSource_BGM->clip = soundName.empty() ? nullptr : AssetBundleTheme::GetAudioClip(soundName);
    AudioSource_BGM->Play();
}

void AudioTheme::FadeMusicTo(float volume) {
    constexpr float kFadeSeconds = 0.5f;
    // Ends the running fade first, or two tweens would set the volume at once. The new one starts
    // at the level reached, so a fade-out begun at 0.4 runs from 0.4 to 0 without a jump.
    Tweens::Kill(fade_);
    fade_ = Tweens::To(AudioSource_BGM, AudioSource_BGM->volume, volume, kFadeSeconds);
}

void AudioTheme::PlaySE(std::string_view soundName) {
    PlayPooled(*Pool_SE, Prefab_AudioSource_SE, soundName);
}

void AudioTheme_Init::OnStart() {
    AudioTheme::SetMusicVolume(Preferences::GetFloat("AudioTheme_MusicVolume"));
    AudioTheme::SetSoundEffectVolume(Preferences::GetFloat("AudioTheme_SoundEffectVolume"));
}

void AudioTheme_SceneInit::OnCreated() {
    Scenes::Loaded().Add(this, [this](const std::string&, LoadMode) { UpdateBGM(); });
}

void AudioTheme_SceneInit::UpdateBGM() const {
    // A scene that is not listed leaves the music as it is. SceneBGM needs an entry for each
    // listed scene, as at() throws when it is shorter.
    for (std::size_t i = 0; i < SceneNames.size(); ++i)
        if (EnumName(SceneNames[i]) == Scenes::CurrentName())
            AudioTheme::Inst->PlayBGM(SceneBGM.at(i));
}

void SoundPoolBehavior::Use(std::string_view name) {
    // The clip is already playing here; this last call only arranges the switch-off.
    PlayPooled(*Pool_SFX_Player, Prefab_SFX_Player, name).GetOrAdd<SoundPool_SFX_Behavior>().Use();
}

std::shared_ptr<AudioClip> SoundPoolBehavior::find(std::string_view name) const {
    const auto clip = std::ranges::find(SFX, name, &AudioClip::Name);
    if (clip == SFX.end())
        throw std::invalid_argument(fmt::format("沒有此音效  名稱[{0}]", name));
    return *clip;
}

void SoundPool_SFX_Behavior::Use() {
    constexpr float kLingerSeconds = 3;
    // A clip of 2 seconds frees its player after 5. Without a clip there is no length to wait for,
    // so the player is freed at once.
    if (const auto& clip = Object().GetOrAdd<AudioSource>().clip)
        CallLater("CloseMe", clip->LengthSeconds() + kLingerSeconds, &SoundPool_SFX_Behavior::CloseMe);
    else
        CloseMe();
}

} // namespace Vyperon
