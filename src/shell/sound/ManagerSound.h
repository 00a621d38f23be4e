#pragma once

#include "core/BaseManager.h"
#include "data/tables/TableEnums.h"
#include "engine/audio/AudioClip.h"
#include "shell/sound/SoundSFXType.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class SoundPlayer;

/// Plays an effect once: `PlaySound(SoundSFXType::Coin)`. It does nothing once the application has quit.
void PlaySound(SoundSFXType effect, float volume = 1);

/// Plays the music on one player, and effects on as many as they need.
class ManagerSound : public BaseManager<ManagerSound> {
public:
    void Initialize() override;

    /// The callback runs when the effect ends by itself, not when it is stopped.
    void PlaySFX(SoundSFXType effect, float volume = 1, Callback<> onCompleted = {});
    /// The delays of these two are in game time.
    void PlaySFXLoop(SoundSFXType effect, int loopCount, float delay, float volume = 1);
    void PlaySFXDelay(SoundSFXType effect, float delay, float volume = 1);
    /// These three concern the first player that holds the effect, if any does.
    void StopSFX(SoundSFXType effect);
    void PauseSFX(SoundSFXType effect, bool isPause);
    SoundPlayer* GetSFXSoundPlayer(SoundSFXType effect) const;
    std::vector<SoundPlayer*> GetAllSFXSoundPlayer(SoundSFXType effect) const;
    AudioClip GetPlaySFXClipInfo(SoundSFXType effect) const;

    /// Loops the track in place of the one that was playing.
    void PlayBGM(SoundBGMType track, float volume = 1, float pitch = 1);
    void StopBGM();
    void SetPauseBGM(bool isPause);
    void SetPitchBGM(float pitch);
    void ReplayBGM();
    SoundPlayer* GetBGMSoundPlayer() const;
    /// Null unless the music player holds this track.
    SoundPlayer* GetBGMSoundPlayer(SoundBGMType track) const;

    bool GetMuteSFX() const { return m_effects.isMute; }
    bool GetMuteBGM() const { return m_music.isMute; }
    /// The player's own switches, which are saved.
    void ChangeSoundOptionSFXMute(bool isMute);
    void ChangeSoundOptionBGMMute(bool isMute);
    /// These four are not saved.
    void SetSFXMute(bool isMute);
    void SetBGMMute(bool isMute);
    void SetSFXMasterVolume(float volume);
    void SetBGMMasterVolume(float volume);

    AudioClip GetAudioClip(SoundSFXType effect) const;
    AudioClip GetAudioClip(SoundBGMType track) const;
    AudioClip GetAudioClip(std::string_view name) const;
    /// Read what stands between a clip name's first and second "_", and fall back on Button and BGM1.
    static SoundSFXType ConvertStringToSoundSFXType(std::string_view clipName);
    static SoundBGMType ConvertStringToSoundBGMType(std::string_view clipName);

private:
    /// Players that share a master volume and a mute switch.
    struct Channel {
        Ref<Node> parent;
        std::vector<Ref<SoundPlayer>> players;
        float masterVolume = 1;
        bool isMute = false;

        void Create(Node* node, int playerCount);
        SoundPlayer* AddPlayer();
        /// A free player, or a paused one that holds this sound; a new one when there is neither.
        SoundPlayer* Take(int soundIndex);
        std::vector<SoundPlayer*> Holding(int soundIndex) const;
        void Refresh();
    };

    void LoadClips(const std::vector<std::string>& paths);
    void ReadSavedOption();
    void OnAudioConfigurationChanged(bool hasDeviceChanged);
    Routine RepeatSFX(SoundSFXType effect, int loopCount, float delay, float volume);

    Channel m_music;
    Channel m_effects;
    std::map<std::string, AudioClip, std::less<>> m_clips;
};
