/*
 * Plays a midgame save through offline income, quests, expeditions, skins, shop, collection,
 * stories and achievements, and checks the state each leaves behind. Time passes by moving the
 * device clock rather than by waiting, either between Quit and Restart or under the running game.
 * WaitTest runs the same body both ways, chosen by its bool parameter. Helpers look records up
 * through the Game accessors at the moment of use, because a test may restart the game halfway.
 * Many tests repeat a call to show that a claim or charge takes effect once.
 */
#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "game/contents/ContentAchievement.h"
#include "game/contents/ContentCollection.h"
#include "game/contents/ContentDailyAd.h"
#include "game/contents/ContentExpedition.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/contents/ContentQuest.h"
#include "game/contents/ContentShop.h"
#include "game/contents/ContentSkin.h"
#include "game/contents/ContentStory.h"
#include "game/contents/ContentWorldMap.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemTimer.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <limits>
#include <regex>

namespace {

// Durations passed to the helpers below are in seconds, so table values given in minutes or hours
// are multiplied by these first.
constexpr double Minute = 60;
constexpr double Hour = 3600;
// A quarter second of running, given to the game after a clock jump so that it can act on the new
// time before a test looks.
constexpr double Tick = 0.25;

GameSystemContents& Contents()
{
    return Game::Contents();
}

class ProgressionTest : public GameFixture<Start::Midgame> {
protected:
    // The order matters: the clock moves after Quit and before Restart, so the game meets the new
    // time while loading, not while running. References to save records should not be carried
    // across this call.
    void StayClosedFor(double seconds)
    {
        Quit();
        MoveDeviceClock(seconds);
        Restart();
        Until("Scene_Game");
        Wait(Tick);
    }

    // The running game sees the whole span as one jump, so timers that end inside it must be
    // settled in the short wait that follows. Negative seconds set the clock back.
    void KeepRunningFor(double seconds)
    {
        MoveDeviceClock(seconds);
        Wait(Tick);
    }

