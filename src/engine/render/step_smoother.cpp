/*
 * Blends between the last two step positions by the fraction of the current step, starting afresh
 * after a skipped frame or a jump.
 */
#include "engine/render/step_smoother.h"

#include "engine/scene/time.h"

namespace Vyperon {
namespace {

// Anything faster has been put somewhere else rather than moved.
constexpr float kLongestGlidePerStep = 0.6f;

} // namespace

Vec3 StepSmoother::Shown(const Vec3& position) {
    const float fraction = Time::PhysicsStepFraction();
    const long step = std::lround(Time::Now() / Time::kPhysicsStepSeconds - fraction);
    const auto steps = static_cast<float>(step - step_);
    if (Time::FrameCount() > frame_ + 1 || glm::distance(position, current_) > kLongestGlidePerStep * steps)
        previous_ = position;
    else if (steps > 0)
        previous_ = glm::mix(position, current_, 1 / steps);
    current_ = position;
    frame_ = Time::FrameCount();
    step_ = step;
    return glm::mix(previous_, current_, fraction);
}

} // namespace Vyperon
