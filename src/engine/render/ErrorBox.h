#pragma once

#include <functional>
#include <string_view>

/// A message box of the desktop, for errors that stop the game before its window opens: a player who started it from
/// a menu has no terminal to read them in. It needs no window of the game's own.
namespace ErrorBox {

/// Returns whether the box could be shown; without a display it cannot.
bool Show(std::string_view title, std::string_view message);

/// Tells of an error that stops the game: on standard error, prefixed with the program's name, and in a box.
/// `show` stands in for Show, for a test.
void Report(std::string_view program, std::string_view message,
            const std::function<bool(std::string_view, std::string_view)>& show = Show);

} // namespace ErrorBox
