#pragma once

#include "core/Bytes.h"
#include "core/CloudSavedGame.h"
#include "engine/base/Signal.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Keeps encoded objects (see Nrbf) in the preference store and the cloud saved game. It never flushes the store.
///
/// The T of the loads has `static std::optional<T> Decode(std::span<const std::uint8_t>, std::string& error)`.
class UtilSaveLoad {
public:
    static constexpr std::string_view BASIC_KEY_HEADER = "TQ_DN_{0}";

    /// "Term_KR" gives "TQ_DN_TERM_KR".
    static std::string GetSaveKey(std::string_view key);
    /// Each save keeps what it wrote under the key and, as the first of the fallbacks, under generation 1; the
    /// generations before it move one on. Generation 1 is `<key>_LAST_GOOD`, the older ones `<key>_LAST_GOOD_<n>`.
    static constexpr int Generations = 3;
    static std::string GetGenerationKey(std::string_view key, int generation);
    static bool CheckSaveContain(std::string_view key);

    /// Texts that could not be used are kept here as files, the last few of each key, out of the way of the saves.
    static std::filesystem::path GetSetAsideFolder();
    static constexpr int SetAsideKept = 5;
    /// Moves a stored value, whatever its kind, to the set-aside folder and deletes its key. Returns the file, or an
    /// empty path when it could not be written; the value then stays.
    static std::filesystem::path SetAside(const std::string& storedKey);

    /// Stores the bytes when they read back as a T. Else it logs why and keeps what was stored before.
    template <class T>
    static bool Save(const Bytes& bytes, std::string_view key)
    {
        std::string error;
        if (!T::Decode(bytes, error)) {
            WarnOfUnreadableSave(key, error);
            return false;
        }
        StoreWithGenerations(bytes, key);
        return true;
    }

    /// Nothing when the key was never stored. A text that does not decode is logged and set aside, and the newest
    /// generation that does decode is taken instead, if there is one.
    template <class T>
    static std::optional<T> Load(std::string_view key)
    {
        std::optional<T> object;
        LoadBytes(key, [&](const Bytes& bytes, std::string& error) {
            return (object = T::Decode(bytes, error)).has_value();
        });
        return object;
    }

    static void SaveCloud(const CloudSavedGame& cloud, const Bytes& bytes, Callback<bool> callback);

    /// Answers with nothing when the read failed, and also when what it brought is empty or does not decode.
    template <class T>
    static void LoadCloud(const CloudSavedGame& cloud, Callback<std::optional<T>> callback)
    {
        if (!cloud.loadData) {
            callback(std::nullopt);
            return;
        }
        cloud.loadData([callback](bool isSuccess, const Bytes& bytes) {
            std::string error;
            const std::optional<T> object = isSuccess ? T::Decode(bytes, error) : std::nullopt;
            if (isSuccess && !object)
                WarnOfUnusableCloudSave(error);
            callback(object);
        });
    }

    static std::string ToBase64(std::span<const std::uint8_t> bytes);
    /// Nothing for a text that is not Base64 from end to end.
    static std::optional<Bytes> FromBase64(std::string_view text);

private:
    using Decoder = std::function<bool(const Bytes& bytes, std::string& error)>;

    static void StoreWithGenerations(const Bytes& bytes, std::string_view key);
    static void LoadBytes(std::string_view key, const Decoder& decode);
    static void WarnOfUnreadableSave(std::string_view key, std::string_view error);
    static void WarnOfUnusableCloudSave(std::string_view error);
};
