/*
 * Plays clips through OpenAL. The service holds one Output, which owns the device and the decoded
 * buffers, and each Voice is one sound on it that shares its ownership. Sources and one-shots ask
 * the service for a Voice and get null when there is no device, while their timing and answers
 * stay the same. A voice that nobody watches any longer is kept in the service's list until it
 * falls silent.
 */
#include "engine/audio/audio.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <limits>

namespace Vyperon {
namespace {

// The system's sound libraries print a dozen lines when they find no device. We say it in one.
ALCdevice* OpenDeviceQuietly() {
    // The redirection is done on the descriptor itself, which also catches what C libraries print.
    // The saved copy has to be put back before it is closed.
    const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

// The open device, with the decoded form of each clip that has been played.
class Output {
public:
    // Null unless device, context and activation all succeed; whatever did open is closed again by
    // the members.
    static std::shared_ptr<Output> Open() {
        auto output = std::make_shared<Output>();
        output->device_.reset(OpenDeviceQuietly());
        if (output->device_)
            output->context_.reset(alcCreateContext(output->device_.get(), nullptr));
        return output->context_ && alcMakeContextCurrent(output->context_.get()) ? output : nullptr;
    }

    ~Output() {
        // Buffers belong to the context, so they go while it is still current. It must then be
        // released, as a current context cannot be destroyed.
        for (const auto& [clip, buffer] : buffers_)
            alDeleteBuffers(1, &buffer);
        if (context_)
            alcMakeContextCurrent(nullptr);
    }

    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        ALuint& buffer = buffers_[clip];
        // A new map entry starts at 0, which OpenAL never gives to a real buffer, so it marks a
        // clip that is not decoded yet. Later plays reuse the buffer, and the key keeps the clip
        // alive as long as the output.
        if (buffer == 0) {
            const std::vector<std::int16_t> samples = clip->Decode();
            alGenBuffers(1, &buffer);
            // The size is in bytes: one second of stereo at 44,100 Hz is 88,200 samples or 176,400
            // bytes.
            alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip->RateHz());
        }
        return buffer;
    }

private:
    // Declared before the context, so that it is closed after it.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_{nullptr, alcDestroyContext};
    std::map<std::shared_ptr<AudioClip>, ALuint> buffers_;
};

} // namespace

// One clip sounding on the device, until it ends or this is destroyed.
class Voice {
public:
    Voice(std::shared_ptr<Output> output, const std::shared_ptr<AudioClip>& clip, float gain, float pitch, bool loop)
        : output_(std::move(output)) {
        const ALuint buffer = output_->BufferOf(clip);
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source_, AL_LOOPING, loop);
        alSourcef(source_, AL_PITCH, pitch);
        // Set before the start, so that the clip does not begin at full level.
        SetGain(gain);
        alSourcePlay(source_);
    }
    Voice(const Voice&) = delete;
    // Deleting a source also stops it. output_ is released after this body, so the context still
    // exists here.
    ~Voice() { alDeleteSources(1, &source_); }

    void SetGain(float gain) const { alSourcef(source_, AL_GAIN, gain); }

    bool IsSounding() const {
        // Stays so if the query fails, and the voice then counts as ended.
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    std::shared_ptr<Output> output_;
    ALuint source_ = 0;
};

namespace {

struct AudioService final : EngineService {
    std::shared_ptr<Voice> Start(const std::shared_ptr<AudioClip>& clip, float gain, float pitch, bool loop) const {
        return output ? std::make_shared<Voice>(output, clip, gain, pitch, loop) : nullptr;
    }

    void OnFrameEnd() override {
        // Without a device PlayOneShot adds null voices, which go here as well.
        std::erase_if(unattended, [](const auto& voice) { return !voice || !voice->IsSounding(); });
    }

    std::shared_ptr<Output> output;
    // SetFloat changes only names that it finds, so a new channel needs its entry here.
    std::map<std::string, float, std::less<>> decibels{
        {AudioMixer::kMaster, 0}, {AudioMixer::kMusic, 0}, {AudioMixer::kSoundEffect, 0}};
    // Voices without a source, which play to their end.
    std::vector<std::shared_ptr<Voice>> unattended;
    std::shared_ptr<AudioClip> lastOneShot;
    double lastOneShotSeconds = 0;
};

AudioService& Service() {
    return Engine::Service<AudioService>();
}

float GainOf(std::string_view parameter) {
    const float decibels = AudioMixer::GetFloat(parameter).value_or(0);
    // 0 dB gives 1 and -20 dB gives 0.1; -80 dB and below give true silence instead of a faint
    // rest. An unknown parameter counts as 0 dB and changes nothing.
    return decibels > AudioMixer::kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

} // namespace

bool Audio::OpenDevice() {
    std::shared_ptr<Output>& output = Service().output;
    // A second call keeps the open device; after a failure it tries again.
    if (!output)
        output = Output::Open();
    if (!output)
        Log::Info("No sound device was found; the game is silent.");
    return output != nullptr;
}

bool Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume, float pitch) {
    constexpr double kRepeatGapSeconds = 0.1;
    constexpr float kInaudibleVolume = 0.01f;
    AudioService& service = Service();
    // Compares with the latest one-shot alone, so two clips in turn both sound. A refused repeat
    // does not move the time on: after a start at 0 s, one at 0.06 s is refused and one at 0.12 s
    // sounds.
    const bool isRepeat =
        clip == service.lastOneShot && Time::RealNow() < service.lastOneShotSeconds + kRepeatGapSeconds;
    if (!clip || isRepeat || volume <= kInaudibleVolume)
        return false;
    service.lastOneShot = clip;
    service.lastOneShotSeconds = Time::RealNow();
    // The gain is fixed here; later changes of the master level do not reach this voice.
    service.unattended.push_back(service.Start(clip, volume * GainOf(AudioMixer::kMaster), pitch, false));
    return true;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    if (const auto level = Service().decibels.find(parameter); level != Service().decibels.end())
        level->second = decibels;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) {
    const auto level = Service().decibels.find(parameter);
    return level == Service().decibels.end() ? std::nullopt : std::optional(level->second);
}

void AudioSource::Play() {
    Stop();
    // The pitch divides the length below, so it must be above zero.
    if (!clip || !IsActiveAndEnabled() || pitch <= 0)
        return;
    // A clip of 3 s at pitch 1.5 ends after 2 s. Pitch and loop are read here once, so changing
    // them takes effect at the next Play.
    endSeconds_ = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->LengthSeconds() / pitch;
    voice_ = Service().Start(clip, Gain(), pitch, loop);
}

void AudioSource::Stop() {
    voice_.reset();
    // Zero means that nothing plays, which IsPlaying tests first.
    endSeconds_ = 0;
}

bool AudioSource::IsPlaying() const {
    return endSeconds_ > 0 && Time::RealNow() < endSeconds_;
}

float AudioSource::Gain() const {
    // Clamped after multiplying, so a volume above 1 can make up for a low level: 2 at a master of
    // -20 dB gives 0.2.
    return Math::Clamp01(volume * GainOf(AudioMixer::kMaster) * GainOf(channel));
}

void AudioSource::OnEnabled() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnLateFrame() {
    if (IsPlaying()) {
        if (voice_)
            voice_->SetGain(Gain());
        return;
    }
    // After a long frame the device is behind the clock; let it finish the clip.
    if (voice_)
        Service().unattended.push_back(std::move(voice_));
    // Comes after the voice was handed over, so the Stop in OnDisabled finds none to cut off. A
    // source that has not played yet is switched off here too.
    if (deactivateWhenDone)
        Object().SetActive(false);
}

} // namespace Vyperon
