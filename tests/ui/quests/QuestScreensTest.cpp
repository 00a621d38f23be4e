/*
 * Tests the offline reward, the gold quest, the quest line, research, achievements and the art
 * quest from the tap that opens each screen to what the wallet and the save hold afterwards.
 * Rewards first become pending and reach the wallet while icons fly, so the tests read the pending
 * amount right after an answer, or wait for the flight to end before they read the wallet. The art
 * tests use a farm with all pens and announce the last one to bring in the artist.
 */
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupSheepfold.h"
#include "engine/Engine.h"
#include "game/contents/ContentAchievement.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/contents/ContentQuest.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/units/events/ArtistNormal.h"
#include "shell/sound/ManagerSound.h"
#include "shell/sound/SoundPlayer.h"
#include "support/GameFixture.h"

namespace {

class OfflineRewardTest : public GameFixture<Start::Midgame> {
protected:
    /// Returns what is offered.
    BigInteger ComeBackAfterAnHour()
    {
        // Something else greets the returning player first, and back closes it so that the reward
        // popup can come up.
        Play("away 3600\nwait 0.2\nback\nuntil UIOfflineReward");
        return Game::Contents().OfflineReward().GetOfflineGold();
    }

    /// The pending gold at the moment the popup goes, which is the reward alone: the farm's own income is not pending.
    BigInteger Paid() { return Game::Wallet().GetStorageGold(); }
};

TEST_F(OfflineRewardTest, EveryWayOutPaysOnce)
{
    for (const char* wayOut : {"tap m_btnReceive", "tap UIOfflineReward/m_btnClose", "back"}) {
        // A fresh absence for each way out, as the reward can be taken once.
        const BigInteger offered = ComeBackAfterAnHour();
        Play(wayOut);
        EXPECT_FALSE(Sight::IsOpen("UIOfflineReward")) << wayOut;
        EXPECT_EQ(Paid(), offered) << wayOut;
        // The pending gold must be down to zero before the next round, or what is left would be
        // added to the next reward.
        Play("gone UIEffectWealth 10");
        EXPECT_EQ(Game::Wallet().GetStorageGold(), 0);
    }
    // After a restart the popup must not come back with a reward that was already paid.
    Play("restart\nuntil UIGame\nwait 2\ngone UIOfflineReward");
}

TEST_F(OfflineRewardTest, OnlyAWholeAdTriplesIt)
{
    const BigInteger offered = ComeBackAfterAnHour();
    // The ad is closed after 1 s. The popup has to stay open with nothing paid, so that the offer
    // can still be taken.
    Play("wait 2\ntap m_btnReceiveAds\nwait 1\nback\ngone UIBlack 5");
    ASSERT_TRUE(Sight::IsOpen("UIOfflineReward"));
    EXPECT_EQ(Paid(), 0);

    Play("wait 3\ntap m_btnReceiveAds\nwait 6\nback\ngone UIOfflineReward 5");
    EXPECT_EQ(Paid(), offered * 3);
    // Two ads were started but only the one watched to its end counts.
    EXPECT_EQ(Save().GetAccrueCount(AccrueCountType::ShowADReward), 1);
}

using QuestScreensTest = GameFixture<Start::Midgame>;

TEST_F(QuestScreensTest, TheGoldQuestPaysAProductAndGoldOrGems)
{
    constexpr int Rounds = 3;
    // Adds up the counts and not the entries, since a product already owned raises the count of
    // its entry.
    const auto countProducts = [this] {
        int count = 0;
        for (const auto& product : Save().UserData().m_listProduct)
            count += product->count;
        return count;
    };
    const int products = countProducts();
    for (int round = 0; round < Rounds; ++round) {
        // The full goal is added each time, which is enough whatever the quest already holds.
        Game::Wallet().AddGold(Game::Contents().Quest().GetTargetQuestGold());
        Play("tap m_buttonQuestGold\nuntil UIQuestGoldReward");
        // Comparing the two tests for inequality means exactly one of them is true: gold or gems
        // are pending, not both and not neither.
        EXPECT_NE(Game::Wallet().GetStorageGold() > 0, Game::Wallet().GetStorageGem() > 0);
        Play("tap m_buttonOk\nback\ngone UIQuestGoldReward 2");
        EXPECT_EQ(Game::Wallet().GetStorageGold() + Game::Wallet().GetStorageGem(), 0);
    }
    EXPECT_EQ(Game::Contents().Quest().GetQuestGoldCompletedCount(), Rounds);
    EXPECT_EQ(countProducts(), products + Rounds);
    // The products arrive quietly: they count for no achievement, and a set they complete opens at a tap on its chest.
    EXPECT_EQ(Game::Progress().GetDataSaveAchievement(static_cast<int>(ACHIEVEMENT_TYPE::PRODUCT_GET))->currentCount,
              0);
}

TEST_F(QuestScreensTest, TheLastQuestLeadsToTheClosingPage)
{
    const DataGroupContents& tables = Game::Tables().ContentsInfo();
    // Stops on the last quest, the one for which the table has no next entry.
    while (tables.GetQuestOrderInfo(Game::Progress().GetCurrentQuestOrderIndex() + 1))
        Game::Progress().SetNextQuestOrder();
    Play("tap m_buttonQuest\nuntil UIQuest");
    // An amount meant to exceed any goal, so the test need not know which quest comes last.
    Game::Progress().AddQuestValue(static_cast<QuestType>(Game::Progress().GetCurrentQuestOrderInfo()->quest_index),
                                   10'000);
    Play("tap m_buttonReward\nsee \"every quest\"\ntap m_buttonOk\ngone UIQuest");
    EXPECT_EQ(Game::Wallet().GetResearchPoint(), 1);
}

TEST_F(QuestScreensTest, ResearchRunsThroughEveryTierForExactlyItsCost)
{
    constexpr int Points = 1000;
    const DataGroupContents& tables = Game::Tables().ContentsInfo();
    Game::Wallet().AddResearchPoint(Points);
    Play("tap m_buttonResearch\nuntil UIResearchList");
    int spent = 0;
    for (int tier = 0; tier < tables.GetResearchOrderTotalCount(); ++tier) {
        // Stops the test if a tier did not open, since the taps below would then look for slots of
        // the wrong tier.
        ASSERT_EQ(Save().GetCurrentResearchIndex(), tier);
        for (const SlotResearchOrderData& research : tables.GetSlotResearchOrderData(tier))
            for (int level = 0; level < research.m_max_level; ++level) {
                Tap(fmt::format("slot_{}/m_buttonUpgrade", research.m_index));
                // The cost is charged for each level, so a research of 5 levels at 2 points takes
                // 10.
                spent += research.m_cost;
            }
        // There is no tier to go on to once everything is researched, so the last round leaves the
        // button alone.
        if (!Game::Progress().CheckCompletedResearchUpgrade())
            Tap("m_buttonTier");
    }
    EXPECT_TRUE(Game::Progress().CheckCompletedResearchUpgrade());
    EXPECT_EQ(Game::Wallet().GetResearchPoint(), Points - spent);
    EXPECT_TRUE(Sight::Shows("Max"));
}

TEST_F(QuestScreensTest, AnAchievementPaysEachStepAndCarriesTheSurplusOver)
{
    const auto steps = Game::Progress().GetTableAchievementTargets(static_cast<int>(ACHIEVEMENT_TYPE::UPGRADE_FACTORY));
    const int gems = Game::Wallet().GetGem();
    // Enough for two steps and 3 more. With targets of 10 and 20 that would be 33: the first claim
    // leaves 23, the second 3, which then counts towards the third step.
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::UPGRADE_FACTORY,
                                                  steps[0].target + steps[1].target + 3);
    // The gems fly to the wallet, so it is read only after the flight is over.
    Play("tap m_buttonAchievement\nuntil UIAchievement\ntap m_btnReward\ntap m_btnReward\ngone UIEffectWealth 10");
    EXPECT_EQ(Game::Wallet().GetGem(), gems + steps[0].reward_gem + steps[1].reward_gem);
    EXPECT_TRUE(Sight::Shows(fmt::format("3/{}", steps[2].target)));

    // One that nothing advances has no steps: it is listed, complete from the start.
    Play("drag 300 1100 300 200\nwait 1\nsee \"Fresh start\"\nsee \"Front row\"");
    EXPECT_TRUE(Sight::Shows("MAX"));
}

using ArtQuestTest = GameFixture<Start::Full>;

TEST_F(ArtQuestTest, AnArtistSetToWorkCatchesTheFeverBeforeHePaces)
{
    constexpr int LastPen = GameSystemData::MaxSheepfold - 1;
    // The notice about the last pen is what brings the artist onto the farm.
    Game::Notice().NoticeChangeSheepfold.SendEventNotice(LastPen, Game::Maker().GetSheepfold(LastPen),
                                                         EventSheepfoldState::Open);
    Wait(1);
    auto* artist = Engine::Get().Root().GetComponentInChildren<ArtistNormal>();
    ASSERT_TRUE(artist);
    artist->EventState(EventUnitState::Active);
    const Animator& animator = *artist->GetNode()->GetComponentInChildren<Animator>();
    // Checked without a wait: the change into the fever has to start with the call, and the pacing
    // follows within the second.
    EXPECT_TRUE(animator.IsPlaying("IdleToFever"));
    Wait(1);
    EXPECT_TRUE(animator.IsPlaying("Move_Fever"));
}

TEST_F(ArtQuestTest, TheArtistAsksLeavesAndPaysWithThePainting)
{
    constexpr int LastPen = GameSystemData::MaxSheepfold - 1;
    Game::Notice().NoticeChangeSheepfold.SendEventNotice(LastPen, Game::Maker().GetSheepfold(LastPen),
                                                         EventSheepfoldState::Open);
    EXPECT_TRUE(Game::Maker().CheckEventArtistUnit());
    Play("look pen 29\ndrag 360 900 360 500\nwait 1\ntap m_buttonArtist\ntap m_btnYes\ntap m_btnConfirm");
    // He leaves as soon as the quest is accepted; before that the same check found him.
    EXPECT_FALSE(Game::Maker().CheckEventArtistUnit());
    Play("expect map.0.m_questArtState == ACCEPT_QUEST");

    // The goals are found to be met at the next start, when there is no artist to send away.
    const auto farm = Game::Farm().GetCurrentMapData();
    // The goals are met by writing the highest levels into the data: the table's maximum for the
    // factory, and for each pen as many levels as it has upgrade rows.
    farm->m_factoryData->m_level = Game::Tables().FactoryInfo().GetMaxUpgradeCount();
    for (const auto& pen : farm->m_listSheepfoldData)
        pen->m_level = static_cast<int>(Game::Tables().SheepfoldInfo().GetSheepfoldUpgradeInfo(pen->m_index).size());
    // The short wait at the end gives a sound started with the popup time to be playing when the
    // players are checked.
    Play(R"(restart
            until UIGame
            wait 3
            tap m_buttonQuestArt
            tap m_btnConfirm
            until UIQuestArtReward
            wait 0.05)");
    // The reward shows the art and nothing goes off around it.
    for (const SoundPlayer* player : Managers::Sound()->GetAllSFXSoundPlayer(SoundSFXType::Fireworks))
        EXPECT_FALSE(player->IsPlay());
    Play(R"(tap m_btnConfirm
            expect map.0.m_questArtState == END_QUEST
            expect map.0.m_state == COMPLETE)");
    // The painting counts as owned only after the confirmation, together with the end of the quest
    // and the completed map.
    EXPECT_TRUE(Game::Progress().GetSaveArt(0)->isGet);
}

} // namespace
