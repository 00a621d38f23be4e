/*
 * Plays clips through OpenAL. Short clips are decoded whole into buffers that the device keeps for
 * reuse, while long ones are streamed by their Voice through a small queue that Feed must keep
 * filled. Each Voice shares ownership of its device, so the context outlives its sources. OpenAL
 * calls act on the current context, hence the Select before them.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/OggReader.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

// In seconds. A longer clip is streamed.
constexpr double LongestDecodedClip = 6;
constexpr double StretchSeconds = 0.2;
// Six stretches of 0.2 s hold 1.2 s of sound at normal pitch, which is how long Feed may be late.
constexpr int QueuedStretches = 6;

// False when the reader has nothing left; the buffer is then untouched. OpenAL copies the data, so
// the bytes may go afterwards.
bool Fill(ALuint buffer, OggReader& reader, double seconds, bool loop)
{
    const std::vector<char> bytes = reader.Read(seconds, loop);
    if (!bytes.empty())
        alBufferData(buffer, reader.IsStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, bytes.data(),
                     static_cast<ALsizei>(bytes.size()), reader.GetRate());
    return !bytes.empty();
}

ALint GetSourceValue(ALuint source, ALenum name)
{
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::shared_ptr<AudioDevice> AudioDevice::Open()
{
    auto device = std::make_shared<AudioDevice>();
    // A device without a context counts as a failure, and the destructor closes whatever was
    // opened.
    return device->m_handles->context ? device : nullptr;
}

AudioDevice::AudioDevice() : m_handles(std::make_unique<Handles>())
{
    m_handles->device = alcOpenDevice(nullptr);
    // Nothing here has a place in space, so headphones get plain stereo too.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (m_handles->device)
        m_handles->context = alcCreateContext(m_handles->device, attributes);
}

AudioDevice::~AudioDevice()
{
    if (m_handles->context) {
        Select();
        for (const auto& [file, buffer] : m_buffers)
            alDeleteBuffers(1, &buffer);
        // A context must not be current when it is destroyed, and the device can be closed only
        // after its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_handles->context);
    }
    if (m_handles->device)
        alcCloseDevice(m_handles->device);
}

bool AudioDevice::IsConnected() const
{
    // Starts as connected, so a query that gives no answer is not taken for a loss.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(m_handles->device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

void AudioDevice::SetVolume(float volume)
{
    Select();
    alListenerf(AL_GAIN, volume);
}

void AudioDevice::SetPaused(bool paused)
{
    if (paused)
        alcDevicePauseSOFT(m_handles->device);
    else
        alcDeviceResumeSOFT(m_handles->device);
}

void AudioDevice::Select() const
{
    // After a reopening, voices may keep the old device alive beside the new one, so the current
    // context can be another's.
    if (alcGetCurrentContext() != m_handles->context)
        alcMakeContextCurrent(m_handles->context);
}

unsigned AudioDevice::GetBuffer(const AudioClip& clip)
{
    const auto [entry, isNew] = m_buffers.try_emplace(clip.File().string());
    // Decoded on first use and kept until the device goes, so later voices of the same file share
    // one buffer.
    if (isNew) {
        alGenBuffers(1, &entry->second);
        OggReader reader(clip.File());
        Fill(entry->second, reader, reader.GetLength(), false);
    }
    return entry->second;
}

Voice::Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip, double startSeconds, bool loop)
    : m_device(std::move(device)), m_loop(loop)
{
    m_device->Select();
    alGenSources(1, &m_source);
    if (clip.Length() <= LongestDecodedClip) {
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_device->GetBuffer(clip)));
        alSourcef(m_source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
        return;
    }
    // A stream has a read position of its own, so its reader and buffers belong to this voice
    // alone.
    m_stream = std::make_unique<OggReader>(clip.File());
    m_stream->Seek(startSeconds);
    m_streamBuffers.resize(QueuedStretches);
    alGenBuffers(QueuedStretches, m_streamBuffers.data());
    for (const ALuint buffer : m_streamBuffers)
        QueueNextStretch(buffer);
}

Voice::~Voice()
{
    m_device->Select();
    // The source goes first, since a buffer still attached to one cannot be deleted. For a short
    // clip the list is empty, and the shared buffer stays with the device.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(static_cast<ALsizei>(m_streamBuffers.size()), m_streamBuffers.data());
}

void Voice::Adjust(float volume, float pitch, bool loop)
{
    m_device->Select();
    m_loop = loop;
    alSourcef(m_source, AL_GAIN, volume);
    alSourcef(m_source, AL_PITCH, pitch);
    // A looping source would repeat its queued stretches and never report them as processed, so a
    // stream loops through its reader instead.
    alSourcei(m_source, AL_LOOPING, loop && !m_stream);
}

void Voice::Start()
{
    m_device->Select();
    alSourcePlay(m_source);
}

void Voice::Feed()
{
    if (!m_stream)
        return;
    m_device->Select();
    bool hasQueued = false;
    // Each buffer that has been played is taken off, refilled and queued again at the end.
    for (int played = GetSourceValue(m_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        hasQueued |= QueueNextStretch(buffer);
    }
    // After a very long frame the queue has run dry, which stops the source.
    if (hasQueued && GetSourceValue(m_source, AL_SOURCE_STATE) == AL_STOPPED)
        Start();
}

bool Voice::QueueNextStretch(unsigned buffer)
{
    // At the end of the clip the buffer is left out of the queue. The source then runs dry and
    // stops, and Feed does not restart it because nothing was queued.
    if (!Fill(buffer, *m_stream, StretchSeconds, m_loop))
        return false;
    alSourceQueueBuffers(m_source, 1, &buffer);
    return true;
}
