#include "shell/services/AdManager.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "platform/desktop/StandInCards.h"
#include "shell/Managers.h"
#include "shell/services/GameServiceManager.h"
#include "shell/sound/ManagerSound.h"
#include "support/ServicesFixture.h"

using testing::HasSubstr;

namespace {

class AdManagerTest : public ServicesFixture {
protected:
    AdManagerTest()
    {
        Managers::Instance();
        m_ads.Init();
        // Lets the first load finish, so that tests begin with an ad ready.
        Settle();
    }

    void ShowReward()
    {
        m_ads.ShowReward(REWARD_AD_TYPE::NORMAL, Note("open"), Note("close"), Note("reward"));
        // No callback may run inside the call itself. The diary has to be emptied before this
        // helper is used again.
        EXPECT_TRUE(m_diary.empty());
        Settle();
    }

    void NoteStates()
    {
        m_ads.AddEventChangeRewardState([this](AD_STATE state) { m_diary.push_back(EnumName(state)); });
    }

    // Plays one absence: the moment of leaving is noted, the real clock jumps ahead, and the
    // return may bring an ad.
    void ComeBackAfter(double seconds)
    {
        m_ads.SetPauseTime();
        m_engine.SkipRealTime(seconds);
        m_ads.ShowPauseInterstitial();
        Settle();
    }

    static std::size_t CardCount() { return Engine::Get().Root().GetComponentsInChildren<StandInAd>().size(); }

    AdManager& m_ads = *AdManager::Instance();
};

TEST_F(AdManagerTest, AWatchedAdHoldsTheGameStillPaysAndRestoresSpeedAndThePlayersMute)
{
    ManagerSound& sound = *Managers::Sound();
    // The music is muted beforehand to tell the player's own mute, which must stay, from the one
    // that lasts as long as the ad.
    sound.ChangeSoundOptionBGMMute(true);
    Time::SetScale(1.5f);

    ShowReward();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(sound.GetMuteSFX());
    // The reward is earned by sitting through the countdown.
    Play(StandInAd::CountdownSeconds + 1);
    TapOn("m_btnDone");
    Settle();

    EXPECT_EQ(TakeDiary(), (Diary{"open", "reward", "close"}));
    // The speed from before the ad comes back, not simply 1.
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_FALSE(sound.GetMuteSFX());
    EXPECT_TRUE(sound.GetMuteBGM());
    EXPECT_EQ(m_ads.GetRewardState(), AD_STATE::LOAD_SUCCESS);
    EXPECT_THAT(ReadEventLog(), HasSubstr(R"("event":"af_ad_view","af_adrev_ad_type":"REWARD")"));
}

TEST_F(AdManagerTest, ClosingEarlyPaysNothingAndTheBackKeyGoesNoFurther)
{
    ShowReward();
    TapOn("m_btnClose");
    // Waiting out the countdown shows that no reward arrives late.
    Play(StandInAd::CountdownSeconds + 1);
    EXPECT_EQ(TakeDiary(), (Diary{"open", "close"}));

    ShowReward();
    Input::Get().Post({DisplayEvent::Kind::Back});
    Step();
    // The ad used up the key, so the game must not see it as well.
    EXPECT_FALSE(Input::Get().WasBackPressed());
    Settle();
    EXPECT_EQ(TakeDiary(), (Diary{"open", "close"}));
    EXPECT_EQ(Time::Scale(), 1);

    Input::Get().Post({DisplayEvent::Kind::Back});
    Step();
    EXPECT_TRUE(Input::Get().WasBackPressed());
}

TEST_F(AdManagerTest, FailuresAreRetriedAfterFiveSecondsOfGameTime)
{
    SetMode("ads", StandInMode::fail);
    ShowReward();
    // An ad that fails to show reports just its close, without an open.
    EXPECT_EQ(TakeDiary(), Diary{"close"});
    EXPECT_EQ(Time::Scale(), 1);

    NoteStates();
    Play(4.5);
    EXPECT_EQ(TakeDiary(), Diary{});
    Play(1);
    // 4.5 + 1 seconds is past the wait of five.
    EXPECT_EQ(TakeDiary(), (Diary{"LOADING", "LOAD_FAIL"}));

    // At a time scale of 0 the wait stands still, so ten seconds bring no retry.
    Time::SetScale(0);
    Play(10);
    EXPECT_EQ(TakeDiary(), Diary{});

    // Asking loads at once, and calls off the retry that was waiting.
    SetMode("ads", StandInMode::ok);
    Time::SetScale(1);
    EXPECT_EQ(m_ads.GetRewardState(), AD_STATE::LOADING);
    Play(10);
    EXPECT_EQ(TakeDiary(), (Diary{"LOADING", "LOAD_SUCCESS"}));
}

TEST_F(AdManagerTest, ASilentServiceLeavesTheGameRunningAndALateOneStillShows)
{
    SetMode("ads", StandInMode::silent);
    ShowReward();
    Play(StandIn::LateSeconds + 1);
    EXPECT_EQ(Time::Scale(), 1);

    // Nothing is ready, so this request only starts a load.
    SetMode("ads", StandInMode::ok);
    ShowReward();
    EXPECT_EQ(TakeDiary(), Diary{});

    SetMode("ads", StandInMode::late);
    ShowReward();
    EXPECT_EQ(TakeDiary(), Diary{});
    Play(StandIn::LateSeconds);
    EXPECT_EQ(TakeDiary(), Diary{"open"});
}

TEST_F(AdManagerTest, OnlyALongAbsenceOfThePlayersOwnEndsInAnInterstitial)
{
    // 9.9 seconds is too short an absence, and 10.5 further down is long enough.
    ComeBackAfter(9.9);
    EXPECT_EQ(CardCount(), 0u);

    // The login excuses the next absence, even one of 60 seconds, but not the one after it.
    GameServiceManager::Instance()->Login();
    ComeBackAfter(60);
    EXPECT_EQ(CardCount(), 0u);

    ComeBackAfter(10.5);
    EXPECT_EQ(CardCount(), 1u);
    EXPECT_EQ(Time::Scale(), 0);
    TapOn("m_btnClose");
    Settle();
    EXPECT_EQ(Time::Scale(), 1);

    ShowReward();
    ComeBackAfter(60);
    ComeBackAfter(60);
    EXPECT_EQ(CardCount(), 1u) << "no interstitial lands on top of the rewarded ad";
}

TEST_F(AdManagerTest, AnInterstitialThatCannotBeShownAnswersAtOnce)
{
    m_ads.SetRemoveAds(true);
    m_ads.ShowInterstitial(INTERSTITIAL_TYPE::NORMAL, Note("open"), Note("close"));
    // Both callbacks run without a Settle, so a caller waiting for the close can go on.
    EXPECT_EQ(TakeDiary(), (Diary{"open", "close"}));
}

} // namespace
