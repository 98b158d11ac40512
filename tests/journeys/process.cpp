/*
 * Starts a command through env in a child process, with both outputs in the log file, and collects
 * its exit code once. Polling, waiting and stopping all go through Reap, so a stored exit code
 * ends further waiting and signalling.
 */
#include "tests/journeys/process.h"

#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Vyperon {

using namespace std::chrono_literals;

namespace {
constexpr auto kPatience = 60s;
}

Process::Process(const std::vector<std::string>& command, std::filesystem::path logFile,
                 const std::vector<std::string>& environment)
    : logFile_(std::move(logFile)) {
    // env sets the additions and then becomes the command, so id_ stays the command's own. The
    // pointers in arguments lead into these strings, so words must not change once they are taken.
    std::vector<std::string> words{"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int log = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    id_ = log < 0 ? -1 : fork();
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        // The two dup2 copies do not inherit close-on-exec from log, so they stay open in the new
        // program.
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(log);
    if (id_ < 0)
        throw std::runtime_error("cannot start " + command.front());
}

void Process::Reap(int options) {
    // A collected id may go to another process, so waitpid is not called again. An end by SIGTERM,
    // 15, gives 143.
    if (int status = 0; !exitCode_ && waitpid(id_, &status, options) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Process::IsRunning() {
    Reap(WNOHANG);
    return !exitCode_;
}

int Process::Wait() {
    for (const auto end = std::chrono::steady_clock::now() + kPatience; IsRunning(); std::this_thread::sleep_for(5ms))
        if (std::chrono::steady_clock::now() > end)
            kill(id_, SIGKILL);
    return *exitCode_;
}

int Process::Stop() {
    if (IsRunning())
        kill(id_, SIGTERM);
    return Wait();
}

std::string Process::Output() const {
    return ReadFile(logFile_).value_or("");
}

} // namespace Vyperon
