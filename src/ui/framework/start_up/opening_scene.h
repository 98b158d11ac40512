// Plays the opening film, then moves on: to the naming of a new player, or back to the lobby after a replay.
#pragma once

#include "engine/ui/data_context.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

struct OpeningSceneContext : DataContext {
    Property<float> Progress{this, "Progress"};
    Property<std::string> ProgressInfo{this, "ProgressInfo"};
    Property<bool> CanChangeScene{this, "CanChangeScene"};

    void SetProgress(float ratio);
};

class OpeningSceneBehavior final : public Component, public OpeningSceneContext {
public:
    Handle<VideoPlayer> Video;
    // The ratio that the progress display eases toward.
    float target = 0;
    VY_FIELDS(Video, target)

    OpeningSceneBehavior() { AddCommand("ChangeScene", this, &OpeningSceneBehavior::ChangeScene); }

    // Only the first call counts: the film may end in the frame in which it is skipped.
    void ChangeScene();

    void OnStart() override;
    void OnFrame() override;

private:
    float Dtimer = 0;
    bool isLeaving_ = false;
};

// Lets the scene's artwork end the scene.
class OpenningSceneAnimationTrigger final : public Component, public DataContext {
public:
    OpenningSceneAnimationTrigger() { AddCommand("ChangeScene", this, &OpenningSceneAnimationTrigger::ChangeScene); }

    void ChangeScene() { Handle<OpeningSceneBehavior>(Object().GetInParents<OpeningSceneBehavior>())->ChangeScene(); }
};

class MoviePlayEnd final : public Component, public DataContext {
public:
    bool IsPlayEnd = false;

    MoviePlayEnd() { AddCommand("SetIsPlayEnd", this, &MoviePlayEnd::SetIsPlayEnd); }

    void SetIsPlayEnd() { IsPlayEnd = true; }
};

} // namespace Vyperon
