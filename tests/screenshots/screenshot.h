// Pictures of the real windows. To add one, open the window in a test of this fixture and call Take.
// scripts/screenshots runs them all in each language; as plain tests they prove that every window draws without a
// fault.
#pragma once

#include "engine/core/files.h"
#include "engine/math/random.h"
#include "engine/ui/ui_host.h"
#include "foundation/text/term_store.h"
#include "tests/support/game_test.h"

namespace Vyperon {

// A base of its own, so that the window opens before the engine and closes after it.
struct RealWindow {
    // Once the engine runs: the pictures are alike from one run to the next, in the language that SCREENSHOT_LANGUAGE
    // names.
    static void Prepare() {
        Random::Seed(1);
        if (const char* language = std::getenv("SCREENSHOT_LANGUAGE"))
            TermStore::SetCurrentLanguage(language);
    }

    static glm::ivec2 WantedSize() {
        glm::ivec2 size(1280, 720);
        if (const char* wanted = std::getenv("SCREENSHOT_SIZE"))
            std::sscanf(wanted, "%dx%d", &size.x, &size.y);
        return size;
    }

    // Lets what is opening settle, and writes build/screenshots/LANGUAGE/name.png.
    static void Take(const std::string& name, double settleSeconds = 0.3) {
        const std::filesystem::path folder = InstallDirectory() / "screenshots" / TermStore::CurrentLanguage();
        std::filesystem::create_directories(folder);
        Engine::Current().Run(settleSeconds);
        UiHost::Draw();
        UiHost::SaveScreenshot(folder / (name + ".png"));
    }

    UiHost host{{.size = WantedSize(), .takesFocus = false}};
};

class Screenshot : RealWindow, public GameTest {
protected:
    explicit Screenshot(LocalServers::Options options = {}) : GameTest(std::move(options)) {
        Prepare();
        StartGame();
    }
    ~Screenshot() override { EXPECT_THAT(log.Lines(Log::Level::Warning), testing::IsEmpty()); }

    using RealWindow::Take;
};

} // namespace Vyperon
