/*
 * Formats each message, offers it to an optional listener, and prints it on standard error unless
 * the listener claims it. Write holds one mutex over both steps, so messages from several threads
 * come out whole and in turn.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace {

struct LogState {
    LogState() { output.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

    // This sink does no locking of its own and relies on the lock that Write takes.
    spdlog::logger output{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Log::Listener listener;
    // Recursive because the listener runs with the lock held and may itself log; a plain mutex
    // would deadlock there.
    std::recursive_mutex mutex;
};

/// Never destroyed, so that the destructors of other statics may still log.
LogState& State()
{
    static LogState& state = *std::make_unique<LogState>().release();
    return state;
}

spdlog::level::level_enum ToOutputLevel(Log::Level level)
{
    switch (level) {
    case Log::Level::Debug:
        return spdlog::level::debug;
    case Log::Level::Info:
        return spdlog::level::info;
    case Log::Level::Warning:
        return spdlog::level::warn;
    case Log::Level::Error:
        break;
    }
    return spdlog::level::err;
}

} // namespace

Log::Listener Log::SetListener(Listener listener)
{
    const std::lock_guard lock(State().mutex);
    return std::exchange(State().listener, std::move(listener));
}

void Log::SetShownLevel(Level level)
{
    State().output.set_level(ToOutputLevel(level));
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args arguments)
{
    const std::string message = fmt::vformat(format, arguments);
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.listener && state.listener(level, message))
        return;
    state.output.log(ToOutputLevel(level), spdlog::string_view_t(message));
}
