#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>

class Voice;

/// Plays one clip at a time, and stops when its node is deactivated. Its progress follows the engine's real clock and
/// not the sound card, so it ends on time also when it is muted or there is no card.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClip& GetClip() const { return m_clip; }
    /// Stops what was playing.
    void SetClip(AudioClip clip);

    /// Carries on after Pause, and otherwise starts from the beginning. Does nothing without a clip.
    void Play();
    void Pause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    double GetTime() const;

    float GetVolume() const { return m_volume; }
    void SetVolume(float volume);
    float GetPitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return m_isLooping; }
    void SetLoop(bool loop);
    bool IsMuted() const { return m_isMuted; }
    void SetMute(bool mute);

private:
    enum class State { Stopped, Playing, Paused };

    void OnUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;
    /// Notes the progress so far, before something changes its pace.
    void MarkProgress();
    void StartVoice();
    void AdjustVoice();

    AudioClip m_clip;
    std::unique_ptr<Voice> m_voice;
    int m_deviceVersion = 0;
    State m_state = State::Stopped;
    double m_length = 0;
    double m_markedTime = 0;
    double m_markedClock = 0;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_isLooping = false;
    bool m_isMuted = false;
};
