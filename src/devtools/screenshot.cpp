/*
 * A command starts a routine that takes its path by value, since it runs on after the call has
 * returned, and saves and logs only once the current frame has ended and the next begun.
 */
#include "devtools/screenshot.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_host.h"

namespace Vyperon {

ScreenTexture2DReadPixels::ScreenTexture2DReadPixels() {
    AddCommand("StartScreenShoot", this, &ScreenTexture2DReadPixels::StartScreenShoot);
}

void ScreenTexture2DReadPixels::StartScreenShoot() {
    StartRoutine(ScreenShoot(Engine::Current().DataDirectory().string() + "/ReadPixels.png"));
}

Routine ScreenTexture2DReadPixels::ScreenShoot(std::filesystem::path filePath) {
    co_await EndOfFrame();
    co_await NextFrame();
    UiHost::SaveScreenshot(filePath.string());
    Log::Info("The screen is in {}", filePath.string());
}

} // namespace Vyperon
