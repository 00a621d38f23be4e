#pragma once

#include "playtest/Driver.h"

#include <iosfwd>

/// Measures the game and prints a `name value` line for each figure of the groups in `only`, or of all; the opening
/// part plays only the scenes whose names begin with one of `scenes`, or all of them.
/// docs/testing.md says what they mean. They are worth reading from a release build on an idle machine.
void RunBench(const DriverOptions& options, const std::vector<std::string>& only,
              const std::vector<std::string>& scenes, std::ostream& out);
