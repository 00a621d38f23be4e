#include "core/UtilSaveLoad.h"

#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <fmt/core.h>
#include <glib.h>
#include <memory>

namespace {

template <class T>
using GLibPointer = std::unique_ptr<T, decltype(&g_free)>;

/// Moves a stored text to the first free key for damaged ones, and returns that key.
std::string SetAside(std::string_view key, const std::string& storedKey)
{
    Preferences& preferences = Platform::GetPreferences();
    int number = 1;
    while (preferences.HasKey(UtilSaveLoad::GetDamagedKey(key, number)))
        ++number;
    const std::string damagedKey = UtilSaveLoad::GetDamagedKey(key, number);
    preferences.SetString(damagedKey, preferences.GetString(storedKey));
    preferences.DeleteKey(storedKey);
    return damagedKey;
}

} // namespace

std::string UtilSaveLoad::GetSaveKey(std::string_view key)
{
    std::string upper(key);
    for (char& letter : upper)
        letter = g_ascii_toupper(letter);
    return fmt::format(BASIC_KEY_HEADER, upper);
}

std::string UtilSaveLoad::GetLastGoodKey(std::string_view key)
{
    return GetSaveKey(key) + "_LAST_GOOD";
}

std::string UtilSaveLoad::GetDamagedKey(std::string_view key, int number)
{
    return fmt::format("{}_DAMAGED_{}", GetSaveKey(key), number);
}

bool UtilSaveLoad::CheckSaveContain(std::string_view key)
{
    return Platform::GetPreferences().HasKey(GetSaveKey(key));
}

void UtilSaveLoad::Save(const Bytes& bytes, std::string_view key)
{
    Preferences& preferences = Platform::GetPreferences();
    const std::string text = ToBase64(bytes);
    // A new player has nothing that was ever loaded, so the first save is what there is to fall back on.
    if (!CheckSaveContain(key))
        preferences.SetString(GetLastGoodKey(key), text);
    preferences.SetString(GetSaveKey(key), text);
}

void UtilSaveLoad::LoadBytes(std::string_view key, const Decoder& decode)
{
    if (!CheckSaveContain(key))
        return;
    Preferences& preferences = Platform::GetPreferences();
    for (const std::string& storedKey : {GetSaveKey(key), GetLastGoodKey(key)}) {
        if (!preferences.HasKey(storedKey))
            return;
        const std::string text = preferences.GetString(storedKey);
        const std::optional<Bytes> bytes = FromBase64(text);
        std::string error = "the text is not Base64";
        if (bytes && decode(*bytes, error)) {
            preferences.SetString(GetSaveKey(key), text);
            preferences.SetString(GetLastGoodKey(key), text);
            return;
        }
        Log::Error("The save {} cannot be read: {}. It is kept as {}, and the last good one is used if there is one.",
                   storedKey, error, SetAside(key, storedKey));
    }
}

void UtilSaveLoad::SaveCloud(const CloudSavedGame& cloud, const Bytes& bytes, Callback<bool> callback)
{
    if (cloud.saveData)
        cloud.saveData(bytes, std::move(callback));
    else
        callback(false);
}

void UtilSaveLoad::WarnOfUnusableCloudSave(std::string_view error)
{
    Log::Warning("The cloud saved game cannot be read: {}", error);
}

std::string UtilSaveLoad::ToBase64(std::span<const std::uint8_t> bytes)
{
    const GLibPointer<gchar> text(g_base64_encode(bytes.data(), bytes.size()), g_free);
    return text.get();
}

std::optional<Bytes> UtilSaveLoad::FromBase64(std::string_view text)
{
    std::string compact(text);
    std::erase_if(compact, [](char letter) { return g_ascii_isspace(letter); });
    gsize size = 0;
    const GLibPointer<guchar> decoded(g_base64_decode(compact.c_str(), &size), g_free);
    Bytes bytes(decoded.get(), decoded.get() + size);
    // GLib passes over what it does not understand, which would hide damage.
    if (ToBase64(bytes) != compact)
        return std::nullopt;
    return bytes;
}
