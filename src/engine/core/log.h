// The program's log, on standard error. Safe on any thread. Never log tokens, keys or receipts.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Vyperon::Log {

enum class Level { Debug, Info, Warning, Error };

// Debug lines are dropped unless the environment has VYPERON_LOG=debug.
void Write(Level level, std::string_view line);
void SetEnabled(bool enabled);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

// Runs the work; an error that it throws is logged as "context: what" and goes no further.
template <class Work>
void Guarded(std::string_view context, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Error("{}: {}", context, error.what());
    }
}

// Collects every line written while it lives.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    ~Capture();

    std::vector<std::string> Lines(Level atLeast = Level::Debug) const;
    bool Contains(std::string_view text) const;

private:
    friend void Write(Level, std::string_view);
    std::vector<std::pair<Level, std::string>> lines_;
};

} // namespace Vyperon::Log
