#pragma once

#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

/// Decodes an Ogg Vorbis file into 16-bit samples. A broken file is logged, and reads as silence of no length.
class OggReader {
public:
    explicit OggReader(const std::filesystem::path& file);
    ~OggReader();

    double GetLength() const;
    int GetRate() const { return m_rate; }
    bool IsStereo() const { return m_channels == 2; }

    /// The next stretch of sound: shorter than asked at the end, unless it starts over there.
    std::vector<char> Read(double seconds, bool loop);
    void Seek(double seconds);

private:
    std::unique_ptr<OggVorbis_File> m_vorbis;
    int m_rate = 1;
    int m_channels = 1;
};
