#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Named moments at which a test may stop the game as a crash would, such as between a store's charge and the grant
/// that follows it. Reaching one does nothing unless a test has armed it; nothing here is random.
namespace FaultPoint {

/// Runs the armed hook when `name` is the armed point, and then disarms it.
void Reach(std::string_view name);
/// `hook` runs once, the next time the game reaches `name`. Replaces what was armed before.
void Arm(std::string name, std::function<void()> hook);
void Disarm();
/// The point that is armed and not yet reached, or empty.
const std::string& Armed();

} // namespace FaultPoint
