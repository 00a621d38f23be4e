/*
 * Checks the rules of progress: what a new pen's cleaning turns up, what things cost, how quests
 * move on, when the artist comes, when a farm is complete and what a purchase announces. Many
 * tests write the saved farm data directly, which tells nobody, and then call the game's setter or
 * send the notice themselves to make the game react. The order of those two steps therefore
 * matters. Expected values come from the tables where they can, so the tests hold the rule and not
 * the numbers.
 */
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupMap.h"
#include "data/tables/DataGroupSheepfold.h"
#include "game/contents/ContentQuest.h"
#include "game/contents/ContentShop.h"
#include "game/structures/StructureWasteland.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemNotice.h"
#include "game/units/events/ArtistNormal.h"
#include "shell/services/InAppManager.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/Rules.h"

#include <gmock/gmock.h>
#include <map>
#include <set>
#include <string>

using namespace rules;

namespace {

// Cleaning a new pen

/// Two pens whose rows differ: pen 6 has the first rows with a time ticket, one of a single ticket.
class CleaningRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Rules, CleaningRuleTest, testing::Values(6, 12),
                         [](const auto& info) { return "Pen" + std::to_string(info.param); });

TEST_P(CleaningRuleTest, APensCleaningTurnsUpItsFarmsShareOfRewardsDrawnFromItsRows)
{
    using enum SheepfoldCleaningRewardType;
    constexpr int Draws = 4000;
    const int Pen = GetParam();
    const DataGroupItem& items = Tables().ItemInfo();
    // A percentage: the count expected below is `Draws * rate / 100`.
    const int rate = Tables().MapInfo().GetMapCostInfo(Data().GetMapIndex())->sheepfold_cleaning_reward_rate;
    int rewarded = 0, withBoth = 0, withOne = 0, boosts = 0;
    std::map<SheepfoldCleaningRewardType, std::set<int>> drawn;
    for (int draw = 0; draw < Draws; ++draw) {
        // An empty list is a draw that turned up nothing. Otherwise it holds the gem pieces first
        // and then up to two items, so its size tells how many items came.
        const auto rewards = items.GetSheepfoldCleanRandomReward(Pen);
        if (rewards.empty())
            continue;
        ++rewarded;
        EXPECT_EQ(rewards.front().m_type, PieceGem) << "gem pieces come with every reward";
        withBoth += rewards.size() == 3;
        withOne += rewards.size() == 2;
        for (const DataSaveSheepfoldCleanReward& reward : rewards) {
            drawn[reward.m_type].insert(reward.m_value);
            // Counted in draws with a single item, where a boost and a ticket exclude each other.
            // A draw with both would add a boost each time and shift the half expected below.
            boosts += rewards.size() == 2 && reward.m_type == BoostItem;
        }
    }
    // A roll of 0 to 999 against the farm's rate; then one in ten brings both items and three in ten one of them.
    EXPECT_NEAR(rewarded, Draws * rate / 100.0, Draws * 0.03);
    // At a rate of 50, some 2000 of the 4000 draws are rewarded: about 200 with both items, 600
    // with one, and 300 of those with a boost. The tolerances leave room for chance.
    EXPECT_NEAR(withBoth, rewarded * 0.1, rewarded * 0.03);
    EXPECT_NEAR(withOne, rewarded * 0.3, rewarded * 0.04);
    EXPECT_NEAR(boosts, withOne * 0.5, withOne * 0.1);

    for (const SheepfoldCleaningRewardType type : {PieceGem, BoostItem, TimeTicketItem}) {
        const TableRewardSheepfoldClean& row = *items.GetSheepfoldCleanRewardInfo(type, Pen);
        // A row of items lists its values one by one. The gem pieces' row gives the two ends of a
        // range instead, both included: 3 and 6 stand for 3, 4, 5 and 6.
        std::set<int> possible(row.listReward.begin(), row.listReward.end());
        if (type == PieceGem)
            for (int pieces = row.listReward[0]; pieces <= row.listReward[1]; ++pieces)
                possible.insert(pieces);
        // Both sets have to match, so the number of draws must be large enough for each value to
        // come up. A kind that was never drawn reads as an empty set and fails.
        EXPECT_EQ(drawn[type], possible) << "every value of the row, and no other";
    }
}

