/*
 * Stores a save as Base64 text in the preferences, together with a series of earlier generations,
 * and falls back on those when the current text cannot be decoded. StoreWithGenerations shifts the
 * series by one before it writes; LoadBytes goes through the same keys from newest to oldest and
 * moves what it cannot read to a file through SetAside. The key names come from GetSaveKey and
 * GetGenerationKey, so storing and loading must both build them there. The cloud functions hand
 * over raw bytes and do not touch the preferences.
 */
#include "core/UtilSaveLoad.h"

#include "engine/base/Log.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <fmt/core.h>
#include <glib.h>
#include <memory>
#include <vector>

namespace {

template <class T>
using GLibPointer = std::unique_ptr<T, decltype(&g_free)>;

/// The stored value, whichever kind it is.
std::string StoredText(const Preferences& preferences, const std::string& storedKey)
{
    // Passed as the default, so getting it back means that no text was found under the key; the
    // value is then read as a number.
    constexpr std::string_view NotText = "\x01";
    const std::string text = preferences.GetString(storedKey, NotText);
    return text == NotText ? std::to_string(preferences.GetInt(storedKey)) : text;
}

} // namespace

std::string UtilSaveLoad::GetSaveKey(std::string_view key)
{
    std::string upper(key);
    // The ASCII conversion ignores the locale, so a key gives the same stored name on every
    // system.
    for (char& letter : upper)
        letter = g_ascii_toupper(letter);
    return fmt::format(BASIC_KEY_HEADER, upper);
}

std::string UtilSaveLoad::GetGenerationKey(std::string_view key, int generation)
{
    // The first generation carries no number: the names end in _LAST_GOOD, _LAST_GOOD_2,
    // _LAST_GOOD_3 and so on.
    return generation == 1 ? GetSaveKey(key) + "_LAST_GOOD"
                           : fmt::format("{}_LAST_GOOD_{}", GetSaveKey(key), generation);
}

std::filesystem::path UtilSaveLoad::GetSetAsideFolder()
{
    return Platform::GetDataFolder() / "set-aside";
}

std::filesystem::path UtilSaveLoad::SetAside(const std::string& storedKey)
{
    Preferences& preferences = Platform::GetPreferences();
    const std::filesystem::path folder = GetSetAsideFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = Files::NextInSeries(folder, storedKey, ".txt", SetAsideKept);
    // The key is deleted only once its text is in the file. If writing fails, the preferences keep
    // the value and the empty path tells the caller so.
    if (!Files::Replace(file, StoredText(preferences, storedKey)))
        return {};
    preferences.DeleteKey(storedKey);
    return file;
}

bool UtilSaveLoad::CheckSaveContain(std::string_view key)
{
    return Platform::GetPreferences().HasKey(GetSaveKey(key));
}

void UtilSaveLoad::StoreWithGenerations(const Bytes& bytes, std::string_view key)
{
    Preferences& preferences = Platform::GetPreferences();
    // Runs from the oldest down, so each text is copied on before it is overwritten: with three
    // generations, 2 goes to 3 and then 1 to 2. The other way round, the newest would fill them
    // all.
    for (int generation = Generations; generation > 1; --generation) {
        const std::string newer = GetGenerationKey(key, generation - 1);
        if (preferences.HasKey(newer))
            preferences.SetString(GetGenerationKey(key, generation), preferences.GetString(newer));
    }
    const std::string text = ToBase64(bytes);
    // The first generation holds the same text as the save itself, so an older state is found from
    // the second on.
    preferences.SetString(GetGenerationKey(key, 1), text);
    preferences.SetString(GetSaveKey(key), text);
}

void UtilSaveLoad::LoadBytes(std::string_view key, const Decoder& decode)
{
    Preferences& preferences = Platform::GetPreferences();
    std::vector<std::string> storedKeys{GetSaveKey(key)};
    for (int generation = 1; generation <= Generations; ++generation)
        storedKeys.push_back(GetGenerationKey(key, generation));
    // Without the main key there is no save at all, and decode is not called even if generations
    // remain.
    if (!preferences.HasKey(storedKeys.front()))
        return;
    for (const std::string& storedKey : storedKeys) {
        if (!preferences.HasKey(storedKey))
            continue;
        const std::string text = preferences.GetString(storedKey);
        const std::optional<Bytes> bytes = FromBase64(text);
        // Stands when FromBase64 fails, since decode is then skipped; otherwise decode receives
        // this string for its own reason.
        std::string error = "the text is not Base64";
        if (bytes && decode(*bytes, error)) {
            // Makes the text that could be read the current save again. Without this, a main key
            // set aside above would stay missing and the next load would return early.
            preferences.SetString(GetSaveKey(key), text);
            return;
        }
        const std::filesystem::path keptAs = SetAside(storedKey);
        Log::Error("The save {} cannot be read: {}. It is kept in {}, and the newest earlier save that reads is used "
                   "if there is one.",
                   storedKey, error, keptAs.empty() ? std::string("the preferences") : keptAs.string());
    }
}

void UtilSaveLoad::WarnOfUnreadableSave(std::string_view key, std::string_view error)
{
    Log::Error("{} was not saved, because what was written does not read back: {}. The last save is kept",
               GetSaveKey(key), error);
}

void UtilSaveLoad::SaveCloud(const CloudSavedGame& cloud, const Bytes& bytes, Callback<bool> callback)
{
    // Without a save function the callback still runs, at once and with false, so the caller gets
    // an answer either way.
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
    // White space has to go before the comparison below, because the encoder's output contains
    // none.
    std::erase_if(compact, [](char letter) { return g_ascii_isspace(letter); });
    gsize size = 0;
    const GLibPointer<guchar> decoded(g_base64_decode(compact.c_str(), &size), g_free);
    // Copies the bytes, as the decoded buffer is freed on return. Encoding them again must give
    // the same text: "QQ==" passes as one byte, while "QQ" without its padding is refused.
    Bytes bytes(decoded.get(), decoded.get() + size);
    // GLib passes over what it does not understand, which would hide damage.
    if (ToBase64(bytes) != compact)
        return std::nullopt;
    return bytes;
}