    // Adds the difference to the present balance, which is negative when lowering it: from 100
    // gems, SetGems(49) adds -51. It therefore passes through AddGem like an ordinary change, and
    // whatever reacts to gem changes reacts here too.
    void SetGems(int gems) { Game::Wallet().AddGem(gems - Game::Wallet().GetGem()); }
};

/// Every wait must end alike whether the game runs through it or is closed meanwhile.
class WaitTest : public ProgressionTest, public testing::WithParamInterface<bool> {
protected:
    void Pass(double seconds) { GetParam() ? StayClosedFor(seconds) : KeepRunningFor(seconds); }
};

// testing::Bool yields false and true, so each WaitTest runs twice, and the suffix in its name
// tells which way failed.
INSTANTIATE_TEST_SUITE_P(Game, WaitTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Closed" : "Running"; });

// The offline reward

/// What is offered after an absence; -1 when nothing is.
BigInteger OfflineGoldAfter(double seconds)
{
    // Backdates the map's offline time instead of moving the clock, so several absences can be
    // tried in one run. A negative argument puts the offline time in the future.
    Game::Farm().GetCurrentMapData()->SetOfflineTime(DateTime::Now().AddSeconds(-seconds));
    Contents().OfflineReward().CheckOfflineReward();
    return Game::Tables().LocalData().GetEnableOfflineReward() ? Contents().OfflineReward().GetOfflineGold() : -1;
}

TEST_F(ProgressionTest, AnAbsencePaysHalfItsIncomeFromThreeMinutesToSixHours)
{
    // Read once and used as the unit for the expected rewards below, so those hold as long as the
    // income does not change in between. Zero income would make the products meaningless, hence
    // the assertion.
    const BigInteger income = Game::Wallet().GetMapProductPerSecond();
    ASSERT_GT(income, 0);
    // One second under three minutes offers nothing. At 180 s, half the time is paid, 90 s of
    // income; 6 hours are 21,600 s and pay 10,800, and 10 hours pay no more than that.
    EXPECT_EQ(OfflineGoldAfter(179), -1);
    EXPECT_EQ(OfflineGoldAfter(180), income * 90);
    EXPECT_EQ(OfflineGoldAfter(6 * Hour), income * 10'800);
    EXPECT_EQ(OfflineGoldAfter(10 * Hour), income * 10'800);
    EXPECT_EQ(OfflineGoldAfter(-Hour), -1) << "the clock was set back";

    Save().SetResearchUpgrade(ResearchType::Increase_Idle_Gold);
    const int percent =
        Game::Tables().ContentsInfo().GetTableResearchInfo(ResearchType::Increase_Idle_Gold)->content_percent;
    // Half of 200 s is 100 s of income, and a bonus of percent hundredths on that is exactly
    // percent more seconds. With a 20 percent bonus this would be income * 120, with no rounding.
    EXPECT_EQ(OfflineGoldAfter(200), income * (100 + percent));

    // A completed map offers nothing, even for an hour that would otherwise pay.
    Game::Farm().SetMapState(MAP_STATE::COMPLETE);
    EXPECT_EQ(OfflineGoldAfter(Hour), -1);
}

TEST_F(ProgressionTest, AnAbsenceIsKeptUntilItIsTakenAndThenNeverPaidAgain)
{
    OfflineGoldAfter(Hour);
    StayClosedFor(0);
    // The unclaimed hour has to survive a restart. It is compared with at least, since the time
    // spent restarting may add to it.
    EXPECT_GE(Contents().OfflineReward().GetOfflineSeconds(), Hour);

    Contents().OfflineReward().CheckOfflineReward();
    Contents().OfflineReward().RecieveOfflineReward();
    // The claim is saved before Kill, so what loads next must already count the hour as taken.
    // Were it still pending, the seconds would come back as an hour or more instead of under a
    // minute.
    Game::Tables().DataSaveAll();
    Kill();
    Until("Scene_Game");
    EXPECT_LT(Contents().OfflineReward().GetOfflineSeconds(), Minute);
}

// The gold quest

TEST_F(ProgressionTest, TheGoldQuestIsExactBeyond64BitsAndKeepsTheSurplus)
{
    constexpr int Completed = 70;
    ContentQuest& quest = Contents().Quest();
    const TableQuestGold& row = quest.CurrentQuestGoldInfo();
    BigInteger target = BigInteger(row.target_gold) * row.target_coef_multiple;
    // The expected target is multiplied by the coefficient once per completed quest, in step with
    // the quest's own count. After 70 rounds it must exceed the 64-bit range, or the comparison
    // would not exercise big numbers at all.
    for (int count = 0; count < Completed; ++count) {
        target = target * row.target_coef;
        quest.AddQuestGoldCompletedCount();
    }
    ASSERT_GT(target, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(quest.GetTargetQuestGold(), target);

    // Gold already counted is subtracted, so the quest stands at target - 1. Spending 1000 must
    // not lower the count, and trying to complete the quest one short must change nothing.
    Game::Wallet().AddGold(target - 1 - quest.GetQuestGoldCurrentSaveGold());
    Game::Wallet().AddGold(-1000);
    quest.OnCompletedQuestGold();
    EXPECT_EQ(quest.GetQuestGoldCurrentSaveGold(), target - 1) << "one short, and spending takes nothing away";

    // Eight more make target + 7; completing takes the target away and leaves 7 toward the next
    // quest, whose target is one coefficient larger.
    Game::Wallet().AddGold(8);
    quest.OnCompletedQuestGold();
    EXPECT_EQ(quest.GetQuestGoldCurrentSaveGold(), 7);
    EXPECT_EQ(quest.GetTargetQuestGold(), target * row.target_coef);
}

TEST_F(ProgressionTest, GoldOfTheTutorialCountsTowardNoGoldQuest)
{
    ContentQuest& quest = Contents().Quest();
    const BigInteger earned = quest.GetQuestGoldCurrentSaveGold();
    Save().UserData().m_tutorialState = TutorialState::Tutorial_7;
    Game::Wallet().AddGold(500);
    EXPECT_EQ(quest.GetQuestGoldCurrentSaveGold(), earned) << "the last step of the tutorial";
    Save().UserData().m_tutorialState = TutorialState::Tutorial_Complete;
    // The total is earned + 500, not earned + 1000: gold gained during the tutorial is not
    // credited afterwards either.
    Game::Wallet().AddGold(500);
    EXPECT_EQ(quest.GetQuestGoldCurrentSaveGold(), earned + 500);
}

// Expeditions

DataSaveExpedition& Expedition(EXPEDITION_TYPE type)
{
    // Looked up on each call, so the WaitTest below keeps no reference across a restart.
    return *Game::Progress().GetDataSaveExpedition(type);
}

TEST_P(WaitTest, AnExpeditionReturnsAndTheNextOneOpens)
{
    using enum EXPEDITION_TYPE;
    using enum EXPEDITION_STATE;
    // Sending the free expedition also starts the countdown that opens the 10-gem one; the table
    // gives that in hours and m_maxTime holds seconds.
    Contents().Expedition().SendExpedition(Expedition(EXPEDITION_FREE));
    const double openingTime = Game::Progress().GetDataTableExpedition(EXPEDITION_GEM_10)->openTime_hour * Hour;
    EXPECT_EQ(Expedition(EXPEDITION_GEM_10).m_maxTime, openingTime);

    Pass(4 * Minute);
    EXPECT_EQ(Expedition(EXPEDITION_FREE).m_state, EXPEDITING);
    EXPECT_EQ(Expedition(EXPEDITION_GEM_10).m_state, WAIT_OPEN);
    EXPECT_FALSE(Contents().Expedition().GetExpeiditionAlert());
    Pass(Minute);
    EXPECT_EQ(Expedition(EXPEDITION_FREE).m_state, COMEPLTE);
    EXPECT_TRUE(Contents().Expedition().GetExpeiditionAlert());
    Pass(openingTime);
    EXPECT_EQ(Expedition(EXPEDITION_GEM_10).m_state, ENABLE);

    // The second tap finds the reward already taken, so the achievement count must stay at 1.
    for (int tap = 0; tap < 2; ++tap)
        Contents().Expedition().RewardExpedition(Expedition(EXPEDITION_FREE));
    EXPECT_FALSE(Game::Tables().LocalData().GetListRewardExpedition().empty());
    EXPECT_EQ(
        Game::Progress().GetDataSaveAchievement(static_cast<int>(ACHIEVEMENT_TYPE::EXPEDITION_COMPLETE))->currentCount,
        1);
    // The first trip was over within five minutes; this later one takes the full hours from the
    // table.
    Contents().Expedition().SendExpedition(Expedition(EXPEDITION_FREE));
    EXPECT_EQ(Expedition(EXPEDITION_FREE).m_maxTime,
              Game::Progress().GetDataTableExpedition(EXPEDITION_FREE)->time_hour * Hour);
}

TEST_F(ProgressionTest, APaidExpeditionFollowsTheGemsAndChargesOnce)
{
    DataSaveExpedition& paid = Expedition(EXPEDITION_TYPE::EXPEDITION_GEM_50);
    paid.m_state = EXPEDITION_STATE::OPEN;
    // One gem short of the price, sending is refused and the state turns to DISABLE. Raising the
    // balance is then enough to turn it to ENABLE, without another call to the expedition.
    SetGems(49);
    Contents().Expedition().SendExpedition(paid);
    EXPECT_EQ(paid.m_state, EXPEDITION_STATE::DISABLE);
    SetGems(100);
    EXPECT_EQ(paid.m_state, EXPEDITION_STATE::ENABLE);
    // 100 gems would cover two charges, so a balance of 50 proves that the second tap was not
    // charged; a double charge would leave 0.
    for (int tap = 0; tap < 2; ++tap)
        Contents().Expedition().SendExpedition(paid);
    EXPECT_EQ(Game::Wallet().GetGem(), 50);
}

// Skins

constexpr SKIN_TYPE Wagon = SKIN_TYPE::WAGON;

DataSaveSkin& WagonSkin()
{
    return *Contents().Skin().GetCurrentSaveSkin(Wagon);
}

/// Returns the seconds that it takes.
double StartWagonUpgrade()
{
    // The price is read for the present level before the upgrade starts, and the balance is set to
    // exactly that price, so nothing is left once it is paid. The table's time is in minutes.
    const TableSkinUpgrade& upgrade = *Contents().Skin().GetTableSkinUpgrade(WagonSkin().lv);
    Game::Wallet().AddProductionPoint(upgrade.Point - Game::Wallet().GetProductionPoint());
    Contents().Skin().UpgradeSkin(Wagon);
    return upgrade.Time * Minute;
}

/// Starts the wagon's upgrade with three hours left, and watches `ads` ads to shorten it.
void StartThreeHourWagonUpgradeWithAds(int ads)
{
    StartWagonUpgrade();
    // Overwrites the finish time after the start, so the ads work on a known three hours whatever
    // the table says for this level.
    WagonSkin().completeTime = DateTime::Now().AddHours(3);
    for (int ad = 0; ad < ads; ++ad)
        Contents().Skin().ReduceUpgradeTimeByAds(Wagon);
}

TEST_F(ProgressionTest, ASkinUpgradesUpToItsTopLevelAndNoFurther)
{
    const int top = Contents().Skin().GetCurrentTableSkin(Wagon)->max_Lv;
    // Plenty of points, so that the level alone decides whether CanUpgradeSkin agrees.
    Game::Wallet().AddProductionPoint(1'000'000);
    WagonSkin().lv = top - 1;
    EXPECT_TRUE(Contents().Skin().CanUpgradeSkin(Wagon));
    WagonSkin().lv = top;
    EXPECT_FALSE(Contents().Skin().CanUpgradeSkin(Wagon));

    // The upgrade that reaches the top leaves the skin at its most.
    WagonSkin().lv = top - 1;
    WagonSkin().state = SKIN_STATE::COMPLETE;
    Contents().Skin().CompleteUpgradeSkin(Wagon);
    EXPECT_EQ(WagonSkin().lv, top);
    EXPECT_EQ(WagonSkin().state, SKIN_STATE::MAX);
}

TEST_P(WaitTest, ASkinUpgradeEndsOnTimeAndRaisesTheLevelOnce)
{
    const int level = WagonSkin().lv;
    const double length = StartWagonUpgrade();
    EXPECT_EQ(Game::Wallet().GetProductionPoint(), 0);
    // Skin 1 is obtained and then chosen while the upgrade runs; the index staying 0 shows that
    // the change is refused meanwhile.
    Contents().Skin().GetSkin(Wagon, 1);
    Contents().Skin().ChangeEquipSkin(Wagon, 1);
    EXPECT_EQ(WagonSkin().index, 0);

    Pass(length - Minute / 2);
    EXPECT_EQ(WagonSkin().state, SKIN_STATE::UPGREADE);
    Pass(Minute / 2);
    EXPECT_EQ(WagonSkin().state, SKIN_STATE::COMPLETE);
    for (int tap = 0; tap < 2; ++tap)
        Contents().Skin().CompleteUpgradeSkin(Wagon);
    EXPECT_EQ(WagonSkin().lv, level + 1);
}

TEST_P(WaitTest, ThreeAdsShortenAnUpgradeAndThenRestForAnHour)
{
    // The ad count still stands at 50 minutes and is back to 0 at 60. The upgrade is unfinished at
    // 60 minutes but done at 90, so three ads took at least 90 of the 180 minutes off.
    StartThreeHourWagonUpgradeWithAds(ContentSkin::AdsPerCycle);
    Pass(50 * Minute);
    EXPECT_EQ(WagonSkin().adsCount, 3);
    Pass(10 * Minute);
    EXPECT_EQ(WagonSkin().adsCount, 0);
    EXPECT_EQ(WagonSkin().state, SKIN_STATE::UPGREADE);
    Pass(30 * Minute);
    EXPECT_EQ(WagonSkin().state, SKIN_STATE::COMPLETE);
}

TEST_P(WaitTest, AdsShortOfTheThirdStartNoRest)
{
    StartThreeHourWagonUpgradeWithAds(ContentSkin::AdsPerCycle - 1);
    // Ten minutes beyond the hour after which a full cycle would have cleared the count, two ads
    // are still counted.
    Pass(70 * Minute);
    EXPECT_EQ(WagonSkin().adsCount, ContentSkin::AdsPerCycle - 1);
}

TEST_F(ProgressionTest, FinishingAnUpgradeForGemsChargesOnceAndNeverPays)
{
    // Seconds left and the gems charged. The last case is an hour overdue and still costs 1, where
    // a price worked out from negative time could have paid gems out.
    const std::pair<double, int> costBySecondsLeft[] = {{30 * Minute - 1, 146}, {59, 1}, {-Hour, 1}};
    for (const auto& [secondsLeft, cost] : costBySecondsLeft) {
        SetGems(500);
        Contents().Skin().ForceUpgradeComplete(Wagon);
        EXPECT_EQ(Game::Wallet().GetGem(), 500) << "nothing is being upgraded";

        StartWagonUpgrade();
        WagonSkin().completeTime = DateTime::Now().AddSeconds(secondsLeft);
        for (int tap = 0; tap < 2; ++tap)
            Contents().Skin().ForceUpgradeComplete(Wagon);
        EXPECT_EQ(Game::Wallet().GetGem(), 500 - cost);
        ASSERT_EQ(WagonSkin().state, SKIN_STATE::COMPLETE);
        // Collecting the finished level leaves nothing being upgraded, which the first check of
        // the next round relies on.
        Contents().Skin().CompleteUpgradeSkin(Wagon);
    }
    KeepRunningFor(10 * Hour);
    EXPECT_NE(WagonSkin().state, SKIN_STATE::COMPLETE) << "no countdown is left behind";
}

// Daily ads and the shop

TEST_P(WaitTest, TheDailyAdsStartOverAtEachMidnight)
{
    for (int day = 0; day < 2; ++day) {
        for (int ad = 0; ad < ContentDailyAd::RewardsPerDay; ++ad)
            Contents().DailyAD().SetNextReward();
        // Stops a minute before midnight, when the day's rewards must still be used up, then
        // crosses it. The second round starts just after that midnight, so it shows that the reset
        // happens again.
        Pass((DateTime::Today().AddDays(1) - DateTime::Now()).TotalSeconds() - Minute);
        EXPECT_FALSE(Contents().DailyAD().CheckHasReward());
        Pass(Minute);
        EXPECT_EQ(Contents().DailyAD().GetRewardIndex(), 0);
    }
}

TEST_F(ProgressionTest, OnlyMidnightTellsOfNewDailyAds)
{
    int resets = 0;
    Contents().DailyAD().AddEventDailyReset([&resets] { ++resets; });
    Contents().DailyAD().SetNextReward();
    // Two days back and three forward come to one day ahead of the start. Going back must not
    // reset the index, and the jump forward must report one reset, not one per day crossed.
    KeepRunningFor(-48 * Hour);
    EXPECT_EQ(Contents().DailyAD().GetRewardIndex(), 1);
    KeepRunningFor(72 * Hour);
    EXPECT_EQ(resets, 1);
}

TEST_P(WaitTest, FreeGemsAndTheFreeBoostComeBackAfterAnHour)
{
    using enum SHOP_ADS_GET_GEM_STATE;
    EXPECT_EQ(Game::Progress().GetAdsGetGemState(), DAILY_FREE);
    Contents().Shop().ShowAdsGetGem();
    Contents().Shop().ShowRandomBoost(SHOP_RANDOM_BOOST_CATEGORY::ADS);
    Pass(59 * Minute);
    EXPECT_EQ(Game::Progress().GetAdsGetGemState(), WAIT_TIME);
    EXPECT_FALSE(Game::Tables().LocalData().GetAlertAdsRandomBoost());
    Pass(Minute);
    EXPECT_EQ(Game::Progress().GetAdsGetGemState(), ENABLE_ADS);
    EXPECT_TRUE(Game::Tables().LocalData().GetAlertAdsRandomBoost());

    Contents().Shop().ShowAdsGetGem();
    // After a day closed the gem offer is back to the daily free one rather than the ad state that
    // follows an hour's wait.
    StayClosedFor(24 * Hour);
    EXPECT_EQ(Game::Progress().GetAdsGetGemState(), DAILY_FREE);
}

TEST_F(ProgressionTest, TheShopSellsDownToTheLastGem)
{
    const TableShopBoost& row = Game::Tables().ContentsInfo().GetTable_ShopBoost().at(0);
    const int owned = Game::Items().GetItemBoost(row.item);
    // Exactly the price of one boost: the first purchase succeeds with nothing to spare, and the
    // second must fail without adding an item.
    SetGems(row.cost);
    EXPECT_TRUE(Contents().Shop().ShopBuyBoost(row));
    EXPECT_FALSE(Contents().Shop().ShopBuyBoost(row));
    EXPECT_EQ(Game::Items().GetItemBoost(row.item), owned + 1);

    const TableRandomBoostItem* drawn = Contents().Shop().GetRandomBoostItem(SHOP_RANDOM_BOOST_CATEGORY::GEM);
    ASSERT_TRUE(drawn);
    EXPECT_THAT(Contents().Shop().GetRandomBoostItemByType(SHOP_RANDOM_BOOST_CATEGORY::GEM),
                testing::Contains(testing::Field(&TableRandomBoostItem::index, drawn->index)));
    EXPECT_GT(Game::Items().GetItemBoost(drawn->item), 0);
}

TEST_F(ProgressionTest, ASecondBoostOfAKindExtendsItsCountdown)
{
    const TableItemBoost& boost = *Game::Tables().ItemInfo().GetItemBoostInfo(0);
    // Adding -1 uses a boost up. The second use comes while the first still runs, so the timer
    // must outlast one boost.time and be gone after two.
    Game::Items().AddItemBoost(boost.index, -1);
    Game::Items().AddItemBoost(boost.index, -1);
    KeepRunningFor(boost.time * Minute);
    EXPECT_TRUE(Game::Timer().GetTimer(boost.MultiplyType()));
    KeepRunningFor(boost.time * Minute);
    EXPECT_FALSE(Game::Timer().GetTimer(boost.MultiplyType()));
}

// The collection, the stories and resets

TEST_F(ProgressionTest, ASetOfProductsGivesOneRewardForEachFour)
{
    using enum COLLECT_PRODUCT_REWARD_STATE;
    ContentCollection& collection = Contents().Collection();
    const TableCollectProduct& row = *collection.GetTableCollectProduct(0);
    DataSaveCollectProduct& set = *collection.GetSaveCollectProduct(0);
    for (const int product : row.GetProducts()) {
        // Checked before each product is added, the last included, so an incomplete set stays
        // locked.
        EXPECT_EQ(set.state, LOCK);
        collection.AddProduct(product, 2);
    }
    EXPECT_EQ(collection.GetCollectTapAlertType(COLLECT_TYPE::PRODUCT), ALERT_STATE::ALERT_ANI);
    collection.ChangeTapAlertState(COLLECT_TYPE::PRODUCT, ALERT_STATE::ALERT_NO_ANI);

    // Two of each product carry the set through two rounds. Each call moves it one step, and the
    // alert stays up until the last call uses up the second round and locks the set again.
    for (const auto state : {OPEN, ENABLE_UNLOCK, OPEN, LOCK}) {
        EXPECT_EQ(collection.GetCollectTapAlertType(COLLECT_TYPE::PRODUCT), ALERT_STATE::ALERT_NO_ANI);
        collection.GetRewardCollectProduct(set);
        EXPECT_EQ(set.state, state);
        EXPECT_THAT(row.GetRewards(), testing::Contains(set.reward));
    }
    EXPECT_EQ(collection.GetCollectTapAlertType(COLLECT_TYPE::PRODUCT), ALERT_STATE::NONE);
}

TEST_P(WaitTest, SheepThatEatUnwatchedLeaveNoMoreSeedsLyingThanAreOwned)
{
    // Three seeds owned and three scattered, with the closing time set to now so that the absence
    // counted is the hour that follows. Once the stored seeds are eaten, none may remain lying on
    // the ground.
    Play("set collect.0.m_seedStorage 3\nset collect.0.m_scatterSeed 3");
    Set("collect.0.m_lastCloseTime", DateTime::Now().ToString());
    Pass(Hour);
    Play("expect collect.0.m_seedStorage == 0\nexpect collect.0.m_scatterSeed == 0");
}

TEST_F(ProgressionTest, BothStoriesCanBePlayedToTheirEnds)
{
    ContentStory& story = Contents().Story();
    story.OpenOIdmanStory();
    story.AcceptOldmanStory();
    for (const TableStoryOldman& chapter : story.GetTableStoryOldmans()) {
        story.ReceiveRewardOldmanStory();
        // Compares addresses, which works because the loop binds each chapter by reference instead
        // of copying it. An early claim must leave the same chapter current.
        ASSERT_EQ(story.GetCurrentOldmanTable(), &chapter) << "no reward before the painting is there";
        Game::Progress().AddArt(chapter.target);
        ASSERT_EQ(story.GetCurrentOldmanState(), STORY_STATE::SUCCESS);
        story.ReceiveRewardOldmanStory();
    }
    EXPECT_EQ(story.GetCurrentOldmanState(), STORY_STATE::COMPLETE);
    EXPECT_EQ(Contents().Skin().GetDataSaveSkin(Wagon, 1)->state, SKIN_STATE::OPEN);

    story.OpenGirlStory();
    story.AcceptGirlStory();
    for (const TableStoryGirl& chapter : story.GetTableStoryGirls()) {
        story.CatchSheep(chapter.sheep_index);
        story.ReceiveRewardGirlStory();
    }
    EXPECT_EQ(story.GetCurrentGirlState(), STORY_STATE::COMPLETE);
}

TEST_F(ProgressionTest, AResetIsRewardedOnce)
{
    const int gems = Game::Wallet().GetGem();
    Contents().WorldMap().ResetMap(0);
    Game::Farm().GetCurrentMapData()->IncreaseResetCount();
    // Two restarts give the reward two chances to be paid, and the gems may rise by it once. The
    // research points are compared without a starting balance, so the check relies on the save
    // beginning with none.
    StayClosedFor(0);
    StayClosedFor(0);
    const TableRewardReset& reward = *Game::Tables().ItemInfo().GetRewardReset(0);
    EXPECT_EQ(Game::Wallet().GetGem(), gems + reward.gem);
    EXPECT_EQ(Game::Wallet().GetResearchPoint(), reward.research_point);
}

TEST_F(ProgressionTest, ClaimingEveryStepCompletesTheAchievementsAndEveryTenthClaimIsReported)
{
    // Reads the whole log each time, and a missing file counts as empty. The length taken
    // beforehand lets substr keep just what this test appended, which requires that the log only
    // grows.
    const auto events = [] { return Files::Read(Platform::GetDataFolder() / "events.log").value_or(""); };
    const std::size_t logged = events().size();
    ContentAchievement& achievements = Contents().Achievement();
    std::size_t tenths = 0;
    for (const TableAchievement& row : Game::Progress().GetTableAchievements()) {
        EXPECT_FALSE(achievements.IsAllCompleteAchievement());
        // One large addition puts every step of the achievement within reach, so the alert must
        // stay on from claim to claim and go out after the last.
        achievements.AddAchievement(static_cast<ACHIEVEMENT_TYPE>(row.index), 100'000);
        const auto steps = Game::Progress().GetTableAchievementTargets(row.index);
        for (const TableAchievementTarget& step : steps) {
            EXPECT_TRUE(Game::Tables().LocalData().GetAlertAchievement());
            achievements.GetRewardAchievement(*Game::Progress().GetDataSaveAchievement(row.index), step.target);
        }
        EXPECT_FALSE(Game::Tables().LocalData().GetAlertAchievement());
        // Whole division counts the reports expected: 25 steps would give 2, for the 10th and the
        // 20th claim.
        tenths += steps.size() / 10;
    }
    EXPECT_TRUE(achievements.IsAllCompleteAchievement());

    const std::string added = events().substr(logged);
    // Captures the three-digit level; std::stoi reads it as decimal, so lv010 becomes 10.
    const std::regex report(R"(:Achievement\d\d:lv(\d{3}))");
    std::vector<int> levels;
    for (auto match = std::sregex_iterator(added.begin(), added.end(), report); match != std::sregex_iterator();
         ++match)
        levels.push_back(std::stoi((*match)[1]));
    // Without any report expected, the checks below would pass on an empty list.
    ASSERT_GT(tenths, 0u);
    EXPECT_EQ(levels.size(), tenths);
    EXPECT_TRUE(std::ranges::all_of(levels, [](int level) { return level % 10 == 0; }));
}

} // namespace