using GuidePenRuleTest = GameFixture<Start::Midgame>;

TEST_F(GuidePenRuleTest, TheGuidePenOfTheFirstFarmTurnsUpGemPiecesOnly)
{
    // The guide has not been opened yet in this state, which is what the rule for its pen depends
    // on.
    Save().SetOpenContentState(OpenContentType::RepairGemShopGuide, false);
    // One draw would prove little, because about six in ten ordinary rewards are gem pieces alone
    // as well. Fifty in a row are not chance.
    for (int draw = 0; draw < 50; ++draw) {
        const auto rewards = Tables().ItemInfo().GetSheepfoldCleanRandomReward(DataGroupItem::GemPieceGuideSheepfold);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards.front().m_type, SheepfoldCleaningRewardType::PieceGem);
    }
}

// Wastelands

using WastelandRuleTest = GameFixture<Start::Midgame>;

TEST_F(WastelandRuleTest, FinishingAConstructionCostsFiveGemsAMinuteLeftAndAtLeastAGemForEveryTwoMinutes)
{
    StructureWasteland& wasteland = *Game::InGame().GetLastWastedLand();
    const int minutes = static_cast<int>(Tables().SheepfoldInfo().GetCreateTimeWasteland(wasteland.Index()));
    // Keeps the least price, half of the minutes, above the 0 that the last two cases count.
    ASSERT_GT(minutes, 2);
    EXPECT_EQ(wasteland.GetConstructionTime().TotalMinutes(), minutes);
    EXPECT_EQ(wasteland.GetCostBuyForGold(), Tables().SheepfoldInfo().GetCostWastelandForGold(wasteland.Index()));
    EXPECT_EQ(wasteland.GetCostBuyForGem(), Tables().SheepfoldInfo().GetCostWastelandForGem(wasteland.Index()));

    // Whole minutes left count; the part of a minute is free.
    const std::pair<double, int> minutesCountedByLeft[] = {
        {minutes, minutes}, {minutes / 2 + 0.5, minutes / 2}, {0.5, 0}, {-5, 0}};
    for (const auto& [left, counted] : minutesCountedByLeft) {
        // Takes the minutes that are left, and may be negative for a construction whose time has
        // run out.
        wasteland.GetData()->SetConstructionTimeStamp(left);
        // For 30 minutes in all: 30 left cost 150 gems, 15.5 left count as 15 and cost 75, and
        // both 0.5 left and 5 past the end cost the least price of 15. The half is rounded down,
        // so 31 minutes also give 15.
        EXPECT_EQ(wasteland.GetCostConstructionForGem(), std::max(counted * 5, minutes / 2)) << left << " minutes left";
    }
}

// Quests

/// Whether a purchase is allowed with exactly its price in gold, and with one coin less.
template <class Check>
std::pair<bool, bool> Affordable(const BigInteger& price, const Check& check)
{
    // Adds the difference, which is negative when the wallet holds more than the price, so the
    // gold held before does not matter.
    Game::Wallet().AddGold(price - Game::Wallet().GetGold());
    const bool exactly = check();
    Game::Wallet().AddGold(-1);
    // The check runs twice and must not spend anything. The wallet is left one coin short of the
    // price, and the next call sets it afresh.
    return std::pair{exactly, check()};
}

TEST_F(WastelandRuleTest, AWastelandADogAndAManagerAreAffordableWithExactlyTheirPrice)
{
    const StructureWasteland& wasteland = *Game::InGame().GetLastWastedLand();
    // A result of true and then false places the limit exactly at the price: a check for more than
    // the price would refuse the first, and a looser one would allow the second.
    EXPECT_EQ(Affordable(wasteland.GetCostBuyForGold(), [&] { return wasteland.CheckAvailableBuyForGold(); }),
              std::pair(true, false));
    EXPECT_EQ(Affordable(Game::Units().GetSheepdogCost(), [] { return Game::Units().CheckBuySheepdogCostEnough(); }),
              std::pair(true, false));
    EXPECT_EQ(Affordable(Game::Units().GetManagerCost(), [] { return Game::Units().CheckBuyManagerCostEnough(); }),
              std::pair(true, false));
}

