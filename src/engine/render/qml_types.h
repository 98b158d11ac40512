// Gives layouts `CameraView { camera: "ObjectName" }` (import Vyperon), which shows that camera's picture, or the main
// camera's when no name is given. It draws nothing without such a camera or without OpenGL.
#pragma once

namespace Vyperon {

void RegisterRenderQmlTypes();

} // namespace Vyperon
