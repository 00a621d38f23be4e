#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/ItemRows.h"
#include "game/systems/GameSystemDataItems.h"
#include "playtest/Sight.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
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
    const int reward =
        Game::Tables().ItemInfo().GetContentsRewardInfo(RewardContentsType::Tutorial_Reward).front().reward_count;
    User().m_tutorialState = TutorialState::Tutorial_7;
    OpenUI<UITutorialReward>();
    Play("wait 1\nback\ngone UITutorialReward\nwait 4");
    EXPECT_EQ(User().m_tutorialState, TutorialState::Tutorial_Complete);
    EXPECT_EQ(User().m_gem, gems + reward);
    EXPECT_EQ(User().m_storageGem, 0);
}

TEST_F(RewardPopupsTest, AWastelandPaysWhenItsPopupFillsAndMovesItsGemsOnce)
{
    constexpr int BoostIndex = 2;
    const int gems = User().m_gem;
    const int boosts = Game::Items().GetItemBoost(BoostIndex);
    int closings = 0;
    const TableRewardWasteland reward{.index = 0, .gem = 20, .boost_index = BoostIndex};
    OpenUI<UIWastelandReward>()->SetData(0, &reward, [&closings] { ++closings; });
    EXPECT_EQ(User().m_storageGem, 20);
    EXPECT_EQ(Game::Items().GetItemBoost(BoostIndex), boosts + 1);
    EXPECT_TRUE(ShowsCell("m_rewardGem") && ShowsCell("m_rewardBoost"));
    Play("wait 1\nsee \"Wasteland 1 is cleared\"\nback\ngone UIWastelandReward");
    EXPECT_EQ(User().m_gem, gems + 20);
    EXPECT_EQ(User().m_storageGem, 0);
    EXPECT_EQ(closings, 1);

    const TableRewardWasteland nothing{.index = 1};
    OpenUI<UIWastelandReward>()->SetData(1, &nothing, [&closings] { ++closings; });
    EXPECT_FALSE(ShowsCell("m_rewardGem") || ShowsCell("m_rewardBoost"));
    Play("wait 1\nsee \"Wasteland 2 is cleared\"\ntap m_buttonOk\ngone UIWastelandReward");
    EXPECT_EQ(User().m_gem, gems + 20);
    EXPECT_EQ(Game::Items().GetItemBoost(BoostIndex), boosts + 1);
    EXPECT_EQ(closings, 2);
}

} // namespace
