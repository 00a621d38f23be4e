/*
 * Opens reward popups over a farm, moves them along with short scripts and checks both what they
 * show and what they leave in the save. Gems that are won wait in m_storageGem while their icons
 * fly and end up in m_gem, so the paying tests read both: the first must be back at 0 once the
 * second has grown. Those tests note the balance before the popup opens and compare with it
 * afterwards.
 */
#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/ItemRows.h"
#include "engine/render/Shine.h"
#include "game/effects/EffectsForUI.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemNotice.h"
#include "playtest/Sight.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/rewards/UIADBoost.h"
#include "ui/rewards/UITutorialReward.h"
#include "ui/rewards/UIWastelandReward.h"

namespace {

class RewardPopupsTest : public GameFixture<Start::Farm> {
protected:
    DataSaveUserInfo& User() { return Save().UserData(); }
    static bool ShowsCell(const char* cell)
    {
        return GetUI<UIWastelandReward>()->GetNode()->Find(cell)->IsActiveInHierarchy();
    }
};

TEST_F(RewardPopupsTest, TheTutorialsRewardEndsItAndItsGemsFlyHomeAlsoByTheBackKey)
{
    const int gems = User().m_gem;
    // The amount comes from the reward table, so the test follows a change there. Only the first
    // row is counted, and the list must hold at least one.
    const int reward =
        Game::Tables().ItemInfo().GetContentsRewardInfo(RewardContentsType::Tutorial_Reward).front().reward_count;
    User().m_tutorialState = TutorialState::Tutorial_7;
    OpenUI<UITutorialReward>();
    Play("wait 1\nback\ngone UITutorialReward\nwait 4");
    EXPECT_EQ(User().m_tutorialState, TutorialState::Tutorial_Complete);
    EXPECT_EQ(User().m_gem, gems + reward);
    EXPECT_EQ(User().m_storageGem, 0);
}

TEST_F(RewardPopupsTest, TheTutorialsGemsRiseOnlyALittleAboveTheirPictureBeforeTheyFly)
{
    User().m_tutorialState = TutorialState::Tutorial_7;
    // Taken before the tap, because the icons' offsets below are measured from where the picture
    // stood then.
    const Vec2 start = OpenUI<UITutorialReward>()->GetNode()->Find("m_rectTransformGem")->GetPosition();
    Play("wait 1\ntap m_buttonOk");
    // Icons rise to their burst point in 0.3 s and wait there 0.5 s; none has set off for home yet. The fly-in
    // screen's opening swells a little, hence the margin.
    Wait(0.5);
    const auto gems =
        Managers::UI()->GetLayerParent(DisplayLayerType::Local_Effect)->GetComponentsInChildren<EffectGemForUI>();
    // Counted because the loop alone would also pass with no icon on screen.
    int shown = 0;
    for (const EffectGemForUI* gem : gems) {
        if (!gem->GetNode()->IsActiveInHierarchy())
            continue;
        ++shown;
        const Vec2 offset = Vec2(gem->GetNode()->GetPosition()) - start;
        EXPECT_LE(std::abs(offset.x), 1.1f);
        EXPECT_GE(offset.y, -0.05f);
        EXPECT_LE(offset.y, 0.85f);
    }
    EXPECT_EQ(shown, 10);
}

TEST_F(RewardPopupsTest, TheAdBoostShowsOnlyARunningTimersTime)
{
    Save().SetOpenContentState(OpenContentType::ADBoost, true);
    Node& popup = *OpenUI<UIADBoost>()->GetNode();
    Wait(1);
    const struct {
        TimerState state;
        std::string shown;
        bool isShining;
    } ticks[] = {{TimerState::Start, "00:00:00", true},
                 {TimerState::TimeIn, "01:30:00", false},
                 {TimerState::TimeOut, "00:00:00", true}};
    for (const auto& [state, shown, isShining] : ticks) {
        SCOPED_TRACE(EnumName(state));
        // Each notice carries the same 90 minutes, so 01:30:00 may appear for TimeIn alone; Start
        // and TimeOut must show zeros in spite of it.
        Game::Notice().NoticeTimerBoost.SendEventNotice(BoostMultiplyType::AD, state, TimeSpan::FromMinutes(90));
        EXPECT_EQ(popup.Find("m_textTime")->GetComponent<Text>()->GetText(), shown);
        EXPECT_EQ(popup.Find("m_buttonShow")->GetComponent<Shine>()->IsEnabled(), isShining);
    }
}

TEST_F(RewardPopupsTest, AWastelandPaysWhenItsPopupFillsAndMovesItsGemsOnce)
{
    constexpr int BoostIndex = 2;
    const int gems = User().m_gem;
    const int boosts = Game::Items().GetItemBoost(BoostIndex);
    int closings = 0;
    const TableRewardWasteland reward{.index = 0, .gem = 20, .boost_index = BoostIndex};
    OpenUI<UIWastelandReward>()->SetData(0, &reward, [&closings] { ++closings; });
    // SetData pays by itself: the gems are in storage and the boost is counted before the script
    // closes the popup.
    EXPECT_EQ(User().m_storageGem, 20);
    EXPECT_EQ(Game::Items().GetItemBoost(BoostIndex), boosts + 1);
    EXPECT_TRUE(ShowsCell("m_rewardGem") && ShowsCell("m_rewardBoost"));
    // The title counts from one, so index 0 reads as Wasteland 1.
    Play("wait 1\nsee \"Wasteland 1 is cleared\"\nsee x20\nback\ngone UIWastelandReward");
    EXPECT_EQ(User().m_gem, gems + 20);
    EXPECT_EQ(User().m_storageGem, 0);
    EXPECT_EQ(closings, 1);

    // Names neither gems nor a boost, so both cells must stay hidden and the balances must not
    // move, yet the closing callback still runs.
    const TableRewardWasteland nothing{.index = 1};
    OpenUI<UIWastelandReward>()->SetData(1, &nothing, [&closings] { ++closings; });
    EXPECT_FALSE(ShowsCell("m_rewardGem") || ShowsCell("m_rewardBoost"));
    Play("wait 1\nsee \"Wasteland 2 is cleared\"\ntap m_buttonOk\ngone UIWastelandReward");
    EXPECT_EQ(User().m_gem, gems + 20);
    EXPECT_EQ(Game::Items().GetItemBoost(BoostIndex), boosts + 1);
    EXPECT_EQ(closings, 2);
}

} // namespace
