#pragma once

#include <string>
#include <string_view>

/// The key-value store that outlives a run. Changes can be read back at once, and last once they are flushed.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    /// The getters give the fallback when the key is missing or holds the other kind of value.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Stores every change since the last flush, or none of them: then it logs an error, returns false and keeps
    /// the changes for the next try.
    virtual bool Flush() = 0;
};
