#include "core/UtilSaveLoad.h"

#include <fmt/core.h>
#include <glib.h>

std::string UtilSaveLoad::GetSaveKey(std::string_view key)
{
    std::string upper(key);
    for (char& letter : upper)
        letter = g_ascii_toupper(letter);
    return fmt::format(BASIC_KEY_HEADER, upper);
}
