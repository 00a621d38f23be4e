#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The game's log, written to standard error. An error is something that must never happen in a healthy game.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

/// Sees every message, shown or not. Returning true keeps the message off standard error.
using Listener = std::function<bool(Level level, std::string_view message)>;

/// Replaces the listener, and returns the previous one so that it can be put back.
Listener SetListener(Listener listener);
/// Messages below this level are not shown. It starts at Info.
void SetShownLevel(Level level);

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <typename... Values>
void Debug(fmt::format_string<const Values&...> format, const Values&... values)
{
    Write(Level::Debug, format, fmt::make_format_args(values...));
}

template <typename... Values>
void Info(fmt::format_string<const Values&...> format, const Values&... values)
{
    Write(Level::Info, format, fmt::make_format_args(values...));
}

template <typename... Values>
void Warning(fmt::format_string<const Values&...> format, const Values&... values)
{
    Write(Level::Warning, format, fmt::make_format_args(values...));
}

template <typename... Values>
void Error(fmt::format_string<const Values&...> format, const Values&... values)
{
    Write(Level::Error, format, fmt::make_format_args(values...));
}

} // namespace Log
