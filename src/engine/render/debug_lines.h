// Lines for developers' views of what the program computes, such as rays.
#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace Vyperon::DebugLines {

// Shows a line from start to end in the pictures of this frame only.
void Draw(const Vec3& start, const Vec3& end, const Color& color);
// The lines of this frame.
int Count();

} // namespace Vyperon::DebugLines
