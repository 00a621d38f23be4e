#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class OggReader;

/// The sound card, and the short clips that have been decoded for it.
class AudioDevice {
public:
    /// Null when there is none.
    static std::shared_ptr<AudioDevice> Open();
    AudioDevice();
    ~AudioDevice();

    bool IsConnected() const;
    void SetVolume(float volume);
    void SetPaused(bool paused);

private:
    friend class Voice;
    struct Handles;

    /// Voices may outlive a lost device, so each call says which device it means.
    void Select() const;
    unsigned GetBuffer(const AudioClip& clip);

    std::unique_ptr<Handles> m_handles;
    std::unordered_map<std::string, unsigned> m_buffers;
};

/// One clip on its way to the sound card. A long one is decoded as it plays.
class Voice {
public:
    Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip, double startSeconds, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Adjust(float volume, float pitch, bool loop);
    void Start();
    /// Call each frame.
    void Feed();

private:
    bool QueueNextStretch(unsigned buffer);

    std::shared_ptr<AudioDevice> m_device;
    std::unique_ptr<OggReader> m_stream;
    std::vector<unsigned> m_streamBuffers;
    unsigned m_source = 0;
    bool m_loop = false;
};