using NewFarmPriceRuleTest = GameFixture<Start::Farm>;

TEST_F(NewFarmPriceRuleTest, ASheepIsAffordableWithExactlyItsPrice)
{
    // The pen needs room for a sheep, so that gold is what decides.
    ASSERT_FALSE(Pen(0).IsMaxSheepCount());
    EXPECT_EQ(Affordable(Pen(0).GetCostSheep(), [] { return Pen(0).CheckAvailableBuySheep(); }),
              std::pair(true, false));
}

using QuestRuleTest = GameFixture<Start::Midgame>;

TEST_F(QuestRuleTest, TheGoldQuestsTargetFollowsTheRowOfEachReset)
{
    ContentQuest& quest = Game::Contents().Quest();
    // Two completions are what bring the target's coefficient in twice below.
    quest.AddQuestGoldCompletedCount();
    quest.AddQuestGoldCompletedCount();
    std::set<int> multiples;
    for (int resets = 0; resets < GameSystemData::MaxResetCount; ++resets) {
        // Written straight to the save, because a real reset would change far more of the farm
        // than the row under test.
        Game::Farm().GetCurrentMapData()->m_resetCount = resets;
        const TableQuestGold& row = quest.CurrentQuestGoldInfo();
        EXPECT_EQ(row.map_reset, resets);
        // With a target of 100, a multiple of 3 and a coefficient of 2 this is 100 * 3 * 2 * 2 =
        // 1200. The first factor is made a BigInteger so that the whole product is worked out
        // without overflowing an int.
        EXPECT_EQ(quest.GetTargetQuestGold(),
                  BigInteger(row.target_gold) * row.target_coef_multiple * row.target_coef * row.target_coef);
        multiples.insert(row.target_coef_multiple);
    }
    // If the rows were alike, a quest that ignored the resets would pass as well.
    EXPECT_GT(multiples.size(), 1u) << "the rows differ";
}

TEST_F(QuestRuleTest, TheArtQuestCountsEverySheepOfTheFarm)
{
    // Adds up the saved pens without asking whether they are open.
    int sheep = 0;
    for (const auto& pen : Game::Farm().GetCurrentMapData()->m_listSheepfoldData)
        sheep += pen->m_sheepCount;
    ASSERT_GT(sheep, 0);
    EXPECT_EQ(Game::Contents().Quest().GetTotalSheepCount(), sheep);
}

TEST_F(QuestRuleTest, AnAchievementOutsideTheTablesHasNoTargets)
{
    // The kinds count from 0, so `kinds - 1` is the last that exists and `kinds` the first that
    // does not. Past either end the game gives an empty list.
    const int kinds = static_cast<int>(Tables().ContentsInfo().GetTable_AchievementTarget().size());
    ASSERT_GT(kinds, 0);
    EXPECT_FALSE(Game::Progress().GetTableAchievementTargets(kinds - 1).empty());
    EXPECT_TRUE(Game::Progress().GetTableAchievementTargets(kinds).empty());
    EXPECT_TRUE(Game::Progress().GetTableAchievementTargets(-1).empty());
}

TEST_F(QuestRuleTest, NoQuestFollowsTheLastOfTheChain)
{
    int end = 0;
    // The lookup gives null past the last quest, so `end` becomes the number of quests and also
    // the index just after the last.
    while (Tables().ContentsInfo().GetQuestOrderInfo(end))
        ++end;
    ASSERT_GT(end, 1);
    Game::Farm().GetCurrentMapData()->m_currentQuesetOrderIndex = end - 1;
    // With 40 quests the index goes from 39 to 40 and the call reports a step taken. A second call
    // reports none and leaves the index at 40.
    EXPECT_TRUE(Game::Progress().SetNextQuestOrder()) << "the last quest";
    EXPECT_EQ(Game::Progress().GetCurrentQuestOrderIndex(), end);
    // So that a claim past the end pays no research point.
    EXPECT_FALSE(Game::Progress().SetNextQuestOrder()) << "past the end";
    EXPECT_EQ(Game::Progress().GetCurrentQuestOrderIndex(), end);
}

