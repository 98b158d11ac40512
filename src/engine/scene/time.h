// The engine's clock. All values are seconds.
#pragma once

namespace Vyperon::Time {

inline constexpr float kPhysicsStepSeconds = 0.02f;

// Game time follows the time scale. Inside a physics step it is that step's time, and Delta is the step's length.
double Now();
float Delta();

// Real time ignores the time scale. Like game time, it stands still within a frame.
double RealNow();
float RealDelta();

// 0 stops game time and physics steps, but not frames.
float Scale();
void SetScale(float scale);

// How far game time has run past the last physics step, as a share of one step.
float PhysicsStepFraction();
long FrameCount();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Vyperon::Time
