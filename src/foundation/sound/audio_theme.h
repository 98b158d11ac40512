// The game's music and sound effects, by clip name. The template "AudioTheme" holds a ready set.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/template.h"
#include "foundation/bundles/bundle_name.h"
#include "foundation/singleton.h"

namespace Vyperon {

class Tween;

class AudioTheme final : public SceneSingleton<AudioTheme> {
public:
    Handle<AudioSource> AudioSource_BGM;
    // Its copies switch themselves off when their sound is over.
    Template Prefab_AudioSource_SE;
    Handle<SceneObject> Pool_SE;
    VY_FIELDS(AudioSource_BGM, Prefab_AudioSource_SE, Pool_SE)

    // Fades the clip in from its start. An empty name stops the music.
    void PlayBGM(std::string_view soundName);
    // The clip goes on playing, unheard.
    void FadeOutBGM() { FadeMusicTo(0); }
    void PlaySE(std::string_view soundName);

    // In decibels, 0 being full.
    static void SetMasterVolume(float decibels) { AudioMixer::SetFloat(AudioMixer::kMaster, decibels); }
    static void SetMusicVolume(float decibels) { AudioMixer::SetFloat(AudioMixer::kMusic, decibels); }
    static void SetSoundEffectVolume(float decibels) { AudioMixer::SetFloat(AudioMixer::kSoundEffect, decibels); }
    static float GetMasterVolume() { return AudioMixer::GetFloat(AudioMixer::kMaster).value_or(0); }
    static float GetMusicVolume() { return AudioMixer::GetFloat(AudioMixer::kMusic).value_or(0); }
    static float GetSoundEffectVolume() { return AudioMixer::GetFloat(AudioMixer::kSoundEffect).value_or(0); }

private:
    void FadeMusicTo(float volume);

    Handle<Tween> fade_;
};

// Applies the stored volumes.
class AudioTheme_Init final : public Component {
public:
    void OnStart() override;
};

// Starts a scene's music whenever a scene is loaded.
class AudioTheme_SceneInit final : public Component {
public:
    // Pairs by position.
    std::vector<EBunldeName> SceneNames;
    std::vector<std::string> SceneBGM;
    VY_FIELDS(SceneNames, SceneBGM)

    void UpdateBGM() const;

    void OnCreated() override;
};

// A pool of effect players, which are freed a while after their clip has ended.
class SoundPoolBehavior final : public SceneSingleton<SoundPoolBehavior> {
public:
    Handle<SceneObject> Pool_SFX_Player;
    Template Prefab_SFX_Player;
    std::vector<std::shared_ptr<AudioClip>> SFX;
    VY_FIELDS(Pool_SFX_Player, Prefab_SFX_Player, SFX)

    void Use(std::string_view name);
    // Among SFX. Throws when there is none.
    std::shared_ptr<AudioClip> find(std::string_view name) const;
};

class SoundPool_SFX_Behavior final : public Component {
public:
    void Use();
    void CloseMe() { Object().SetActive(false); }
};

} // namespace Vyperon
