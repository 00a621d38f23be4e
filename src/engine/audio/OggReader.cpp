/*
 * Decodes a Vorbis file in stretches, with the position kept inside m_vorbis from one Read to the
 * next. A null m_vorbis stands for a file that was refused, and GetLength, Read and Seek test for
 * it.
 */
#include "engine/audio/OggReader.h"

#include "engine/base/Log.h"

#include <bit>
#include <cmath>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {
constexpr int BytesPerSample = 2;
constexpr int IsBigEndian = std::endian::native == std::endian::big;
constexpr int IsSigned = 1;
} // namespace

OggReader::OggReader(const std::filesystem::path& file) : m_vorbis(std::make_unique<OggVorbis_File>())
{
    const vorbis_info* info = ov_fopen(file.c_str(), m_vorbis.get()) == 0 ? ov_info(m_vorbis.get(), -1) : nullptr;
    if (info && info->channels <= 2) {
        m_rate = static_cast<int>(info->rate);
        m_channels = info->channels;
        return;
    }
    Log::Error("{}: not a mono or stereo Ogg Vorbis sound", file.string());
    // The struct was created zeroed, so it can be cleared even if the file never opened.
    ov_clear(m_vorbis.get());
    m_vorbis.reset();
}

OggReader::~OggReader()
{
    // Frees the decoder's own memory and closes the file, which deleting the struct would not do.
    // It accepts null.
    ov_clear(m_vorbis.get());
}

double OggReader::GetLength() const
{
    return m_vorbis ? ov_time_total(m_vorbis.get(), -1) : 0;
}

std::vector<char> OggReader::Read(double seconds, bool loop)
{
    // Rounds up to whole frames, so no frame is split: half a second of stereo at 44100 Hz is
    // 22050 * 2 * 2 = 88200 bytes.
    std::vector<char> bytes(static_cast<size_t>(std::ceil(seconds * m_rate)) * m_channels * BytesPerSample);
    size_t filled = 0;
    bool hasJustRewound = false;
    while (m_vorbis && filled < bytes.size()) {
        const long count = ov_read(m_vorbis.get(), bytes.data() + filled, static_cast<int>(bytes.size() - filled),
                                   IsBigEndian, BytesPerSample, IsSigned, nullptr);
        // Zero means the end of the file. A second zero straight after rewinding means that there
        // is nothing to play, and would otherwise loop forever.
        if (count < 0 || (count == 0 && (!loop || hasJustRewound)))
            break;
        filled += static_cast<size_t>(count);
        hasJustRewound = count == 0;
        if (hasJustRewound)
            ov_pcm_seek(m_vorbis.get(), 0);
    }
    bytes.resize(filled);
    return bytes;
}

void OggReader::Seek(double seconds)
{
    if (m_vorbis)
        ov_time_seek(m_vorbis.get(), seconds);
}
