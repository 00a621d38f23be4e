/*
 * Plays music and effects through two channels, whose players share a master volume and a mute
 * switch. Initialize reads the saved options, creates the players and loads the clips by name; a
 * play request then turns its enum value into a clip name and hands the clip to a player. Music
 * has a single player, so a new track replaces the old one, while effects add a player when none
 * can be taken and keep it. Initialize must come before any music call, because those use the
 * first music player without checking that it exists.
 */
#include "shell/sound/ManagerSound.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "shell/Managers.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/sound/SoundPlayer.h"

#include <algorithm>

namespace {

constexpr int EffectPlayersAtStart = 5;

// Gives the name a clip must carry to be found: an effect Coin with the value 3 becomes "03_Coin".
// Renaming or renumbering an enum value therefore needs a matching clip.
template <NamedEnum Sound>
std::string ClipName(Sound sound)
{
    return Format("{0:00}_{1}", static_cast<int>(sound), sound);
}

// Ignores the number: "03_Coin_2" leaves "Coin_2" after the first "_", and then "Coin". A name
// without "_", or one the enum does not know, gives the fallback.
template <NamedEnum Sound>
Sound ParseClipName(std::string_view clipName, Sound fallback)
{
    const std::size_t separator = clipName.find('_');
    if (separator == std::string_view::npos)
        return fallback;
    const std::string_view rest = clipName.substr(separator + 1);
    // Without a second "_" find returns npos, and substr then takes the whole rest.
    return ParseEnum<Sound>(rest.substr(0, rest.find('_'))).value_or(fallback);
}

UserEnvironmentSoundOption& SavedOption()
{
    return Managers::Data()->SaveDataInfo().GameSound();
}

} // namespace

void PlaySound(SoundSFXType effect, float volume)
{
    if (ManagerSound* sound = Managers::Sound())
        sound->PlaySFX(effect, volume);
}

void ManagerSound::Channel::Create(Node* node, int playerCount)
{
    parent = node;
    for (int count = 0; count < playerCount; ++count)
        AddPlayer();
}

SoundPlayer* ManagerSound::Channel::AddPlayer()
{
    Node* node = Node::Create(Format("SoundClip_{0}", parent->GetParent()->GetName()), parent);
    SoundPlayer* player = players.emplace_back(node->AddComponent<SoundPlayer>());
    // A player added later would otherwise start without the channel's present volume and mute.
    player->SetMaster(masterVolume, isMute);
    return player;
}

SoundPlayer* ManagerSound::Channel::Take(int soundIndex)
{
    for (SoundPlayer* player : players) {
        const AudioStateType state = player->GetSoundState();
        // A player paused on another sound is passed over, so that it can still be resumed. One
        // that plays while muted reports Mute and is not taken either.
        if (state == AudioStateType::Stop || (state == AudioStateType::Pause && player->GetSoundIndex() == soundIndex))
            return player;
    }
    return AddPlayer();
}

std::vector<SoundPlayer*> ManagerSound::Channel::Holding(int soundIndex) const
{
    std::vector<SoundPlayer*> holding;
    // Stopped players drop out because Stop resets their index to NoSound; the clip test drops
    // those that were given an empty clip.
    for (SoundPlayer* player : players)
        if (player->GetSoundIndex() == soundIndex && player->GetClip())
            holding.push_back(player);
    return holding;
}

void ManagerSound::Channel::Refresh()
{
    for (SoundPlayer* player : players)
        player->SetMaster(masterVolume, isMute);
}

void ManagerSound::Initialize()
{
    // A second run would create more players and add the audio listener again.
    if (m_isInit) {
        Log::Debug("is Init = {0}", m_isInit);
        return;
    }
    BaseManager::Initialize();
    // The channels have no players yet, so this just stores the settings; AddPlayer applies them
    // to the players created next.
    ReadSavedOption();
    m_music.Create(Node::Create("BGM", GetNode()), 1);
    m_effects.Create(Node::Create("SFX", GetNode()), EffectPlayersAtStart);
    LoadClips(ResourceLoader::LoadSoundBGM());
    LoadClips(ResourceLoader::LoadSoundEffect());
    Audio::Get().OnConfigurationChanged.Add({this, &ManagerSound::OnAudioConfigurationChanged});
}

void ManagerSound::LoadClips(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        const AudioClip clip = AudioClip::Load(path);
        // Music and effects share this map, and emplace keeps the first clip of a name, so a later
        // duplicate is ignored.
        m_clips.emplace(clip.Name(), clip);
    }
}

void ManagerSound::ReadSavedOption()
{
    const UserEnvironmentSoundOption& option = SavedOption();
    SetBGMMasterVolume(option.GetVolumeBGM());
    SetBGMMute(option.GetMuteBGM());
    SetSFXMasterVolume(option.GetVolumeSFX());
    SetSFXMute(option.GetMuteSFX());
}

void ManagerSound::OnAudioConfigurationChanged(bool hasDeviceChanged)
{
    Log::Debug("{}", hasDeviceChanged ? "Device was changed" : "Reset was called");
    // Restarts the music alone; effects are not played again.
    ReplayBGM();
}

void ManagerSound::PlaySFX(SoundSFXType effect, float volume, Callback<> onCompleted)
{
    const int index = static_cast<int>(effect);
    // An effect without a loaded clip still takes a player, with an empty clip.
    m_effects.Take(index)->Play(
        {.soundIndex = index, .clip = GetAudioClip(effect), .volume = volume, .onCompleted = std::move(onCompleted)});
}

