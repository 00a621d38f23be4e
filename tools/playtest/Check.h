#pragma once

#include <string>
#include <vector>

struct DriverOptions;

/// Loads every table, template, picture, clip, sound and translation, follows the references between them, and
/// returns what is wrong.
std::vector<std::string> CheckAssets(DriverOptions options);
