#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One entry of the file server's list of tables.
struct TableFile {
    std::string address;
    /// The address without the server's root.
    std::string relativePath;
    /// None when the entry would lead out of the tables' folder.
    std::optional<std::filesystem::path> localPath;
};

/// Reads a list of one address a line. The local copies belong in `folder`.
std::vector<TableFile> ParseTableFileList(std::string_view body, std::string_view fileRootPath,
                                          const std::filesystem::path& folder);
