/*
 * Finds sound files by resource path and measures their length on demand.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggReader.h"
#include "engine/resources/Resources.h"

#include <unordered_map>

AudioClip AudioClip::Load(std::string_view path)
{
    AudioClip clip;
    clip.m_file = Resources::Find(path, ".ogg").value_or(std::filesystem::path());
    return clip;
}

double AudioClip::Length() const
{
    if (!*this)
        return 0;
    static std::unordered_map<std::string, double> lengths;
    // The cache is shared by all clips, so each file is opened for its length once.
    const auto [entry, isNew] = lengths.try_emplace(m_file.string());
    if (isNew)
        entry->second = OggReader(m_file).GetLength();
    return entry->second;
}