// A pen's levels

using PenLevelRuleTest = GameFixture<Start::Midgame>;

TEST_F(PenLevelRuleTest, APenPastEitherEndOfTheFarmHasNoLevels)
{
    const DataGroupSheepfold& pens = Tables().SheepfoldInfo();
    EXPECT_FALSE(pens.GetSheepfoldUpgradeInfo(DataGroupSheepfold::SheepfoldsPerFarm - 1).empty()) << "the last pen";
    EXPECT_FALSE(pens.GetSheepfoldUpgradeInfo(0).empty()) << "the first pen";
    // The two nearest indexes outside the farm. The list of levels comes back empty and the lookup
    // of a single level gives null.
    for (const int pen : {-1, DataGroupSheepfold::SheepfoldsPerFarm}) {
        EXPECT_TRUE(pens.GetSheepfoldUpgradeInfo(pen).empty()) << pen;
        EXPECT_EQ(pens.GetSheepfoldUpgradeInfo(pen, 1), nullptr) << pen;
    }
}

using ArtRuleTest = GameFixture<Start::Midgame>;

TEST_F(ArtRuleTest, ANewPaintingMarksTheCollectionsArt)
{
    // Cleared first, so that the mark found afterwards can only come from the new painting.
    Game::Progress().SetAlertCollectArt(false);
    Game::Progress().AddArt(Tables().ItemInfo().GetTableItemArts().back().index);
    EXPECT_TRUE(Game::Progress().GetAlertCollectionArt());
}

using ArtQuestRuleTest = GameFixture<Start::Full>;

TEST_F(ArtQuestRuleTest, TheArtistComesOnlyWhileHisQuestIsOffered)
{
    const auto artist = [] { return Game::Maker().GetEventUnit<ArtistNormal>() != nullptr; };
    // A full farm may start with the artist already there. An accepted quest sends him away, which
    // gives the test a known start.
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::ACCEPT_QUEST);
    Until(
        "the artist to leave", [&] { return !artist(); }, 60);

    Game::Progress().SetQuestArtState(QUEST_ART_STATE::CLOSE_QUEST);
    Wait(1);
    EXPECT_FALSE(artist()) << "no quest to offer";
    // Offered while the last pen is shut, as a reset leaves it.
    DataSaveSheepfold& lastPen = *Game::Farm().GetCurrentMapData()->m_listSheepfoldData.back();
    // Changes the saved state alone; it sends no notice and so calls nobody.
    lastPen.m_eventState = EventSheepfoldState::Close;
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::ENABLE_QUEST);
    Wait(1);
    EXPECT_FALSE(artist()) << "the last pen is not open";
    lastPen.m_eventState = EventSheepfoldState::Open;
    // The state is the same as before, but setting it is what makes the game look at the pen
    // again. The change to the pen's data alone would not bring him.
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::ENABLE_QUEST);
    Wait(1);
    EXPECT_TRUE(artist()) << "the last pen is open and the quest is offered";
    // Set once more while he is there: this must not send him away.
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::ENABLE_QUEST);
    Wait(10);
    EXPECT_TRUE(artist()) << "he waits while the quest is offered";

    Game::Progress().SetQuestArtState(QUEST_ART_STATE::END_QUEST);
    Until(
        "the artist to leave at the quest's end", [&] { return !artist(); }, 60);
}

