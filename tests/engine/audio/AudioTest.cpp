/*
 * Plays a real clip on a headless engine and checks where playback stands after steps measured in
 * shares of the clip's length, so the figures hold whatever that length is. The decoder is also
 * read directly, for looping and for a file that is not a sound.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggReader.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <span>

class AudioTest : public testing::Test {
protected:
    AudioTest() { m_source->SetClip(m_clip); }
    void PassShareOfClip(double share) { m_engine.Step(m_clip.Length() * share); }

    Engine m_engine{{.isHeadless = true}};
    AudioClip m_clip = AudioClip::Load("Sounds/SFX/23_Coin_gathering");
    AudioSource* m_source = Node::Create("Speaker", &m_engine.Root())->AddComponent<AudioSource>();
};

TEST_F(AudioTest, EndsOnRealTimeAtItsPitchEvenWhenMuted)
{
    Time::SetScale(0);
    m_source->SetMute(true);
    m_source->Play();
    PassShareOfClip(0.5);
    m_source->SetPitch(2);
    // Half the clip at pitch 1 and 0.24 at pitch 2 make 0.98 of it; the next 0.02 brings it to
    // 1.02, past the end.
    PassShareOfClip(0.24);
    EXPECT_TRUE(m_source->IsPlaying());
    PassShareOfClip(0.02);
    EXPECT_FALSE(m_source->IsPlaying());

    m_source->SetLoop(true);
    // Setting the loop does not revive a source that has ended; it needs another Play.
    EXPECT_FALSE(m_source->IsPlaying());
    m_source->Play();
    PassShareOfClip(5.2);
    EXPECT_TRUE(m_source->IsPlaying());
    m_source->SetActive(false);
    EXPECT_FALSE(m_source->IsPlaying());
}

TEST_F(AudioTest, PausesHoldThePlace)
{
    m_source->Play();
    PassShareOfClip(0.4);
    m_source->Pause();
    EXPECT_FALSE(m_source->IsPlaying());
    PassShareOfClip(3);
    m_source->Play();
    Audio::Get().SetPaused(true);
    PassShareOfClip(3);
    Audio::Get().SetPaused(false);
    // Neither pause adds to the place: 0.4 before and 0.4 after make 0.8.
    PassShareOfClip(0.4);
    EXPECT_NEAR(m_source->GetTime() / m_clip.Length(), 0.8, 0.001);
}

TEST_F(AudioTest, LoopedDecodingStartsOverWithoutAGap)
{
    const std::vector<char> once = OggReader(m_clip.File()).Read(m_clip.Length() * 3, false);
    const std::vector<char> looped = OggReader(m_clip.File()).Read(m_clip.Length() * 3, true);
    ASSERT_GT(once.size(), 0u);
    ASSERT_GE(looped.size(), once.size() * 2);
    // The second pass must equal the first byte for byte; a gap at the seam would shift it.
    EXPECT_TRUE(std::ranges::equal(once, std::span(looped).subspan(once.size(), once.size())));
}

TEST_F(AudioTest, MissingAndBrokenClipsPlayNothing)
{
    m_source->SetClip(AudioClip::Load("Sounds/none"));
    m_source->Play();
    EXPECT_FALSE(m_source->IsPlaying());

    const TempFolder folder;
    const LogCapture log;
    // Looping over a file that yields nothing must still end, with one error that names the file.
    EXPECT_TRUE(OggReader(folder.Write("noise.ogg", "not a sound")).Read(1, true).empty());
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("noise.ogg")));
}
