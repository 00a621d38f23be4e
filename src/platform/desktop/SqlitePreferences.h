#pragma once

#include "platform/Preferences.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

/// The preferences as `preferences.db` in the data folder. They are read once, and a flush is one transaction.
/// Destroying the store does not flush it.
class SqlitePreferences final : public Preferences {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// How many unusable files of preferences are kept, the newest.
    static constexpr int SetAsideKept = 5;

    /// Makes the folder if needed and claims it. Returns null, with the reason for the player in `error`, when
    /// another copy of the game holds the folder or what is stored there cannot be read just now.
    static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& folder, std::string& error);

    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;

private:
    struct OnlyByOpen {};

public:
    SqlitePreferences(OnlyByOpen, const std::filesystem::path& folder);

private:
    /// Both return what went wrong, or nothing.
    std::string ClaimFolder();
    std::string Load();

    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path m_file;
    int m_folderLock = -1;
    Values m_values;
    /// Set, changed or deleted since the last flush.
    std::set<std::string, std::less<>> m_changedKeys;
    bool m_isCleared = false;
};
