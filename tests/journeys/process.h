// Another program, run by a test. It never outlives the test's process.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vyperon {

class Process {
public:
    // Both of its outputs go to the file. `environment` holds "NAME=value" additions.
    Process(const std::vector<std::string>& command, std::filesystem::path logFile,
            const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    ~Process() { Stop(); }

    bool IsRunning();
    // These give its exit code; 128 and more stands for a signal.
    int Wait();
    // Asks it to end, and kills it when it will not.
    int Stop();
    std::string Output() const;
    int Id() const { return id_; }

private:
    void Reap(int options);

    std::filesystem::path logFile_;
    int id_;
    std::optional<int> exitCode_;
};

} // namespace Vyperon
