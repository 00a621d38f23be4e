#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds assets by resource path: "Icons/Sheep/sheep_01" with ".svg". A path that is absolute or holds ".." is a miss.
class Resources {
public:
    /// Searched in order. To begin with, the project's assets/ and the generated ones.
    static const std::vector<std::filesystem::path>& Folders();
    static void SetFolders(std::vector<std::filesystem::path> folders);
    /// Changes with the folders, so that caches can tell.
    static int Generation();

    static std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);
    static std::optional<std::string> ReadText(std::string_view path, std::string_view extension);
    /// The resource paths in and below a folder ("" for all), sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};
