// Plays named clips that move an object and its children about their rest pose. See docs/picture.md for the data.
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"

#include <deque>

namespace Vyperon {

struct AnimationClip {
    VY_NESTED_ENUM(Property, int, position, rotation, scale);

    struct Track {
        std::string path = ".";
        Property property = Property::position;
        std::vector<Vec4> keys; // seconds, x, y, z
        // Steady between keys instead of eased, as a full turn needs.
        bool linear = false;
        VY_FIELDS(path, property, keys, linear)

        Vec3 Sample(float seconds) const;
    };

    std::string name;
    bool loop = false;
    std::vector<Track> tracks;
    VY_FIELDS(name, loop, tracks)

    float Length() const;
};

// What an animation plays: its clips and the one that it starts with. Another object's animation can take it over.
struct AnimationController {
    std::vector<AnimationClip> clips;
    std::string playOnStart;
    VY_FIELDS(clips, playOnStart)
};

class Animation : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;

    std::vector<AnimationClip> clips;
    // Played whenever the component is enabled.
    std::string playOnStart;
    VY_FIELDS(clips, playOnStart)

    AnimationController Controller() const { return {clips, playOnStart}; }
    // Takes effect when the component is next enabled.
    void SetController(const AnimationController& controller) {
        clips = controller.clips;
        playOnStart = controller.playOnStart;
    }

    // Each of these ignores a name that no clip has. Play and CrossFade empty the queue.
    void Play(std::string_view name) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds = kFadeSeconds);
    // Fades to the clip when the one before it has ended; a looping clip ends with its current round.
    void CrossFadeQueued(std::string_view name, float seconds = kFadeSeconds);
    // Keeps the pose.
    void Stop();

    bool IsPlaying() const { return clip_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return clip_ && clip_->name == name; }
    const AnimationClip* FindClip(std::string_view name) const;

    void OnEnabled() override;
    void OnFrame() override;

private:
    // One property of one object, with its offset from the rest pose now and at the start of the fade.
    struct Channel {
        std::string path;
        AnimationClip::Property property;
        Handle<SceneObject> target;
        Vec3 rest, offset, fadeFrom;
    };

    void Begin(const AnimationClip& clip, float fadeSeconds);
    void Pose();

    std::vector<Channel> channels_;
    const AnimationClip* clip_ = nullptr;
    std::deque<std::pair<const AnimationClip*, float>> queue_;
    float clock_ = 0;
    float fadeSeconds_ = 0;
    float fadeClock_ = 0;
};

} // namespace Vyperon
