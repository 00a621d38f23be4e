#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, for what the game keeps in its data folder.
namespace Files {

std::optional<std::string> Read(const std::filesystem::path& file);
/// Makes the folders on the way. Whatever happens, the file holds either its old bytes or all of the new ones.
bool Replace(const std::filesystem::path& file, std::string_view bytes);

/// Where the next file of a numbered series goes: `<stem><extension>` first, then `<stem>-2<extension>` and so on.
/// Removes the oldest, so that with the new one at most `kept` are left.
std::filesystem::path NextInSeries(const std::filesystem::path& folder, std::string_view stem,
                                   std::string_view extension, int kept);

} // namespace Files
