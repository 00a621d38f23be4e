/*
 * Maps resource paths to files in an ordered list of folders, where the first folder that has the
 * file wins. The list and its generation number are shared by the whole program, and each
 * replacement of the list raises the number, by which caches notice that their entries are stale.
 */
#include "engine/resources/Resources.h"

#include "engine/base/BuildInfo.h"

#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

int generation = 0;

std::vector<fs::path>& SearchedFolders()
{
    static std::vector<fs::path> folders{fs::path(BuildInfo::SourceFolder) / "assets", BuildInfo::GeneratedAssetFolder};
    return folders;
}

bool StaysInside(std::string_view path)
{
    // The test for ".." is on the text, so a name such as "a..b" is a miss too.
    return !path.starts_with('/') && path.find("..") == path.npos && path.find('\0') == path.npos;
}

} // namespace

const std::vector<fs::path>& Resources::Folders()
{
    return SearchedFolders();
}

void Resources::SetFolders(std::vector<fs::path> folders)
{
    SearchedFolders() = std::move(folders);
    ++generation;
}

int Resources::Generation()
{
    return generation;
}

std::optional<fs::path> Resources::Find(std::string_view path, std::string_view extension)
{
    if (!StaysInside(path))
        return std::nullopt;
    for (const fs::path& folder : Folders()) {
        fs::path file = folder / std::string(path).append(extension);
        // With an error code, a file that cannot be examined is passed over instead of throwing.
        std::error_code error;
        if (fs::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension)
{
    const auto file = Find(path, extension);
    if (!file)
        return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension)
{
    if (!StaysInside(folder))
        return {};
    // The set sorts the paths and merges a file that several folders have.
    std::set<std::string> paths;
    for (const fs::path& root : Folders()) {
        std::error_code error;
        // A folder missing under this root yields no entries. What is kept is relative and without
        // extension, as Find expects it: "Styles/base" for Styles/base.xml.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    return {paths.begin(), paths.end()};
}
