#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// An Ogg Vorbis sound, or none. Loading one reads nothing but its name.
class AudioClip {
public:
    AudioClip() = default;
    /// By resource path. A miss gives none, silently.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return !m_file.empty(); }
    bool operator==(const AudioClip&) const = default;

    /// The last piece of its path; empty for none.
    std::string Name() const { return m_file.stem().string(); }
    const std::filesystem::path& File() const { return m_file; }
    /// In seconds. 0 for none and, with an error logged the first time, for a broken file.
    double Length() const;

private:
    std::filesystem::path m_file;
};
