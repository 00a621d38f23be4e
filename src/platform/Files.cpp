#include "platform/Files.h"

#include "engine/base/Log.h"

#include <glib.h>

std::optional<std::string> Files::Read(const std::filesystem::path& file)
{
    g_autofree char* bytes = nullptr;
    gsize size = 0;
    if (!g_file_get_contents(file.c_str(), &bytes, &size, nullptr))
        return std::nullopt;
    return std::string(bytes, size);
}

bool Files::Replace(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    g_autoptr(GError) error = nullptr;
    if (g_file_set_contents(file.c_str(), bytes.empty() ? "" : bytes.data(), std::ssize(bytes), &error))
        return true;
    Log::Warning("{} could not be written: {}", file.string(), error->message);
    return false;
}
