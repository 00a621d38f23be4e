#pragma once

#include "core/BaseBehaviour.h"
#include "engine/audio/AudioClip.h"

class AudioSource;

enum class AudioStateType { Play, Stop, Pause, Mute };

/// One of the sound manager's voices. It frees itself when a play that does not loop ends.
class SoundPlayer : public BaseBehaviour {
public:
    static constexpr int NoSound = -1;

    struct Request {
        int soundIndex = NoSound;
        AudioClip clip;
        /// This play's own share of the master volume.
        float volume = 1;
        float pitch = 1;
        bool isLoop = false;
        /// Runs only when the clip ends by itself; with no clip, at once.
        Callback<> onCompleted;
    };

    void Play(Request request);
    /// Starts the clip again, unless it is paused.
    void Replay();
    /// Frees the player without calling back.
    void Stop();
    void SetPause(bool isPause);
    void SetPitch(float pitch);
    /// The channel's settings, which hold for this play and the later ones.
    void SetMaster(float volume, bool isMute);

    bool IsPlay() const;
    AudioStateType GetSoundState() const;
    int GetSoundIndex() const { return m_request.soundIndex; }
    const AudioClip& GetClip() const { return m_request.clip; }

private:
    void OnCreate() override;
    void StartSource();
    Routine WatchForEnd();

    Ref<AudioSource> m_audio;
    Request m_request;
    float m_masterVolume = 1;
    AudioStateType m_state = AudioStateType::Stop;
    RoutineHandle m_playWatch;
};
