/*
 * Gives engine tests throwaway folders, assets mounted for as long as an object lives, a wait that
 * steps frames, and a check for errors left in the log. TemporaryAssets writes its files before
 * mounting the folder, and unmounts in its destructor body, before the folder member is removed.
 * EngineTest keeps a count of errors already handed out, and its destructor fails the test on the
 * rest.
 */
#include "tests/support/engine_test.h"

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/math/random.h"
#include "engine/net/http.h"

#include <thread>

namespace Vyperon {

TemporaryDirectory::TemporaryDirectory()
    : path_(std::filesystem::temp_directory_path() / ("vyperon-test-" + Random::SecureHex(12))) {
    std::filesystem::create_directory(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TemporaryAssets::TemporaryAssets(std::initializer_list<std::pair<std::string, std::string>> files) {
    for (const auto& [path, text] : files)
        WriteFileAtomically(folder_.Path() / path, text);
    Assets::Mount(source_ = FolderAssets(folder_.Path()));
}

TemporaryAssets::~TemporaryAssets() {
    Assets::Unmount(source_);
}

bool StepUntil(const std::function<bool()>& condition, double maxGameSeconds, double realSecondsPerFrame) {
    constexpr double kFrameSeconds = 0.02;
    for (const double end = Time::RealNow() + maxGameSeconds; !condition();) {
        if (Time::RealNow() >= end)
            return false;
        const bool isWaiting = Http::IsBusy();
        std::this_thread::sleep_for(std::chrono::duration<double>(isWaiting ? 0.001 : realSecondsPerFrame));
        Engine::Current().Step(isWaiting ? 0 : kFrameSeconds);
    }
    return true;
}

EngineTest::~EngineTest() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> errors = log.Lines(Log::Level::Error);
    // With three errors logged and one taken earlier, exchange stores 3 and returns 1, so the last
    // two remain.
    errors.erase(errors.begin(), errors.begin() + std::exchange(takenErrors_, errors.size()));
    return errors;
}

} // namespace Vyperon
