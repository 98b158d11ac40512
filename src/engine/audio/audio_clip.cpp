/*
 * Finds sounds by name and decodes them with libsndfile. Find loads a clip once and shares it
 * through ClipCache. The constructor opens the bytes just to check them and note their format, and
 * Decode opens the same bytes again for the samples, so the clip itself holds no decoded sound.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

#include <sndfile.h>

namespace Vyperon {
namespace {

// Ten minutes at 48 kHz. A small file can claim any length, and clips may come from a server.
constexpr sf_count_t kMaxFrames = 10 * 60 * 48'000;

// Lets libsndfile read from memory.
class SoundFile {
public:
    // Keeps a view, so the bytes must outlive this object. libsndfile gets its address for the
    // callbacks, so it must not move either.
    SoundFile(std::string_view name, std::string_view bytes) : bytes_(bytes) {
        SF_VIRTUAL_IO io{.get_filelen = Length, .seek = Seek, .read = Read, .tell = Tell};
        file_.reset(sf_open_virtual(&io, SFM_READ, &info_, this));
        // LengthSeconds divides by the rate, so zero is refused. The limits bound what Samples
        // allocates: 28.8 million frames of two 16-bit channels are 115.2 MB.
        if (!file_ || info_.channels > 2 || info_.frames > kMaxFrames || info_.samplerate <= 0)
            throw AssetError(fmt::format("the sound \"{}\" is damaged or too long", name));
    }

    const SF_INFO& Info() const { return info_; }

    std::vector<std::int16_t> Samples() {
        // A frame has one sample for each channel. The vector starts as zeros, so frames that the
        // file claims but does not deliver are silent.
        std::vector<std::int16_t> samples(info_.frames * info_.channels);
        sf_readf_short(file_.get(), samples.data(), info_.frames);
        return samples;
    }

private:
    static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes_); }
    static sf_count_t Tell(void* self) { return Of(self).place_; }

    static sf_count_t Seek(sf_count_t offset, int origin, void* self) {
        const sf_count_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? Tell(self) : Length(self);
        // Clamping the offset before adding it keeps the place within the bytes and the sum from
        // overflowing: at 90 of 100, a step of 20 ends at 100.
        return Of(self).place_ = base + std::clamp(offset, -base, Length(self) - base);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        const auto copied =
            static_cast<sf_count_t>(Of(self).bytes_.copy(static_cast<char*>(target), count, Tell(self)));
        Of(self).place_ += copied;
        return copied;
    }

    std::string_view bytes_;
    sf_count_t place_ = 0;
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_{nullptr, sf_close};
};

struct ClipCache final : EngineService {
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

} // namespace

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view name) {
    auto& clips = Engine::Service<ClipCache>().clips;
    if (const auto known = clips.find(name); known != clips.end())
        return known->second;
    const auto path = Assets::Find("sounds", name);
    if (!path)
        return nullptr;
    // The entry exists before loading, so a damaged file leaves a null that later calls return
    // without reading it again. A name without a file is not remembered and is looked up anew each
    // time.
    auto& clip = clips[std::string(name)];
    Log::Guarded(*path, [&] { clip = std::make_shared<AudioClip>(std::string(name), Assets::Read(*path)); });
    return clip;
}

AudioClip::AudioClip(std::string name, std::string fileBytes)
    : name_(std::move(name)), fileBytes_(std::move(fileBytes)) {
    // A copy, since the SoundFile ends with this statement. It reads the members because the
    // parameters have been moved from.
    const SF_INFO info = SoundFile(name_, fileBytes_).Info();
    frames_ = info.frames;
    channels_ = info.channels;
    rateHz_ = info.samplerate;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    return SoundFile(name_, fileBytes_).Samples();
}

void ReadJson(const JsonReader& reader, std::shared_ptr<AudioClip>& clip) {
    clip = reader.IsNull() ? nullptr : AudioClip::Find(reader.Text());
    if (!clip && !reader.IsNull())
        reader.Fail("no sound \"" + reader.Text() + "\"");
}

} // namespace Vyperon
