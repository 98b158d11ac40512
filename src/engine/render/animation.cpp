/*
 * Plays clips as offsets from a rest pose, so that a fade can start from whatever pose was last
 * shown. Begin picks the clip, adds the channels it needs and notes where the fade starts. OnFrame
 * then moves both clocks, has Pose write to the objects, and only after that starts a queued clip
 * or ends the current one. The keys of a track must be sorted by time.
 */
#include "engine/render/animation.h"

#include "engine/scene/time.h"

namespace Vyperon {
namespace {

using Property = AnimationClip::Property;

// Scale offsets are factors and the others are sums, so neutral is 1 for scale and 0 for position
// and rotation.
Vec3 NoOffset(Property property) {
    return Vec3(property == Property::scale ? 1.0f : 0.0f);
}

Vec3 ValueOf(const Vec4& key) {
    return {key[1], key[2], key[3]};
}

Vec3 RestOf(const SceneObject& object, Property property) {
    return property == Property::position   ? object.LocalPosition()
           : property == Property::rotation ? object.LocalEulerAngles()
                                            : object.LocalScale();
}

} // namespace

Vec3 AnimationClip::Track::Sample(float seconds) const {
    if (keys.empty())
        return NoOffset(property);
    // Finds the first key later than the time, so the two keys used lie at different times and the
    // share never divides by zero. With linear off and keys at 0 and 2, 0.5 s gives a share of
    // 0.25, eased to about 0.156.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, [](const Vec4& key) { return key[0]; });
    if (next == keys.begin() || next == keys.end())
        return ValueOf(next == keys.end() ? keys.back() : keys.front());
    const Vec4& before = next[-1];
    const float share = Math::InverseLerp(before[0], (*next)[0], seconds);
    return glm::mix(ValueOf(before), ValueOf(*next), linear ? share : glm::smoothstep(0.0f, 1.0f, share));
}

float AnimationClip::Length() const {
    float length = 0;
    for (const Track& track : tracks)
        if (!track.keys.empty())
            length = std::max(length, track.keys.back()[0]);
    return length;
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

void Animation::CrossFade(std::string_view name, float seconds) {
    if (const AnimationClip* clip = FindClip(name)) {
        queue_.clear();
        Begin(*clip, seconds);
    }
}

void Animation::CrossFadeQueued(std::string_view name, float seconds) {
    const AnimationClip* clip = FindClip(name);
    if (clip && clip_)
        queue_.emplace_back(clip, seconds);
    else if (clip)
        Begin(*clip, seconds);
}

void Animation::Stop() {
    clip_ = nullptr;
    queue_.clear();
}

void Animation::OnEnabled() {
    Play(playOnStart);
}

void Animation::Begin(const AnimationClip& clip, float fadeSeconds) {
    clip_ = &clip;
    clock_ = fadeClock_ = 0;
    fadeSeconds_ = fadeSeconds;
    for (const AnimationClip::Track& track : clip.tracks) {
        // A known channel keeps the rest pose read when it was made. Reading it again in mid-clip
        // would take the animated pose for the rest.
        const bool isKnown = std::ranges::any_of(channels_, [&](const Channel& channel) {
            return channel.property == track.property && channel.path == track.path;
        });
        if (SceneObject* target = isKnown ? nullptr : Object().Find(track.path))
            channels_.push_back(
                {track.path, track.property, target, RestOf(*target, track.property), NoOffset(track.property)});
    }
    for (Channel& channel : channels_)
        channel.fadeFrom = channel.offset;
}

void Animation::OnFrame() {
    if (!clip_)
        return;
    clock_ += Time::Delta();
    fadeClock_ += Time::Delta();
    const float length = clip_->Length();
    const bool hasEnded = clock_ >= length;
    // hasEnded is taken before the wrap, so a looping clip still lets the queue go on at the end
    // of a round. Length 0 must skip fmod, which would give NaN.
    if (hasEnded && clip_->loop && length > 0)
        clock_ = std::fmod(clock_, length);
    Pose();
    if (hasEnded && !queue_.empty()) {
        Begin(*queue_.front().first, queue_.front().second);
        queue_.pop_front();
    } else if (hasEnded && !clip_->loop && fadeClock_ >= fadeSeconds_) {
        // A clip shorter than its fade holds its last keys until the fade is done: 0.1 s long with
        // a 0.3 s fade, it runs for 0.3 s.
        clip_ = nullptr;
    }
}

void Animation::Pose() {
    for (Channel& channel : channels_) {
        if (!channel.target)
            continue;
        // Stays neutral if the clip has no track for this channel, which then fades back to rest.
        Vec3 offset = NoOffset(channel.property);
        for (const AnimationClip::Track& track : clip_->tracks)
            if (track.property == channel.property && track.path == channel.path)
                offset = track.Sample(clock_);
        channel.offset = fadeSeconds_ > 0 ? Math::Lerp(channel.fadeFrom, offset, fadeClock_ / fadeSeconds_) : offset;

        if (channel.property == Property::position)
            channel.target->SetLocalPosition(channel.rest + channel.offset);
        else if (channel.property == Property::rotation)
            channel.target->SetLocalEulerAngles(channel.rest + channel.offset);
        else
            channel.target->SetLocalScale(channel.rest * channel.offset);
    }
}

} // namespace Vyperon
