// The base of tests that need a running engine.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vyperon {

// An empty folder that is removed afterwards.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Files that stand among the assets while this lives, such as {"scenes/Test.json", "..."}.
class TemporaryAssets {
public:
    TemporaryAssets(std::initializer_list<std::pair<std::string, std::string>> files);
    ~TemporaryAssets();

private:
    TemporaryDirectory folder_;
    std::shared_ptr<class AssetSource> source_;
};

// Steps frames until the condition holds, and says whether it did within the game time given. While an HTTP exchange
// is under way the clock waits for it, and `realSecondsPerFrame` leaves time for other threads and sockets.
bool StepUntil(const std::function<bool()>& condition, double maxGameSeconds = 30, double realSecondsPerFrame = 0);

// A fresh engine with a data directory of its own. A logged error fails the test unless it was taken.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override;

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    Log::Capture log;
    TemporaryDirectory dataDirectory;
    Engine engine{{.dataDirectory = dataDirectory.Path()}};
    // Owns the test's subscriptions.
    Tracked listener;

private:
    std::size_t takenErrors_ = 0;
};

} // namespace Vyperon
