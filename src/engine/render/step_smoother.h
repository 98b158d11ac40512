// Shows something that moves only in physics steps at the place it has reached between two of them, so that it glides
// at any frame rate. It works from what it is shown once a frame and costs the steps nothing.
#pragma once

#include "engine/math/math.h"

namespace Vyperon {

class StepSmoother {
public:
    Vec3 Shown(const Vec3& position);

private:
    Vec3 previous_, current_;
    long frame_ = -2;
    long step_ = 0;
};

} // namespace Vyperon
