/*
 * Plays the shared popups, the toast, the sort panel and the rewarded ad button through scripted
 * taps, waits and back keys, then checks what stays open and which callbacks ran. Parts that are
 * no screens of their own are put under an open notice popup by Host. The ad tests build on that
 * with a fixture that waits for a loaded ad, counts rewards and closes, and offers one check that
 * clock and back key are free again.
 */
#include "engine/base/Time.h"
#include "engine/resources/Templates.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/common/RewardedAd.h"
#include "ui/common/RewardedAdButton.h"
#include "ui/common/SortBy.h"
#include "ui/common/UICompleteContents.h"
#include "ui/common/UINoticePopup.h"

namespace {

class SharedPopups : public GameFixture<> {
protected:
    /// Shows a part on its own, in the middle of a popup that stands for any screen.
    template <class T>
    T* Host(std::string_view part)
    {
        return Templates::Instantiate<T>(part, UINoticePopup::Show({})->GetNode());
    }
};

TEST_F(SharedPopups, NoticeRunsTheCallbacksOfTheAnswerGiven)
{
    using enum UINoticePopup::BUTTON_TYPE;
    const std::tuple<UINoticePopup::BUTTON_TYPE, const char*, const char*> cases[] = {
        {OK, "tap m_btnConfirm", "confirm "},      {YES_NO, "tap m_btnYes", "yes "}, {YES_NO, "tap m_btnNo", "no "},
        {YES_NO, "tap m_btnClose", "confirm no "}, {YES_NO, "back", "confirm no "},
    };
    // The calls are joined in one string, so a callback that runs twice or out of order fails too:
    // closing a yes-or-no popup must give "confirm no ", not the reverse.
    for (const auto& [buttons, answer, expected] : cases) {
        std::string calls;
        UINoticePopup::Show({.buttonType = buttons,
                             .onConfirm = [&calls] { calls += "confirm "; },
                             .onYes = [&calls] { calls += "yes "; },
                             .onNo = [&calls] { calls += "no "; }});
        Play(answer);
        EXPECT_EQ(calls, expected) << answer;
        EXPECT_FALSE(GetUI<UINoticePopup>()) << answer;
    }
}

TEST_F(SharedPopups, NoticeShownByAnAnswerStaysOpen)
{
    // The second popup opens from inside the first one's callback, so closing the first must not
    // take the new one with it.
    UINoticePopup::Show({.contents = "First", .onConfirm = [] { UINoticePopup::Show({.contents = "Second"}); }});
    Play("tap m_btnConfirm\nsee \"Second\"\ntap m_btnConfirm");
    EXPECT_FALSE(GetUI<UINoticePopup>());
}

TEST_F(SharedPopups, BackKeyAsksBeforeQuitting)
{
    Play("back\nuntil UIGameQuit\ntap m_buttonCancel");
    EXPECT_FALSE(HasQuit());
    Play("back\nuntil UIGameQuit\ntap m_buttonGameQuit");
    EXPECT_TRUE(HasQuit());
}

TEST_F(SharedPopups, ToastRestartsItsThreeSeconds)
{
    auto* toast = Host<UICompleteContents>("Parts/CompleteToast");
    toast->Init(UICompleteContents::CONTENTS_TYPE::QUEST);
    toast->Show();
    Wait(2);
    toast->Show();
    // This is 4.9 s after the first Show but only 2.9 s after the second, so the toast is still up
    // only if its time restarted. At 3.5 s it must be gone, fade included.
    Wait(2.9);
    EXPECT_TRUE(Sight::Shows("All quests done!"));
    EXPECT_EQ(toast->GetNode()->GetOpacity(), 1);
    Wait(0.6);
    EXPECT_FALSE(toast->IsActiveSelf());
}

TEST_F(SharedPopups, SortPanelClosesOnlyOnANewOrder)
{
    std::vector<SortByType> reported;
    Host<SortBy>("Parts/SortBy")->Initialize(SortByType::Grade, [&](SortByType type) { reported.push_back(type); });
    // Grade is already the order, so its tap reports nothing and leaves the panel up for the tap
    // on Obtained.
    Play("tap m_buttonSort\ntap Grade\ntap Obtained");
    EXPECT_EQ(reported, std::vector{SortByType::Obtained});
    EXPECT_FALSE(Sight::Shows("Sort by"));
}

class AdFlow : public SharedPopups {
protected:
    AdFlow()
    {
        Until("a loaded ad", RewardedAd::IsReady);
        m_button = Host<RewardedAdButton>("Parts/AdButton");
        m_button->OnRewarded.Add([this] { ++m_rewards; });
        m_button->OnClosed.Add([this] { ++m_closes; });
    }
    void ExpectTheBackKeyIsBack()
    {
        EXPECT_EQ(m_closes, 1);
        EXPECT_EQ(Time::Scale(), 1);
        // Back has to reach the popup that Host opened; while an ad holds the key, that popup
        // stays.
        Back();
        EXPECT_FALSE(GetUI<UINoticePopup>());
    }

    Ref<RewardedAdButton> m_button;
    int m_rewards = 0;
    int m_closes = 0;
};

TEST_F(AdFlow, AWatchedAdPaysOnce)
{
    Play("tap m_objActive\nwait 8");
    // The first ad is still on screen after 8 s, so a second one is refused and its callback must
    // not run.
    EXPECT_FALSE(RewardedAd::Show([] { ADD_FAILURE() << "a second ad paid"; }));
    Play("back\nwait 5");
    EXPECT_EQ(m_rewards, 1);
    ExpectTheBackKeyIsBack();
}

TEST_F(AdFlow, AnAdClosedEarlyPaysNothing)
{
    Play("tap m_objActive\nwait 1");
    EXPECT_EQ(Time::Scale(), 0);
    Play("back\nwait 1");
    EXPECT_EQ(m_rewards, 0);
    ExpectTheBackKeyIsBack();
}

TEST_F(AdFlow, AnAdThatNeverComesHoldsTheBackKeyOnlyBriefly)
{
    // Both back presses are swallowed while the ad is awaited, which is why the popup is still
    // there. After 3.5 s the wait has been given up and reported as a close.
    Play("service ads silent\ntap m_objActive\nback\nback");
    EXPECT_TRUE(GetUI<UINoticePopup>());
    Wait(3.5);
    EXPECT_EQ(m_rewards, 0);
    ExpectTheBackKeyIsBack();
}

TEST_F(AdFlow, WithoutAnAdOnlyAFreeOfferCanBeTaken)
{
    Play("service ads fail\ntap m_objActive\nwait 10\nsee \"Loading ad\"");
    EXPECT_FALSE(m_button->GetButton()->IsInteractable());
    EXPECT_FALSE(RewardedAd::Show({}));
    EXPECT_FALSE(RewardedAd::IsPlaying());
    Play("service network fail\nwait 1\nsee \"No internet\"");

    m_button->SetFree(true);
    Tap("m_objActive");
    // One reward in all: the free tap paid, and the earlier tap without an ad did not.
    EXPECT_EQ(m_rewards, 1);
}

} // namespace
