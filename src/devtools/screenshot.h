// Writes what the screen shows to "ReadPixels.png" in the data directory, replacing the last one.
#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/data_context.h"

#include <filesystem>

namespace Vyperon {

class ScreenTexture2DReadPixels final : public Component, public DataContext {
public:
    ScreenTexture2DReadPixels();

    void StartScreenShoot();
    // Waits for the frame to be drawn, then writes it.
    Routine ScreenShoot(std::filesystem::path filePath);
};

} // namespace Vyperon