TEST_F(ArtQuestRuleTest, TheLastPensOpeningOffersTheArtQuestOnceAndCallsTheArtistToAnOfferedOne)
{
    const int last = GameSystemData::MaxSheepfold - 1;
    const struct {
        QUEST_ART_STATE before, after;
    } cases[] = {
        {QUEST_ART_STATE::CLOSE_QUEST, QUEST_ART_STATE::ENABLE_QUEST},
        {QUEST_ART_STATE::ACCEPT_QUEST, QUEST_ART_STATE::ACCEPT_QUEST},
        {QUEST_ART_STATE::END_QUEST, QUEST_ART_STATE::END_QUEST},
    };
    const auto opened = [&] {
        // Sends the notice alone. Nothing is opened by it, so the same opening can be played again
        // for each case.
        Game::Notice().NoticeChangeSheepfold.SendEventNotice(last, &Pen(last), EventSheepfoldState::Open);
    };
    for (const auto& test : cases) {
        // Setting the state first gives each case its own start, whatever the case before has
        // left.
        Game::Progress().SetQuestArtState(test.before);
        opened();
        EXPECT_EQ(Game::Farm().GetCurrentMapData()->m_questArtState, test.after) << static_cast<int>(test.before);
    }

    // Offered before the pen opened, as a save may hold it: the artist comes with the opening.
    const auto artist = [] { return Game::Maker().GetEventUnit<ArtistNormal>() != nullptr; };
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::ACCEPT_QUEST);
    Until(
        "the artist to leave", [&] { return !artist(); }, 60);
    // Written to the field and not through SetQuestArtState(), which would call the artist by
    // itself and hide whether the opening does.
    Game::Farm().GetCurrentMapData()->m_questArtState = QUEST_ART_STATE::ENABLE_QUEST;
    opened();
    // Checked without a wait: he is there as soon as the notice has been handled.
    EXPECT_TRUE(artist());
}

/// The last farm asks for no painting: its last pen opens no art quest and calls no artist.
class NoPaintingFarmRuleTest : public GameFixture<Start::Full> {
protected:
    // Farms count from 0, so the last has the index `FarmCount - 1`.
    NoPaintingFarmRuleTest() : GameFixture({.start = Start::Full, .farm = DataGroupMap::FarmCount - 1}) {}
};

TEST_F(NoPaintingFarmRuleTest, TheLastPensOpeningOffersNoArtQuestAndCallsNoArtist)
{
    // A negative `reward_art` marks a farm without a painting. The test means nothing on any other
    // farm.
    ASSERT_LT(Game::Farm().GetCurrentMapTable()->reward_art, 0) << "the last farm has a painting to ask for";
    const int last = GameSystemData::MaxSheepfold - 1;
    const auto artist = [] { return Game::Maker().GetEventUnit<ArtistNormal>() != nullptr; };
    Game::Farm().GetCurrentMapData()->m_questArtState = QUEST_ART_STATE::CLOSE_QUEST;
    Game::Notice().NoticeChangeSheepfold.SendEventNotice(last, &Pen(last), EventSheepfoldState::Open);
    EXPECT_EQ(Game::Farm().GetCurrentMapData()->m_questArtState, QUEST_ART_STATE::CLOSE_QUEST);
    Wait(1);
    EXPECT_FALSE(artist()) << "no quest opened";

    // Even a save that holds the quest as offered brings no artist to this farm.
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::ENABLE_QUEST);
    Wait(1);
    EXPECT_FALSE(artist()) << "an offered quest on a farm with no painting";
}

TEST_F(ArtQuestRuleTest, AnArtQuestsEmptySlotAsksForNothing)
{
    // An empty slot counts as a goal already met.
    EXPECT_TRUE(Game::Contents().Quest().IsClearQuestArt(QUEST_ART_TYPE::NONE));
}

TEST_F(ArtQuestRuleTest, ThePensGoalsAskForEveryPenFullAndAtItsLastLevel)
{
    const ContentQuest& quest = Game::Contents().Quest();
    const auto farm = Game::Farm().GetCurrentMapData();
    for (const auto& pen : farm->m_listSheepfoldData) {
        pen->m_level = Pen(pen->m_index).GetMaxLevel();
        pen->m_sheepCount = StructureSheepfold::MaxSheepCount;
    }
    EXPECT_TRUE(quest.IsClearQuestArt(QUEST_ART_TYPE::SHEEP_FOLD));
    EXPECT_TRUE(quest.IsClearQuestArt(QUEST_ART_TYPE::SHEEP));
    DataSaveSheepfold& last = *farm->m_listSheepfoldData.back();
    // One pen is enough to miss a goal. The level is put back before a sheep is taken away, so
    // each goal is seen to fail while the other still holds.
    --last.m_level;
    EXPECT_FALSE(quest.IsClearQuestArt(QUEST_ART_TYPE::SHEEP_FOLD)) << "one pen a level short";
    EXPECT_TRUE(quest.IsClearQuestArt(QUEST_ART_TYPE::SHEEP));
    ++last.m_level;
    --last.m_sheepCount;
    EXPECT_TRUE(quest.IsClearQuestArt(QUEST_ART_TYPE::SHEEP_FOLD));
    EXPECT_FALSE(quest.IsClearQuestArt(QUEST_ART_TYPE::SHEEP)) << "one pen a sheep short";
}

