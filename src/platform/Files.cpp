/*
 * Reads and writes whole files through GLib and keeps numbered series of files short. Read and
 * Replace report failure through their results, an empty optional or false. NextInSeries only
 * picks a path and deletes old files, so the caller has to write the new one.
 */
#include "platform/Files.h"

#include "engine/base/Log.h"

#include <charconv>
#include <fmt/core.h>
#include <glib.h>
#include <map>

std::optional<std::string> Files::Read(const std::filesystem::path& file)
{
    g_autofree char* bytes = nullptr;
    gsize size = 0;
    if (!g_file_get_contents(file.c_str(), &bytes, &size, nullptr))
        return std::nullopt;
    // The size goes along so that zero bytes inside the file survive. The copy is made before
    // g_autofree releases the buffer.
    return std::string(bytes, size);
}

bool Files::Replace(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    g_autoptr(GError) error = nullptr;
    // A view need not end in a zero, so its length is passed. An empty view may hold a null
    // pointer, which is replaced here.
    if (g_file_set_contents(file.c_str(), bytes.empty() ? "" : bytes.data(), std::ssize(bytes), &error))
        return true;
    Log::Warning("{} could not be written: {}", file.string(), error->message);
    return false;
}

std::filesystem::path Files::NextInSeries(const std::filesystem::path& folder, std::string_view stem,
                                          std::string_view extension, int kept)
{
    // The number of each file of the series that is there: 1 for the first, which has none in its name.
    std::map<int, std::filesystem::path> series;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        const std::string fileName = entry.path().filename().string();
        std::string_view name = fileName;
        if (!name.starts_with(stem) || !name.ends_with(extension))
            continue;
        name = name.substr(stem.size(), name.size() - stem.size() - extension.size());
        int number = 1;
        // With the stem "log" and the extension ".txt", "log.txt" stays 1 and "log-3.txt" gives 3,
        // while "logs.txt" and "log-2b.txt" are skipped as not of the series.
        if (!name.empty() &&
            (!name.starts_with('-') ||
             std::from_chars(name.data() + 1, name.data() + name.size(), number).ptr != name.data() + name.size()))
            continue;
        series[number] = entry.path();
    }
    // Counts on from the highest number and fills no gaps: 1 and 4 give 5.
    const int next = series.empty() ? 1 : series.rbegin()->first + 1;
    // With 1 to 5 there and `kept` at 3, `next` is 6: 1, 2 and 3 go, and 4 and 5 stay beside the
    // new 6.
    for (const auto& [number, file] : series) {
        if (number <= next - kept)
            std::filesystem::remove(file, failure);
    }
    const std::string name =
        next == 1 ? fmt::format("{}{}", stem, extension) : fmt::format("{}-{}{}", stem, next, extension);
    return folder / name;
}
