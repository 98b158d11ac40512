// The standard shapes of a tween's progress.
#pragma once

#include "engine/core/enum.h"

namespace Vyperon {

VY_ENUM(EaseType, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
        InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

// Takes 0 to 0 and 1 to 1. Back and elastic overshoot on the way.
float ApplyEase(EaseType ease, float progress);

} // namespace Vyperon
