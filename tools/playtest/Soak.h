#pragma once

#include "playtest/Driver.h"

#include <iosfwd>
#include <string>
#include <vector>

/// Buys in the shop over and over and kills the game around each purchase: at its fault points, a few frames after
/// the player accepts, and at the save point of a quit, with now and then a restore. After each start it compares
/// what the store charged with what the save holds. It prints the figures, and returns a fault for anything lost or
/// granted twice.
std::vector<std::string> RunSoak(const DriverOptions& options, int kills, std::ostream& out);
