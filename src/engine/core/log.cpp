/*
 * Sends each line to one spdlog logger on standard error and copies it to the live Capture
 * objects. One State holds the logger, the list of captures and the enabled flag, and its mutex
 * guards them and the captured lines. Formatted calls come through WriteFormatted into Write,
 * which does the sending and copying under the lock.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <mutex>

namespace Vyperon::Log {
namespace {

struct State {
    State() {
        const char* wanted = std::getenv("VYPERON_LOG");
        logger.set_level(wanted && std::string_view(wanted) == "debug" ? spdlog::level::debug : spdlog::level::info);
        logger.set_pattern("%T.%e [%l] %v");
    }

    std::mutex mutex;
    // The _st sink does no locking of its own; it relies on the mutex above.
    spdlog::logger logger{"vyperon", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<Capture*> captures;
    bool enabled = true;
};

// Never destroyed, so that destructors of other statics can still log.
State& TheState() {
    static State& state = *new State;
    return state;
}

} // namespace

void Write(Level level, std::string_view line) {
    // Indexed by the value of Level, so the two must keep the same order.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    if (!state.enabled)
        return;
    state.logger.log(levels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
    // Captures also get debug lines that the logger's own level drops; only SetEnabled(false)
    // keeps lines from them.
    for (Capture* capture : state.captures)
        capture->lines_.emplace_back(level, line);
}

void SetEnabled(bool enabled) {
    const std::scoped_lock lock(TheState().mutex);
    TheState().enabled = enabled;
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

Capture::Capture() {
    const std::scoped_lock lock(TheState().mutex);
    TheState().captures.push_back(this);
}

Capture::~Capture() {
    // Runs before lines_ is destroyed, and under the lock, so no Write can reach a dead capture.
    const std::scoped_lock lock(TheState().mutex);
    std::erase(TheState().captures, this);
}

std::vector<std::string> Capture::Lines(Level atLeast) const {
    const std::scoped_lock lock(TheState().mutex);
    std::vector<std::string> lines;
    for (const auto& [level, line] : lines_)
        if (level >= atLeast)
            lines.push_back(line);
    return lines;
}

bool Capture::Contains(std::string_view text) const {
    return std::ranges::any_of(Lines(), [text](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace Vyperon::Log
