/*
 * Tests the sound manager: clips, the reuse of players, callbacks, repeats, and the pausing,
 * volume, muting and saved options of music and effects. The manager plays through SoundPlayer
 * components found below its node, each with an AudioSource beside it. PlayerCount and SourceOf
 * reach these directly, so the tests can check the actual sources and not just the manager's
 * answers.
 */
#include "shell/sound/ManagerSound.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "shell/Managers.h"
#include "shell/sound/SoundPlayer.h"
#include "support/ServicesFixture.h"

namespace {

class ManagerSoundTest : public ServicesFixture {
protected:
    std::size_t PlayerCount() { return m_sound.GetNode()->GetComponentsInChildren<SoundPlayer>().size(); }
    static AudioSource& SourceOf(SoundPlayer* player) { return *player->GetNode()->GetComponent<AudioSource>(); }

    ManagerSound& m_sound = *Managers::Sound();
};

TEST_F(ManagerSoundTest, EveryEffectAndTuneHasItsClip)
{
    // Walking the enums means that a newly added value without a clip fails here under its own
    // name.
    for (const SoundSFXType effect : EnumValues<SoundSFXType>())
        EXPECT_GT(m_sound.GetAudioClip(effect).Length(), 0.03) << EnumName(effect);
    for (const SoundBGMType track : EnumValues<SoundBGMType>())
        EXPECT_GE(m_sound.GetAudioClip(track).Length(), 40) << EnumName(track);

    EXPECT_EQ(ManagerSound::ConvertStringToSoundSFXType("16_Dogbark_small"), SoundSFXType::Dogbark);
    EXPECT_EQ(ManagerSound::ConvertStringToSoundSFXType("Typing"), SoundSFXType::Button);
}

TEST_F(ManagerSoundTest, PlayersAreAddedWhenAllAreBusyAndReusedAlsoAfterMuting)
{
    const std::size_t atStart = PlayerCount();
    // Six effects at once need exactly one player more than at the start, so the first round adds
    // it. The later rounds must manage with the same number, which fails if players are not given
    // back after a muted round.
    for (const bool isMute : {false, true, false}) {
        m_sound.SetSFXMute(isMute);
        for (int count = 0; count < 6; ++count)
            PlaySound(SoundSFXType::Button);
        EXPECT_EQ(SourceOf(m_sound.GetAllSFXSoundPlayer(SoundSFXType::Button).back()).IsMuted(), isMute);
        Play(1);
        EXPECT_EQ(PlayerCount(), atStart + 1);
    }
}

TEST_F(ManagerSoundTest, TheCallbackRunsOnlyWhenTheClipEndsByItself)
{
    // 99 is no effect, yet the callback runs within the call, so a caller waiting for the end is
    // not left hanging.
    m_sound.PlaySFX(static_cast<SoundSFXType>(99), 1, Note("missing"));
    EXPECT_EQ(TakeDiary(), Diary{"missing"});

    m_sound.PlaySFX(SoundSFXType::Wolf, 1, Note("stopped"));
    m_sound.PlaySFX(SoundSFXType::Seagull, 1, Note("resumed"));
    Step();
    m_sound.StopSFX(SoundSFXType::Wolf);
    m_sound.PauseSFX(SoundSFXType::Seagull, true);
    // Three seconds outlast the Seagull clip, as the last check shows, so its silence here comes
    // from the pause. The stopped Wolf loses its callback for good.
    Play(3);
    EXPECT_EQ(TakeDiary(), Diary{});
    m_sound.PauseSFX(SoundSFXType::Seagull, false);
    Play(3);
    EXPECT_EQ(TakeDiary(), Diary{"resumed"});
}

TEST_F(ManagerSoundTest, AnEffectCanBeStartedAgainFromItsOwnCallback)
{
    // The second sound is requested while the first is being ended; its player and callback must
    // not be cleared along with it.
    m_sound.PlaySFX(SoundSFXType::Button, 1, [this] { m_sound.PlaySFX(SoundSFXType::Seagull, 1, Note("second")); });
    Play(0.5);
    EXPECT_TRUE(m_sound.GetSFXSoundPlayer(SoundSFXType::Seagull));
    Play(2);
    EXPECT_EQ(TakeDiary(), Diary{"second"});
}

TEST_F(ManagerSoundTest, ALoopedEffectRepeatsInGameTime)
{
    const auto playing = [this] { return m_sound.GetAllSFXSoundPlayer(SoundSFXType::ExpeditionWave).size(); };
    m_sound.PlaySFXLoop(SoundSFXType::ExpeditionWave, 3, 0.2f);
    // With game time at a standstill only the first of the three repeats sounds; the others follow
    // once time runs again.
    Time::SetScale(0);
    Play(1);
    EXPECT_EQ(playing(), 1u);
    Time::SetScale(1);
    Play(2);
    EXPECT_EQ(playing(), 3u);
}

TEST_F(ManagerSoundTest, PausedMusicStaysPausedAndKeepsItsOwnVolume)
{
    m_sound.PlayBGM(SoundBGMType::BGM1);
    m_sound.PlayBGM(SoundBGMType::BGM2, 0.5f);
    SoundPlayer* music = m_sound.GetBGMSoundPlayer(SoundBGMType::BGM2);
    ASSERT_TRUE(music);
    Play(1);
    m_sound.SetPauseBGM(true);

    // None of these steps may start the paused music or lose its own volume. That volume of 0.5
    // times the master's 0.5 gives 0.25, which a float holds exactly.
    m_sound.SetBGMMute(true);
    m_sound.SetBGMMute(false);
    m_sound.SetBGMMasterVolume(0);
    m_sound.SetBGMMasterVolume(0.5f);
    Audio::Get().Reset();
    EXPECT_FALSE(music->IsPlay());
    EXPECT_EQ(SourceOf(music).GetVolume(), 0.25f);

    m_sound.SetPauseBGM(false);
    EXPECT_TRUE(music->IsPlay());
    // Playback goes on from the second reached before the pause; a restart would read close to 0.
    EXPECT_NEAR(SourceOf(music).GetTime(), 1, 0.1);
}

TEST_F(ManagerSoundTest, OnlyThePlayersOwnSwitchIsSaved)
{
    // Only this call goes through the player's option; SetBGMMute silences the music without
    // touching the save.
    m_sound.ChangeSoundOptionSFXMute(true);
    m_sound.SetBGMMute(true);
    const UserEnvironmentSoundOption& saved = Managers::Data()->SaveDataInfo().GameSound();
    EXPECT_TRUE(saved.GetMuteSFX());
    EXPECT_FALSE(saved.GetMuteBGM());
}

} // namespace