TEST_F(ArtQuestRuleTest, AnAcceptedArtQuestIsDoneAtTheFactoryLevelThatMeetsItsLastGoal)
{
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::ACCEPT_QUEST);
    const auto farm = Game::Farm().GetCurrentMapData();
    // Meets both goals of the pens without a notice, so the quest is not looked at again yet and
    // stays accepted, as the check after the loop confirms.
    for (const auto& pen : farm->m_listSheepfoldData) {
        pen->m_level = Pen(pen->m_index).GetMaxLevel();
        pen->m_sheepCount = StructureSheepfold::MaxSheepCount;
    }
    ASSERT_EQ(farm->m_questArtState, QUEST_ART_STATE::ACCEPT_QUEST);
    farm->m_factoryData->m_level = Tables().FactoryInfo().GetMaxUpgradeCount();
    // The upgrade's notice makes the game look at the goals, now that the factory's level is in
    // place. Sent any earlier, it would find that goal as it stood before.
    Game::Notice().NoticeChangeFactory.SendEventNotice(EventFactoryState::Upgrade);
    EXPECT_EQ(farm->m_questArtState, QUEST_ART_STATE::COMPLETE_QUEST);
}

/// A farm built up to the full is complete at once when it is the last; the others wait for their painting.
class FarmCompleteRuleTest : public GameFixture<Start::Full>, public testing::WithParamInterface<int> {
protected:
    // The parameter is set before the fixture is built, so the constructor can already choose the
    // farm by it.
    FarmCompleteRuleTest() : GameFixture({.start = Start::Full, .farm = GetParam()}) {}

    /// Every pen full and at its last level, the factory at its last with every worker, and the five resets taken.
    static std::shared_ptr<DataSaveMap> BuildOut()
    {
        // Writes the data and sends no notice, so the farm's state does not change until a test
        // makes the game look at it.
        const auto farm = Game::Farm().GetCurrentMapData();
        farm->m_resetCount = GameSystemData::MaxResetCount;
        const int factoryLevels = Tables().FactoryInfo().GetMaxUpgradeCount();
        farm->m_factoryData->m_level = factoryLevels;
        // Adds up the workers that the upgrades from level 0 to the last one bring, so the number
        // follows the table.
        farm->m_factoryData->m_workerCount =
            Tables().ItemInfo().GetTotalRewardFactoryUpgrade(0, factoryLevels).addWorker;
        for (const auto& pen : farm->m_listSheepfoldData) {
            pen->m_level = Pen(pen->m_index).GetMaxLevel();
            pen->m_sheepCount = StructureSheepfold::MaxSheepCount;
        }
        return farm;
    }
};

// The first farm and the last. The 4 appears again in the completion test's expectation, so both
// have to change together if farms are added.
INSTANTIATE_TEST_SUITE_P(Rules, FarmCompleteRuleTest, testing::Values(0, 4));

TEST_P(FarmCompleteRuleTest, AWhollyBuiltUpFarmIsCompleteAtItsLastPensLevelOnlyWhenItIsTheLastFarm)
{
    const auto farm = Game::Farm().GetCurrentMapData();
    ASSERT_EQ(farm->m_index, GetParam());
    // Kept because the first farm must end in the state it started in, whichever that is. It must
    // not be complete yet, or the notice would have nothing to show.
    const MAP_STATE before = farm->m_state;
    ASSERT_NE(before, MAP_STATE::COMPLETE);
    BuildOut();
    const int last = static_cast<int>(farm->m_listSheepfoldData.size()) - 1;
    Game::Notice().NoticeChangeSheepfold.SendEventNotice(last, &Pen(last), EventSheepfoldState::Upgrade);
    EXPECT_EQ(farm->m_state, GetParam() == 4 ? MAP_STATE::COMPLETE : before);
}

