/*
 * Derives the play position from a marked pair, a clip time and the clock reading at which it
 * held, and treats the Voice as output that can be dropped and rebuilt at that position. Pitch and
 * looping changes re-mark the pair first, because GetTime applies the current values to all the
 * time since the mark. OnUpdate stops a finished clip, rebuilds the voice after a device change,
 * and otherwise feeds it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(AudioSource);

namespace {
constexpr float LowestPitch = 0.01f;
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip clip)
{
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play()
{
    m_length = m_clip.Length();
    if (m_length <= 0)
        return;
    // Only a paused source keeps its mark. Calling Play on one that is already playing starts it
    // over.
    if (m_state != State::Paused)
        m_markedTime = 0;
    m_markedClock = Audio::Get().Clock();
    m_state = State::Playing;
    StartVoice();
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    // The mark must be taken while the state is still Playing, as GetTime adds no clock time in
    // the other states.
    MarkProgress();
    m_state = State::Paused;
    m_voice.reset();
}

void AudioSource::Stop()
{
    m_state = State::Stopped;
    m_markedTime = 0;
    m_voice.reset();
}

bool AudioSource::IsPlaying() const
{
    return m_state == State::Playing && GetTime() < m_length;
}

double AudioSource::GetTime() const
{
    if (m_state != State::Playing)
        return m_markedTime;
    // Marked at 2 s, with 3 s on the clock since and a pitch of 1.5, this is 6.5 s. In a clip of 5
    // s that reads as 1.5 when looping and as 5 otherwise.
    const double time = m_markedTime + (Audio::Get().Clock() - m_markedClock) * m_pitch;
    return m_isLooping ? std::fmod(time, m_length) : std::min(time, m_length);
}

void AudioSource::SetVolume(float volume)
{
    m_volume = std::isnan(volume) ? 0 : Clamp01(volume);
    AdjustVoice();
}

void AudioSource::SetPitch(float pitch)
{
    MarkProgress();
    m_pitch = std::max(pitch, LowestPitch);
    AdjustVoice();
}

void AudioSource::SetLoop(bool loop)
{
    // Wraps the time under the old setting. Without it, a 5 s loop that has run for 12 s would
    // jump to its end when looping is turned off, instead of carrying on from 2 s.
    MarkProgress();
    m_isLooping = loop;
    AdjustVoice();
}

void AudioSource::SetMute(bool mute)
{
    m_isMuted = mute;
    AdjustVoice();
}

void AudioSource::OnUpdate()
{
    if (m_state != State::Playing)
        return;
    if (!IsPlaying())
        Stop();
    else if (m_deviceVersion != Audio::Get().m_deviceVersion)
        StartVoice();
    else if (m_voice)
        m_voice->Feed();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnApplicationPause(bool isPaused)
{
    Audio::Get().ApplyToDevice(isPaused);
}

void AudioSource::MarkProgress()
{
    // A clip that ran out since the last update is stopped here, or turning looping on would bring
    // it back to life.
    if (m_state == State::Playing && !IsPlaying())
        Stop();
    m_markedTime = GetTime();
    m_markedClock = Audio::Get().Clock();
}

void AudioSource::StartVoice()
{
    m_voice.reset();
    // Noted even when there is no device, so that OnUpdate waits for the next change and does not
    // retry each frame.
    m_deviceVersion = Audio::Get().m_deviceVersion;
    if (const auto& device = Audio::Get().GetDevice()) {
        m_voice = std::make_unique<Voice>(device, m_clip, GetTime(), m_isLooping);
        AdjustVoice();
        m_voice->Start();
    }
}

void AudioSource::AdjustVoice()
{
    if (m_voice)
        m_voice->Adjust(m_isMuted ? 0 : m_volume, m_pitch, m_isLooping);
}
