// Plays clips. Whether a source is playing follows the engine's real-time clock, so the game behaves the same with and
// without a sound device.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace Vyperon {

class Voice;

namespace Audio {

// Called by the host; until then, and when this answers false, the game is silent.
bool OpenDevice();

// Plays a clip outside any channel. The same clip twice in a row within a tenth of a second sounds once.
// Answers whether it plays.
bool PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1, float pitch = 1);

} // namespace Audio

// Levels in decibels, 0 being full: the master level and one for each channel.
namespace AudioMixer {

inline constexpr const char* kMaster = "MasterVolume";
inline constexpr const char* kMusic = "MusicVolume";
inline constexpr const char* kSoundEffect = "SoundEffectVolume";
inline constexpr float kSilentDecibels = -80;

// A name that the mixer lacks is ignored, and reads as nothing.
void SetFloat(std::string_view parameter, float decibels);
std::optional<float> GetFloat(std::string_view parameter);

} // namespace AudioMixer

// Plays one clip at a time, and stops when it is disabled.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // The mixer parameter that applies besides the master level.
    std::string channel = AudioMixer::kSoundEffect;
    bool playOnEnable = false;
    // Switches the object off whenever nothing plays, which frees it for a pool.
    bool deactivateWhenDone = false;
    VY_FIELDS(clip, volume, pitch, loop, channel, playOnEnable, deactivateWhenDone)

    // From the start. Without a clip, or while disabled, it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // The volume after the mixer, from 0 to 1.
    float Gain() const;

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override { Stop(); }

private:
    std::shared_ptr<Voice> voice_;
    // In real time.
    double endSeconds_ = 0;
};

} // namespace Vyperon
