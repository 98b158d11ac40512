// The sounds of a match.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

// Plays a short clip of the scene's registry for each thing that befalls a snake.
class SoundEffectManager final : public Component {
public:
    void OnStart() override;
};

} // namespace Vyperon
