/*
 * Turns the server's list into entries, cutting the root from each address and giving a local path
 * just to those that pass the folder check.
 */
#include "devtools/TableFileList.h"

#include "engine/base/Trimmed.h"

#include <algorithm>
#include <sstream>

namespace {

std::string Without(std::string text, std::string_view part)
{
    // An empty part is found at every position, so the loop below would never end.
    if (part.empty())
        return text;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

bool StaysInsideFolder(const std::string& relativePath)
{
    // Joining a path that has a root would drop the folder. Parts are compared whole, so "a/../b"
    // is refused and "a..b" passes.
    const std::filesystem::path path = relativePath;
    const bool goesUp = std::ranges::find(path, "..") != path.end();
    return path.has_filename() && !path.has_root_path() && !goesUp && relativePath.find('\0') == std::string::npos;
}

} // namespace

std::vector<TableFile> ParseTableFileList(std::string_view body, std::string_view fileRootPath,
                                          const std::filesystem::path& folder)
{
    std::vector<TableFile> files;
    std::istringstream lines{std::string(body)};
    for (std::string line; std::getline(lines, line);) {
        TableFile file{.address = std::string(Trimmed(line))};
        if (file.address.empty())
            continue;
        file.relativePath = Trimmed(Without(file.address, fileRootPath));
        // A refused entry stays in the list without a local path, so it counts as missing and
        // fails a download pass.
        if (StaysInsideFolder(file.relativePath))
            file.localPath = folder / file.relativePath;
        files.push_back(std::move(file));
    }
    return files;
}