void ManagerSound::PlaySFXLoop(SoundSFXType effect, int loopCount, float delay, float volume)
{
    StartRoutine(RepeatSFX(effect, loopCount, delay, volume));
}

Routine ManagerSound::RepeatSFX(SoundSFXType effect, int loopCount, float delay, float volume)
{
    for (int count = 0; count < loopCount; ++count) {
        PlaySFX(effect, volume);
        // The delay runs from start to start: 3 loops at 0.5 seconds begin at about 0, 0.5 and
        // 1.0. A clip longer than the delay overlaps itself on another player. A count of 0 or
        // less plays nothing.
        co_await Seconds(delay);
    }
}

void ManagerSound::PlaySFXDelay(SoundSFXType effect, float delay, float volume)
{
    After(delay, [this, effect, volume] { PlaySFX(effect, volume); });
}

// Reaches a sound that has already started; repeats and delayed plays still to come go on as
// planned.
void ManagerSound::StopSFX(SoundSFXType effect)
{
    if (SoundPlayer* player = GetSFXSoundPlayer(effect))
        player->Stop();
}

void ManagerSound::PauseSFX(SoundSFXType effect, bool isPause)
{
    if (SoundPlayer* player = GetSFXSoundPlayer(effect))
        player->SetPause(isPause);
}

SoundPlayer* ManagerSound::GetSFXSoundPlayer(SoundSFXType effect) const
{
    const std::vector<SoundPlayer*> players = GetAllSFXSoundPlayer(effect);
    // First in the order the players were created, which need not be the one that started first.
    return players.empty() ? nullptr : players.front();
}

std::vector<SoundPlayer*> ManagerSound::GetAllSFXSoundPlayer(SoundSFXType effect) const
{
    return m_effects.Holding(static_cast<int>(effect));
}

AudioClip ManagerSound::GetPlaySFXClipInfo(SoundSFXType effect) const
{
    const SoundPlayer* player = GetSFXSoundPlayer(effect);
    return player ? player->GetClip() : AudioClip();
}

void ManagerSound::PlayBGM(SoundBGMType track, float volume, float pitch)
{
    GetBGMSoundPlayer()->Play({.soundIndex = static_cast<int>(track),
                               .clip = GetAudioClip(track),
                               .volume = volume,
                               .pitch = pitch,
                               .isLoop = true});
}

void ManagerSound::StopBGM()
{
    GetBGMSoundPlayer()->Stop();
}

void ManagerSound::SetPauseBGM(bool isPause)
{
    GetBGMSoundPlayer()->SetPause(isPause);
}

void ManagerSound::SetPitchBGM(float pitch)
{
    GetBGMSoundPlayer()->SetPitch(pitch);
}

void ManagerSound::ReplayBGM()
{
    GetBGMSoundPlayer()->Replay();
}

SoundPlayer* ManagerSound::GetBGMSoundPlayer() const
{
    return m_music.players.front();
}

SoundPlayer* ManagerSound::GetBGMSoundPlayer(SoundBGMType track) const
{
    // The channel has one player, so any match means that player.
    return m_music.Holding(static_cast<int>(track)).empty() ? nullptr : GetBGMSoundPlayer();
}

void ManagerSound::ChangeSoundOptionSFXMute(bool isMute)
{
    SavedOption().SetMuteSFX(isMute);
    // Applies the saved values of both channels, so volumes and mutes set without saving are lost
    // here. ChangeSoundOptionBGMMute does the same.
    ReadSavedOption();
}

void ManagerSound::ChangeSoundOptionBGMMute(bool isMute)
{
    SavedOption().SetMuteBGM(isMute);
    ReadSavedOption();
}

void ManagerSound::SetSFXMute(bool isMute)
{
    m_effects.isMute = isMute;
    m_effects.Refresh();
}

void ManagerSound::SetBGMMute(bool isMute)
{
    m_music.isMute = isMute;
    m_music.Refresh();
    // Unmuting starts music that is no longer playing. Replay itself leaves a paused track alone
    // and does nothing after a stop, when there is no clip.
    for (SoundPlayer* player : m_music.players)
        if (!isMute && !player->IsPlay())
            player->Replay();
}

void ManagerSound::SetSFXMasterVolume(float volume)
{
    // Out-of-range values are pulled in: 1.4 becomes 1 and -0.2 becomes 0. The volume of a single
    // play is not limited here.
    m_effects.masterVolume = std::clamp(volume, 0.0f, 1.0f);
    m_effects.Refresh();
}

void ManagerSound::SetBGMMasterVolume(float volume)
{
    m_music.masterVolume = std::clamp(volume, 0.0f, 1.0f);
    m_music.Refresh();
}

AudioClip ManagerSound::GetAudioClip(SoundSFXType effect) const
{
    return GetAudioClip(ClipName(effect));
}

AudioClip ManagerSound::GetAudioClip(SoundBGMType track) const
{
    return GetAudioClip(ClipName(track));
}

AudioClip ManagerSound::GetAudioClip(std::string_view name) const
{
    // The map's std::less<> allows a search by string_view without building a string. An unknown
    // name gives an empty clip.
    const auto entry = m_clips.find(name);
    return entry == m_clips.end() ? AudioClip() : entry->second;
}

SoundSFXType ManagerSound::ConvertStringToSoundSFXType(std::string_view clipName)
{
    return ParseClipName(clipName, SoundSFXType::Button);
}

SoundBGMType ManagerSound::ConvertStringToSoundBGMType(std::string_view clipName)
{
    return ParseClipName(clipName, SoundBGMType::BGM1);
}