TEST_P(FarmCompleteRuleTest, AWhollyBuiltUpFarmNeedsNoMendingWhenTheGameIsLoadedOrTheFarmEntered)
{
    // Built before the log is captured, so the warnings counted are those of the two repairs.
    BuildOut();
    const LogCapture log;
    // Each value stands at its highest allowed figure. A repair that took the limit itself for out
    // of range would mend the farm and warn.
    Tables().SaveDataInfo().RepairAgainstTables();
    Tables().SaveDataInfo().RepairFarm(GetParam());
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_P(FarmCompleteRuleTest, AFarmResetFiveTimesIsResetNoMore)
{
    const auto farm = Game::Farm().GetCurrentMapData();
    farm->m_resetCount = GameSystemData::MaxResetCount;
    // The pens are compared as well as the count, because a count merely held at its maximum would
    // look right even if the reset had gone through and changed the farm.
    const size_t pens = farm->m_listSheepfoldData.size();
    Game::Farm().SetMapReset(GetParam(), false);
    EXPECT_EQ(farm->GetResetCount(), GameSystemData::MaxResetCount);
    EXPECT_EQ(farm->m_listSheepfoldData.size(), pens);
}

// Purchases

/// A product that the store grants tells the counters that it changes.
class PurchaseRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<INAPP_ITEM_TYPE> {
protected:
    // Listens before the test buys anything. Each notice leaves its name in `heard`, and an item
    // announced as new leaves another name, so a loud arrival does not match the expected set.
    void SetUp() override
    {
        GameSystemNotice& notice = Game::Notice();
        notice.NoticeChangeGem.AddEventListener([this](int) { heard.insert("gems"); });
        notice.NoticeChangeGemPieces.AddEventListener([this](int) { heard.insert("gem pieces"); });
        // A product's items come in quietly: the counters are told, and the inventory's tab is not called.
        notice.NoticeChangeItemBoost.AddEventListener(
            [this](int, bool isNew) { heard.insert(isNew ? "new boosts" : "boosts"); });
        notice.NoticeChangeItemTimeTicket.AddEventListener(
            [this](int, bool isNew) { heard.insert(isNew ? "new tickets" : "tickets"); });
    }

    // A set, so a counter that is told several times counts once, and the order of the notices
    // does not matter.
    std::set<std::string> heard;
};

INSTANTIATE_TEST_SUITE_P(Rules, PurchaseRuleTest, testing::ValuesIn(EnumValues<INAPP_ITEM_TYPE>()),
                         [](const auto& info) { return EnumName(info.param); });

TEST_P(PurchaseRuleTest, AGrantedProductUpdatesTheCountersItChanges)
{
    const auto& products = Tables().ContentsInfo().GetTableInapps();
    const auto row = std::ranges::find(products, GetParam(), &TableInapp::item_type);
    // Each kind needs at least one product in the table; the first of them is bought.
    ASSERT_NE(row, products.end());
    // The failing store comes first because `heard` is not cleared between the two purchases. It
    // has to be still empty when the real one starts.
    Play("service store fail");
    InAppManager::Instance()->Puchase(row->id);
    Wait(1);
    EXPECT_TRUE(heard.empty()) << "nothing was bought";

    Play("service store ok");
    InAppManager::Instance()->Puchase(row->id);
    Wait(1);
    // `heard` is read after the reward is accepted, so notices sent on the purchase and on the
    // accepting both count.
    Tap("m_btnAccept");
    Wait(1);
    using enum INAPP_ITEM_TYPE;
    // A product with an empty set tells none of the four counters. Gem pieces come with a notice
    // for gems too.
    const std::map<INAPP_ITEM_TYPE, std::set<std::string>> expected{{PACKAGE, {"gems", "boosts", "tickets"}},
                                                                    {GEM, {"gems"}},
                                                                    {PIECESOFGEM, {"gems", "gem pieces"}},
                                                                    {GOOGLE_POINTS, {}}};
    // at() throws for a kind that has no entry, and the tests run over every value of the enum, so
    // a new kind fails here until its counters are written down.
    EXPECT_EQ(heard, expected.at(GetParam()));
}

} // namespace
