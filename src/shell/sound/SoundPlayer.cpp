/*
 * Drives one audio source through playing, pausing and stopping. A play that does not loop is
 * watched by a routine, which frees the player at the end and then calls back. The clip in
 * m_request tells whether the player holds a sound.
 */
#include "shell/sound/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

void SoundPlayer::OnCreate()
{
    m_audio = GetNode()->AddComponent<AudioSource>();
}

void SoundPlayer::Play(Request request)
{
    m_request = std::move(request);
    m_audio->SetClip(m_request.clip);
    m_audio->SetVolume(m_masterVolume * m_request.volume);
    m_audio->SetLoop(m_request.isLoop);
    m_audio->SetPitch(m_request.pitch);
    StartSource();
}

void SoundPlayer::StartSource()
{
    m_state = AudioStateType::Play;
    m_audio->Play();
    // Ends the watch of an earlier play, which could otherwise stop the new one.
    m_playWatch.Stop();
    if (!m_request.isLoop)
        ReplaceRoutine(m_playWatch, WatchForEnd());
}

Routine SoundPlayer::WatchForEnd()
{
    while (m_audio->IsPlaying())
        co_await NextFrame();
    // Freed first, so that the callback may start a sound on this very player.
    const Callback<> onCompleted = m_request.onCompleted;
    // Clears m_request, which is why the callback was copied out first.
    Stop();
    onCompleted();
}

void SoundPlayer::Replay()
{
    if (GetClip() && m_state != AudioStateType::Pause)
        StartSource();
}

void SoundPlayer::Stop()
{
    m_playWatch.Stop();
    m_audio->SetClip({});
    m_request = {};
    m_state = AudioStateType::Stop;
}

void SoundPlayer::SetPause(bool isPause)
{
    if (!GetClip() || isPause == (m_state == AudioStateType::Pause))
        return;
    if (!isPause) {
        // Goes through StartSource so that a sound without a loop is watched again.
        StartSource();
        return;
    }
    // Ended before the pause, or the watch could take the silence for the clip's end.
    m_playWatch.Stop();
    m_audio->Pause();
    m_state = AudioStateType::Pause;
}

void SoundPlayer::SetPitch(float pitch)
{
    // Not kept in m_request: it lasts through Replay, but the next Play sets its own pitch.
    m_audio->SetPitch(pitch);
}

void SoundPlayer::SetMaster(float volume, bool isMute)
{
    m_masterVolume = volume;
    // A master volume of 0.5 and a play volume of 0.8 give 0.4.
    m_audio->SetVolume(volume * m_request.volume);
    m_audio->SetMute(isMute);
}

bool SoundPlayer::IsPlay() const
{
    return m_audio->IsPlaying();
}

AudioStateType SoundPlayer::GetSoundState() const
{
    return m_state == AudioStateType::Play && m_audio->IsMuted() ? AudioStateType::Mute : m_state;
}
