// A sound of the content, kept compressed until it is played.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vyperon {

class JsonReader;

class AudioClip {
public:
    // The shared clip of that name, or null. A damaged file is logged and gives null too.
    static std::shared_ptr<AudioClip> Find(std::string_view name);

    // Throws AssetError unless the bytes are a mono or stereo sound file of sensible length.
    AudioClip(std::string name, std::string fileBytes);

    const std::string& Name() const { return name_; }
    float LengthSeconds() const { return static_cast<float>(frames_) / static_cast<float>(rateHz_); }
    int Channels() const { return channels_; }
    int RateHz() const { return rateHz_; }
    // Interleaved.
    std::vector<std::int16_t> Decode() const;

private:
    std::string name_, fileBytes_;
    std::int64_t frames_ = 0;
    int channels_ = 0, rateHz_ = 0;
};

// JSON: the name.
void ReadJson(const JsonReader& reader, std::shared_ptr<AudioClip>& clip);

} // namespace Vyperon
