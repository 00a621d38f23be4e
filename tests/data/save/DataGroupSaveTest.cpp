/*
 * Plays the player's save through its own methods and compares the results with the game's tables:
 * balances, animals, boosts, research, quests, purchases and offline feeding. Expected amounts are
 * mostly computed from table rows, so a change of the tables need not break a test. Time comes
 * from the fixture's m_now, which tests move by hand, while DateTime::Now also remembers the
 * latest time seen. Restart shows what was really stored, since whatever was only in memory is
 * lost.
 */
#include "core/UtilSaveLoad.h"
#include "data/DataHooks.h"
#include "data/LocalDataGroup.h"
#include "data/save/SaveInspector.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupSheep.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Product.h"
#include "support/DataFixture.h"
#include "support/LogCapture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DataGroupSaveTest : public DataFixture {
protected:
    static DataGroupContents& Contents() { return Data().ContentsInfo(); }

    // Reports a successful purchase of the given product. It carries no transaction id, so a
    // second call is not recognised as a repeat by that id.
    static void Buy(int inappIndex)
    {
        const Product product{.id = Contents().GetTableInapp(inappIndex)->id};
        Save().PurchaseItem(true, &product);
    }

    // The index is the size of the list before the push, so it equals the pen's position.
    static std::shared_ptr<DataSaveSheepfold> AddPen(EventSheepfoldState state = EventSheepfoldState::Open)
    {
        auto& pens = Save().GetCurrentMapData()->m_listSheepfoldData;
        pens.push_back(std::make_shared<DataSaveSheepfold>(
            DataSaveSheepfold{.m_index = static_cast<int>(pens.size()), .m_eventState = state}));
        return pens.back();
    }

    // Measures from DateTime::Now and not from m_now, which matters once a test turns the clock
    // back. Negative when the boost has ended.
    double SecondsLeft(const std::shared_ptr<DataSaveItemBoost>& boost) const
    {
        return (boost->m_timeStampDurationTime - DateTime::Now()).TotalSeconds();
    }
};

TEST_F(DataGroupSaveTest, ANegativeAddMovesNoMoreThanIsPending)
{
    // A negative add moves that much from pending to the balance, but no more than there is: -250
    // on 100 moves 100. A pending amount below zero becomes 0 and costs the balance nothing.
    // INT_MIN is there because its negation does not fit an int.
    const struct {
        int pending, add, pendingAfter, moved;
    } cases[] = {{100, 20, 120, 0}, {100, -30, 70, 30}, {100, -250, 0, 100},
                 {50, 0, 50, 0},    {-20, 0, 0, 0},     {5, INT_MIN, 0, 5}};
    for (const auto& [pending, add, pendingAfter, moved] : cases) {
        SCOPED_TRACE(fmt::format("{} pending, {} added", pending, add));
        // Replacing the whole user data also puts the balances back to zero, so moved can be
        // compared directly.
        Save().UserData() = {.m_storageGem = pending, .m_dicStorageItemBoost = {{1, pending}}};
        *Save().GetMapData(2) = {.m_storageGold = pending};
        EXPECT_EQ(Save().AddStorageGem(add), pendingAfter);
        EXPECT_EQ(Save().GetGem(), moved);
        EXPECT_EQ(Save().AddStorageGold(2, add), pendingAfter);
        EXPECT_EQ(Save().GetGold(2), moved);
        EXPECT_EQ(Save().AddStorageItemBoost(1, add), pendingAfter);
        EXPECT_EQ(Save().GetItemBoost(1), moved);
    }
    // The gold went to farm 2, which was named by index, and not to the current farm.
    EXPECT_EQ(Save().GetGold(), 0);
}

TEST_F(DataGroupSaveTest, MovingEveryPendingItemSkipsTheKindsWithNoneLeft)
{
    // What a finished fly-in leaves: the kind's entry, at zero.
    Save().UserData() = {.m_dicStorageItemBoost = {{1, 0}}};
    EXPECT_FALSE(Save().AllTransitionStorageItemBoost()) << "nothing moved";
    Save().UserData() = {.m_dicStorageItemBoost = {{1, 0}, {2, 3}}};
    EXPECT_TRUE(Save().AllTransitionStorageItemBoost());
    EXPECT_EQ(Save().GetItemBoost(1), 0);
    EXPECT_EQ(Save().GetItemBoost(2), 3);
}

TEST_F(DataGroupSaveTest, NoItemsArrivingUseNoneStartNoBoostAndMarkNothingNew)
{
    const TableItemBoost& item = Data().ItemInfo().GetTableItemBoosts().back();
    const auto boostsRunning = [&] { return Save().GetUsedItemBoost(item.MultiplyType()) != nullptr; };
    const int boost = item.index;
    // Negative counts use items and positive ones bring new items, so 0 must do neither.
    Save().AddItemBoost(boost, 0);
    Save().AddItemTimeTicket(0, 0);
    EXPECT_FALSE(boostsRunning());
    EXPECT_FALSE(Data().LocalData().CheckNewBoostItem());
    EXPECT_FALSE(Data().LocalData().CheckNewTimeTicketItem());

    Save().AddItemBoost(boost, 1);
    Save().AddItemTimeTicket(0, 1);
    // A zero add after a real one must not wipe the mark that the item is new.
    Save().AddItemBoost(boost, 0);
    Save().AddItemTimeTicket(0, 0);
    EXPECT_FALSE(boostsRunning());
    EXPECT_TRUE(Data().LocalData().CheckNewBoostItem()) << "still new";
    EXPECT_TRUE(Data().LocalData().CheckNewTimeTicketItem()) << "still new";
}

TEST_F(DataGroupSaveTest, BalancesStayWithinTheirBounds)
{
    EXPECT_EQ(Save().AddGold(-500), 0);
    EXPECT_EQ(Save().AddGem(-3), 0);
    Save().AddGem(INT_MAX);
    // One more than INT_MAX would overflow, so the balance stays where it is.
    EXPECT_EQ(Save().AddGem(1), INT_MAX);
    EXPECT_EQ(Save().AddGemPieces(INT_MAX), Contents().GetTableShopPiecesGem(0)->maxCount);

    int reported = 0;
    DataHooks::Get().researchPointsSpent = [&](int count) { reported += count; };
    Save().AddResearchPoint(0, 4);
    EXPECT_EQ(Save().AddResearchPoint(0, -10), 0);
    // The hook is told the 10 points asked for, although only 4 were there and the balance stops
    // at 0. The earlier add of 4 reports nothing.
    EXPECT_EQ(reported, 10);
}

TEST_F(DataGroupSaveTest, SheepdogsAndWildAnimalsShareIdsAndAreListedByPen)
{
    const auto first = Save().CreateSheepdogData(0, 50);
    const auto animal = Save().CreateWildAnimalData(0, 0, UnitGradeType::Wild_Animal_Low);
    const auto second = Save().CreateSheepdogData(0, 100);
    // Dogs and wild animals draw from one counter, so an id names a single unit among both, and
    // SetEquipSheepdog can find either kind by it.
    EXPECT_THAT((std::array{first->m_id, animal->m_id, second->m_id}), ElementsAre(0, 1, 2));
    EXPECT_EQ(Save().GetCurrentMapData()->GetSheepdogTotalCount(), 2);
    EXPECT_THAT(Save().GetUnequipSheepdogData(0), ElementsAre(second, first));

    Save().SetEquipSheepdog(true, 0, first->m_id, 3);
    Save().SetEquipSheepdog(true, 0, animal->m_id, 3);
    Save().SetEquipSheepdog(true, 0, second->m_id, 1);
    // Sorted by pen, not by the order of equipping. Within pen 3 the animal comes before the dog,
    // although its id is higher.
    EXPECT_THAT(Save().GetEquipSheepdogData(0), ElementsAre(second, animal, first));
    EXPECT_EQ(Save().SetEquipSheepdog(true, 0, 99, 1), nullptr);

    // The cooldown is in minutes and starts when the skill ends: 90 + 5 * 60 = 390 seconds.
    first->m_coolTime = 5;
    Save().SetStampSkillSheepdog(0, first->m_id, 90);
    EXPECT_EQ(first->m_timeStampDurationTime, m_now.AddSeconds(90));
    EXPECT_EQ(first->m_timeStampCoolTime, m_now.AddSeconds(390));
}

TEST_F(DataGroupSaveTest, AResetClearsTheFarmAndKeepsWildUnitsResearchAndIds)
{
    const auto pen = AddPen();
    AddPen(EventSheepfoldState::Appear);
    // With false, a pen that is still appearing counts too, which gives 1; with true, only the
    // open pen 0 does.
    EXPECT_EQ(Save().GetLastOpenSheepfoldIndex(0, false), 1);
    EXPECT_EQ(Save().GetLastOpenSheepfoldIndex(0, true), 0);
    const auto sheep = Save().CreateWildSheepData(0, 0, UnitGradeType::Wild_Sheep_Low);
    // The farm has only pens 0 and 1, so equipping into pen 2 returns null.
    EXPECT_EQ(Save().SetEquipWildSheep(true, 0, sheep->m_id, 2), nullptr);
    Save().SetEquipWildSheep(true, 0, sheep->m_id, 0);
    EXPECT_EQ(pen->m_specialUnitType, GameUnitType::Wild_Sheep);
    Save().CreateSheepdogData(0, 50);
    Save().AddGold(1000);
    Save().AddQuestGold(1000);
    Save().SetResearchUpgrade(ResearchType::Increase_Idle_Gold);
    Save().GetCurrentMapData()->m_activeContentSheepdog = true;
    Save().GetCurrentMapData()->m_activeContentManager = true;
    Save().GameOption().SetSheepfoldMultiple(2);
    Save().GameOption().SetFactoryMultiple(3);

    // No DataSaveAll follows, so the reset itself has to store its result for the restart to show
    // it.
    Save().SetResetData(0);
    Platform::GetPreferences().Flush();
    Restart();
    EXPECT_EQ(Save().GetCurrentMapData()->GetResetCount(), 1);
    EXPECT_EQ(Save().GetGold(), 0);
    EXPECT_EQ(Save().GetCurrentMapData()->m_storageGold, 0);
    EXPECT_EQ(Save().GetQuestGold(), 0);
    EXPECT_TRUE(Save().GetCurrentMapData()->m_listSheepfoldData.empty());
    EXPECT_FALSE(Save().IsExistSheepdogUnit());
    // Its pen is gone, so the wild sheep is back among the unequipped ones.
    EXPECT_EQ(Save().GetUnequipWildSheepData(0).size(), 1u);
    EXPECT_EQ(Save().GetResearchInfo(ResearchType::Increase_Idle_Gold)->m_level, 1);
    // The dog from before the reset had id 0. The counter goes on from there, so the new dog gets
    // 1.
    EXPECT_EQ(Save().CreateSheepdogData(0, 50)->m_id, 1u);
    // The rebuilt farm offers its dogs and managers again as a new one does, and upgrades one level at a time.
    EXPECT_EQ(Save().GetLastOpenSheepfoldIndex(0, false), 0);
    EXPECT_FALSE(Save().GetCurrentMapData()->m_activeContentSheepdog);
    EXPECT_FALSE(Save().GetCurrentMapData()->m_activeContentManager);
    EXPECT_EQ(Save().GameOption().GetSheepfoldMultiple(), 0);
    EXPECT_EQ(Save().GameOption().GetFactoryMultiple(), 0);
}

TEST_F(DataGroupSaveTest, MovingToAnotherFarmUpgradesOneLevelAtATimeThere)
{
    // A new player has only farm 0 open, so farm 1 is opened before the move.
    Save().CreateMapData(1)->m_state = MAP_STATE::OPEN;
    Save().GameOption().SetSheepfoldMultiple(2);
    Save().GameOption().SetFactoryMultiple(3);
    Save().SetMapMoveChangeData(1);
    EXPECT_EQ(Save().GetCurrentMapIndex(), 1);
    EXPECT_EQ(Save().GameOption().GetSheepfoldMultiple(), 0);
    EXPECT_EQ(Save().GameOption().GetFactoryMultiple(), 0);
}

TEST_F(DataGroupSaveTest, AnUnlimitedBoostOutlastsAnyGame)
{
    for (const BoostMultiplyType type : {BoostMultiplyType::Unlimited_WildSheep, BoostMultiplyType::Unlimited_Double,
                                         BoostMultiplyType::Unlimited_Reset}) {
        DataSaveItemBoost boost(type);
        // The 60 seconds do not limit these types: the end must lie more than 18,250 days ahead.
        boost.AddEffectSecondsTime(60);
        EXPECT_GT((boost.m_timeStampDurationTime - DateTime::Now()).Days(), 50 * 365) << static_cast<int>(type);
    }
}

TEST_F(DataGroupSaveTest, BoostsOfOneKindRunEndToEndAndRestartOnceEnded)
{
    const TableItemBoost& item = Data().ItemInfo().GetTableItemBoosts().back();
    Save().AddItemBoost(item.index, 3);
    // Passing true also takes the mark away, as the next check shows.
    EXPECT_TRUE(Data().LocalData().GetNewBoostItem(item.index, true));
    EXPECT_FALSE(Data().LocalData().CheckNewBoostItem());

    Save().AddItemBoost(item.index, -1);
    Save().AddItemBoost(item.index, -1);
    // item.time is in minutes, so two uses in a row last item.time * 2 * 60 seconds. The second
    // starts where the first ends, not at the moment of use.
    EXPECT_EQ(SecondsLeft(Save().GetUsedItemBoost(item.MultiplyType())), item.time * 120);
    EXPECT_EQ(SecondsLeft(Save().GetTotalUsedItemBoost()), item.time * 120);

    // Three lengths pass and only two were in use, so the boost is over. The third use then counts
    // from now and lasts one length, instead of being added to an end in the past.
    m_now = m_now.AddMinutes(item.time * 3);
    EXPECT_EQ(Save().GetUsedItemBoost(item.MultiplyType()), nullptr);
    EXPECT_EQ(Save().AddItemBoost(item.index, -1), 0);
    EXPECT_EQ(SecondsLeft(Save().GetUsedItemBoost(item.MultiplyType())), item.time * 60);
}

TEST_F(DataGroupSaveTest, TheSaveKeepsTheLatestTimeSeenAndTheNextRunTrustsIt)
{
    Data().DataSaveAll();
    m_now = m_now.AddDays(-1);
    // Makes the running process forget the later time as a fresh start would, so only the saved
    // m_latestSeenTime can still know of it.
    DateTime::ForgetSeenTimes();
    Restart();
    EXPECT_EQ(Save().UserData().m_latestSeenTime, m_now.AddDays(1));
    // It runs on from there at the pace of the frames that loading took.
    EXPECT_NEAR((DateTime::Now() - m_now.AddDays(1)).TotalSeconds(), 0, 1);

    // A time that no clock shows is not trusted: the calendar would soon run out.
    GlobalSaveGroup damaged;
    damaged.user->m_latestSeenTime = DateTime(9990, 1, 1);
    UtilSaveLoad::Save<GlobalSaveGroup>(damaged.Encode(), GlobalSaveGroup::Key);
    Platform::GetPreferences().Flush();
    DateTime::ForgetSeenTimes();
    Restart();
    // Year 9990 would fail this bound by far, while a clock that is a day ahead stays within it.
    EXPECT_LT(DateTime::Now(), m_now.AddDays(2));
    EXPECT_THAT(m_log.Warnings(), Contains(HasSubstr("no clock shows")));
}

TEST_F(DataGroupSaveTest, AGroupThatWasNeverLoadedStoresNothingAndSaysWhy)
{
    Save().DailyAdReward().SetDailyRewardIndex(3);
    // Stores a value first, so that there is something an empty group could overwrite.
    ASSERT_TRUE(Save().SaveLocalData());
    const LogCapture log;
    // Shares the data manager with the fixture's group, but nothing was ever loaded into it.
    DataGroupSave unloaded(Data());
    unloaded.SaveLocalData();
    EXPECT_EQ(UtilSaveLoad::Load<LocalSaveGroup>(LocalSaveGroup::Key)->dailyAd->m_currentIndex, 3);
    EXPECT_THAT(log.Errors(), ElementsAre("[DataGroupSave.SaveLocalData] m_userEnvironment is Empty"));
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("written only after the data manager has loaded them")));

    // Nor are the farms written, on the device or in the cloud, where an empty group would stand for the player's.
    Save().AddGem(5);
    ASSERT_TRUE(Save().SaveGlobalData());
    unloaded.SaveGlobalData();
    EXPECT_EQ(UtilSaveLoad::Load<GlobalSaveGroup>(GlobalSaveGroup::Key)->user->m_gem, Save().GetGem());
    bool isSent = false;
    DataHooks::Get().cloud.saveData = [&](const Bytes&, Callback<bool>) { isSent = true; };
    std::optional<bool> isSaved;
    unloaded.SaveCloud([&](bool isSuccess) { isSaved = isSuccess; });
    // The refusal has to reach the caller through the callback; isSent shows that the cloud was
    // not even asked.
    EXPECT_EQ(isSaved, false);
    EXPECT_FALSE(isSent);
}

TEST_F(DataGroupSaveTest, TheAdBoostIsCappedAtADayAndAClockTurnedBackAddsNothing)
{
    const auto boost = Save().GetAdBoostInfo(0);
    // A boost that ended 500 seconds ago starts again from now and gets the full 10,800. With
    // 79,200 left, which is 22 hours, nothing is added. One second less allows the add: 79,199 +
    // 10,800 = 89,999, cut to the 86,400 of a day.
    for (const auto& [left, leftAfter] : {std::pair{-500, 10'800}, {79'200, 79'200}, {79'199, 86'400}}) {
        boost->m_timeStampDurationTime = m_now.AddSeconds(left);
        Save().AddADBoostTime(0, 10'800);
        EXPECT_TRUE(boost->CheckActiveBoost());
        EXPECT_EQ(SecondsLeft(boost), leftAfter);
    }
    // Measured from m_now the boost would now have 90,000 seconds left. It stays at 86,400 because
    // DateTime::Now does not follow the clock back.
    m_now = m_now.AddHours(-1);
    EXPECT_TRUE(boost->CheckActiveBoost());
    EXPECT_EQ(SecondsLeft(boost), 86'400);
    EXPECT_FALSE(Save().CheckAddADBoostTime(0));
}

TEST_F(DataGroupSaveTest, OfflineFeedingSharesTheSeedsInTurnAndNeverCountsFromYearOne)
{
    const TableCollectionSheep& seed = Data().SheepInfo().GetCollectionSheepInfo(CollectionSheepTrainingType::Seed);
    for (int kind = 0; kind < 3; ++kind)
        Save().SetCollectSheepData(0, GameUnitType::Collection_Sheep, kind);
    Save().AddCollectionSeed(0, 5);
    // The first refresh has no earlier time to count from, so it eats nothing and only sets the
    // start. Otherwise the time since year one would be fed at once.
    EXPECT_FALSE(Save().RefreshCollectionSheepConsumeSeedExp(0));
    EXPECT_EQ(Save().GetCollectionSeed(0), 5);
    EXPECT_FALSE(Save().CheckCollectionSheepProductAffection(0));

    // Four feeding periods are more than the five seeds last for. Given out in turn, they make one
    // round of three and one of two, hence 2, 2 and 1.
    m_now = m_now.AddSeconds(4 * seed.offline_exp_up_time);
    Save().RefreshCollectionSheepConsumeSeedExp(0);
    // Full experience turns into affection, so the seeds are worked back from both: affection
    // times require_exp plus the rest, divided by what one seed gives.
    std::vector<int> seedsEaten;
    for (const auto& sheep : Save().GetAllCollectionSheepList(0))
        seedsEaten.push_back((sheep->m_exp + sheep->GetAffection() * seed.require_exp) / seed.exp);
    EXPECT_THAT(seedsEaten, ElementsAre(2, 2, 1));
    EXPECT_EQ(Save().GetCollectionSeed(0), 0);

    const auto sheep = Save().GetCollectionSheepInfo(0, 2, 2);
    *sheep = {.m_id = 2, .m_unitIndex = 2};
    // Three full measures and 1 over give 3 affection and leave 1. Adding require_exp - 1 then
    // fills the next measure exactly, which must already count.
    EXPECT_TRUE(Save().SetCollectionSheepExp(0, 2, 2, 3 * seed.require_exp + 1));
    EXPECT_EQ(sheep->GetAffection(), 3);
    EXPECT_EQ(sheep->m_exp, 1);
    EXPECT_TRUE(Save().SetCollectionSheepExp(0, 2, 2, seed.require_exp - 1));
    EXPECT_EQ(sheep->GetAffection(), 4) << "exactly the experience that an affection takes";
    EXPECT_EQ(sheep->m_exp, 0);
    EXPECT_TRUE(Save().CheckCollectionSheepProductAffection(0));
    sheep->m_storageAffection = 1;
    EXPECT_TRUE(Save().CheckCollectionSheepProductAffection(0)) << "a single affection is something to give";
}

TEST_F(DataGroupSaveTest, TheLastSeedIsEatenTooAndAPenWithoutSeedsFeedsNoOne)
{
    const TableCollectionSheep& seed = Data().SheepInfo().GetCollectionSheepInfo(CollectionSheepTrainingType::Seed);
    Save().SetCollectSheepData(0, GameUnitType::Collection_Sheep, 0);
    Save().AddCollectionSeed(0, 1);
    // Sets the starting time for the feeding; without this call the next one would be the first
    // and eat nothing.
    Save().RefreshCollectionSheepConsumeSeedExp(0);
    m_now = m_now.AddSeconds(seed.offline_exp_up_time);
    Save().RefreshCollectionSheepConsumeSeedExp(0);
    EXPECT_EQ(Save().GetCollectionSeed(0), 0);
    EXPECT_EQ(Save().GetAllCollectionSheepList(0).front()->m_exp, seed.exp);

    // The experience is enough for an affection, yet the refresh must still return false, since
    // there is no seed left to eat.
    Save().GetAllCollectionSheepList(0).front()->m_exp = seed.require_exp;
    m_now = m_now.AddSeconds(seed.offline_exp_up_time);
    EXPECT_FALSE(Save().RefreshCollectionSheepConsumeSeedExp(0));
}

TEST_F(DataGroupSaveTest, ASeedPlaceOutsideTheCollectionPenChangesNoPlace)
{
    DataSaveCollect& pen = *Save().GetCollectInfo(0);
    pen.SetSeedState(0, CollectionSeedState::Appear);
    const auto before = pen.m_arraySeedPositionState;
    // One place below the range, one just past its end, and the lowest int: the bounds have to be
    // checked on both sides before the array is touched.
    for (const int place : {-1, DataSaveCollect::SeedPositionCount, std::numeric_limits<int>::min()})
        pen.SetSeedState(place, CollectionSeedState::Appear);
    EXPECT_EQ(pen.m_arraySeedPositionState, before);
}

TEST_F(DataGroupSaveTest, ResearchIsCompleteOnlyWhenTheLastTierIsFull)
{
    int tiers = 0;
    do {
        EXPECT_FALSE(Save().GetResearchCompleted());
        // -1 asks for the tier in progress, so the same call lists other slots after each step up.
        for (const SlotResearchOrderData& slot : Contents().GetSlotResearchOrderData(-1)) {
            // The counter starts at 0 in each tier, also for a type that an earlier tier has
            // already raised.
            EXPECT_EQ(Save().GetResearchInfo(slot.m_researchType)->m_upgradeCounter, 0);
            for (int level = 0; level < slot.m_max_level; ++level)
                Save().SetResearchUpgrade(slot.m_researchType);
        }
        // Counted before the step up, which returns false at the last tier. The loop thus fills
        // that tier too, and research is complete only after it.
        ++tiers;
    } while (Save().SetResearchTearUpgrade());
    EXPECT_EQ(tiers, Contents().GetResearchOrderTotalCount());
    EXPECT_TRUE(Save().GetResearchCompleted());
}

TEST_F(DataGroupSaveTest, AQuestIsCompleteAtItsTargetAndPastTheEndOfTheOrder)
{
    const TableQuestOrder& order = *Contents().GetQuestOrderInfo(0);
    const auto type = static_cast<QuestType>(order.quest_index);
    // One short of the target, so the single point added later has to complete the quest.
    Save().AddQuestValue(0, type, Contents().GetQuestTarget(order) - 1);
    EXPECT_FALSE(Save().CheckQuestCompleted(0, 0));
    Save().AddQuestValue(0, type, 1);
    EXPECT_TRUE(Save().CheckQuestCompleted(0, 0));
    // An index beyond the order counts as completed, so a player who has done all quests is not
    // held up. A negative one does not.
    EXPECT_TRUE(Save().CheckQuestCompleted(0, 100'000));
    EXPECT_FALSE(Save().CheckQuestCompleted(0, -1));
}

TEST_F(DataGroupSaveTest, TheDailyAdsStartOverAtMidnight)
{
    DataSaveDailyAd& ads = Save().DailyAdReward();
    EXPECT_EQ(ads.GetDailyTime(), DateTime(2026, 3, 2));
    ads.SetDailyRewardIndex(3);
    // GetDailyTime is more than a getter: it also starts a new day when one has begun. Here the
    // day is the same, so the index 3 has to stay.
    ads.GetDailyTime();
    EXPECT_EQ(ads.GetDailyReardIndex(), 3);
    // Exactly midnight already belongs to the new day: the next reset moves to March 3 and the
    // index returns to 0.
    m_now = DateTime(2026, 3, 2);
    EXPECT_EQ(ads.GetDailyTime(), DateTime(2026, 3, 3));
    EXPECT_EQ(ads.GetDailyReardIndex(), 0);
}

TEST_F(DataGroupSaveTest, AGemPackPaysDoubleOnlyTheFirstTime)
{
    const TableShopGemston& pack = Contents().GetTable_ShopGemstone().back();
    Buy(pack.inappIndex);
    Buy(pack.inappIndex);
    // Two amounts for the first purchase and one for the second.
    EXPECT_EQ(Save().GetGem(), 3 * pack.amount);
}

TEST_F(DataGroupSaveTest, ARestoredPackagePaysNothingAgain)
{
    // Gems, boosts and time tickets are compared together, so a payment shows whichever of them a
    // package grants.
    const auto holdings = [] {
        return std::tuple(Save().GetGem(), Save().GetInventoryBoost().Values(),
                          Save().GetInventoryTimeTicket().Values());
    };
    for (const TableShopPackage& package : Contents().GetTable_ShopPackageInfo()) {
        const auto before = holdings();
        Buy(package.inappIndex);
        const auto bought = holdings();
        EXPECT_NE(bought, before);
        // Bought again without a transaction id, so it has to be the package's own record that
        // stops a second payment.
        Buy(package.inappIndex);
        EXPECT_EQ(holdings(), bought);
    }
    EXPECT_TRUE(Save().CheckUnlimitedDoubleActive());
    EXPECT_EQ(Save().GetItemBoost(DataGroupSave::UnlimitedDoubleIndex), 1);
}

TEST_F(DataGroupSaveTest, ATransactionIsGrantedOnceAndKeptFromTheSaveThatStoredIt)
{
    // Copied and not referenced, because it is used again after Restart, which loads the tables
    // anew.
    const TableShopGemston pack = Contents().GetTable_ShopGemstone().at(1);
    const Product product{.id = Contents().GetTableInapp(pack.inappIndex)->id, .transactionID = "stand-in-0001"};
    const int before = Save().GetGem();
    EXPECT_FALSE(Save().IsPurchaseKept(product));
    Save().PurchaseItem(true, &product);
    Save().PurchaseItem(true, &product);
    // Twice the amount is the doubled first purchase alone. A second grant would make it three
    // times.
    EXPECT_EQ(Save().GetGem(), before + 2 * pack.amount);
    EXPECT_TRUE(Save().IsPurchaseKept(product));

    Restart();
    // Nothing was saved by hand before the restart, so the purchase must have stored its own
    // transaction.
    EXPECT_TRUE(Save().IsPurchaseKept(product));
    Save().PurchaseItem(true, &product);
    EXPECT_EQ(Save().GetGem(), before + 2 * pack.amount);
    EXPECT_EQ(Save().GetSaveShopGem(pack.index)->purchaseCount, 1);
}

TEST_F(DataGroupSaveTest, TheNewestTransactionsAreKeptSoThatNoneOfThemPaysTwice)
{
    const TableShopGemston pack = Contents().GetTable_ShopGemstone().at(1);
    const auto deliver = [&](std::string transaction) {
        const Product product{.id = Contents().GetTableInapp(pack.inappIndex)->id, .transactionID = transaction};
        Save().PurchaseItem(true, &product);
    };
    constexpr std::size_t Kept = DataSaveUserInfo::GrantedTransactionsKept;
    // Fills the list to its limit, so the next delivery has to push one out.
    for (std::size_t number = 0; number < Kept; ++number)
        Save().UserData().m_listGrantedTransaction.Ensure().push_back(fmt::format("old-{}", number));
    deliver("new");
    const int gems = Save().GetGem();
    EXPECT_EQ(Save().UserData().m_listGrantedTransaction.Ensure().size(), Kept);
    // The oldest made room for the newest; every other is still known, and a second delivery of it pays nothing.
    for (const std::string& transaction : {std::string("old-1"), fmt::format("old-{}", Kept - 1), std::string("new")}) {
        deliver(transaction);
        EXPECT_EQ(Save().GetGem(), gems) << transaction;
    }
    // The price of the limit: the oldest transaction is no longer known.
    EXPECT_FALSE(Save().IsPurchaseKept(Product{.transactionID = "old-0"}));
}

TEST_F(DataGroupSaveTest, GemPiecesAndPlayPointsAreGrantedAndSavedWithoutAGameScene)
{
    const TableShopPiecesGem chest = *Contents().GetTableShopPiecesGem(0);
    const TablePlaypoint offer = Contents().GetTable_PlaypointGem().front();
    // Fills the chest first; its purchase then turns all the pieces into gems.
    Save().AddGemPieces(chest.maxCount);
    Buy(chest.inappIndex);
    Buy(offer.inapp_index);
    EXPECT_EQ(Data().LocalData().GetPurchasePlayPointsDatas().size(), 1u);

    Restart();
    // The bonus is a percentage on top: 1000 pieces with 20 percent would give 1000 * 120 / 100 =
    // 1200 gems. They wait in storage together with the offer's gems and are not yet in the
    // balance.
    EXPECT_EQ(Save().GetStorageGem(), chest.maxCount * (100 + chest.bonus_percent) / 100 + offer.gem);
    EXPECT_EQ(Save().GetGemPieces(), 0);
    // The next chest is up after the purchase.
    EXPECT_EQ(Save().UserData().m_gemPiecesIndex, 1);
}

TEST_F(DataGroupSaveTest, TheInspectorReachesFieldsByPath)
{
    // One pen and one dog, so position 0 exists in both lists and position 1 of the pens does not.
    AddPen();
    Save().CreateSheepdogData(0, 1);
    SaveInspector inspector(Save());
    // A path names a part of the save, then fields, dictionary keys or list positions; -2 is a
    // key. Values read back exactly as they were written, with enums by name and the gold with all
    // 30 digits.
    const std::pair<const char*, const char*> fields[] = {
        {"user.m_gem", "12"},
        {"user.m_dicOpenContent.Intro", "true"},
        {"user.m_dicItemBoost.-2", "1"},
        {"map.1.m_state", "OPEN"},
        {"map.0.m_gold", "123456789012345678901234567890"},
        {"map.0.m_listSheepfoldData.0.m_level", "9"},
        {"map.0.m_listNormalSheepdogData.0.m_name", "Rex"},
        {"collect.0.m_arraySeedPositionState.14", "Ready"},
        {"environment.m_soundOption.m_masterVolumeBGM", "0.5"},
        {"dailyAd.m_nextDailyTime", "2026-03-02T00:00:00"},
    };
    for (const auto& [path, value] : fields) {
        EXPECT_TRUE(inspector.Set(path, value)) << inspector.GetError();
        EXPECT_EQ(inspector.Get(path), value);
    }
    EXPECT_EQ(Save().GetGem(), 12);
    EXPECT_EQ(inspector.Get("map.count"), "5");
    // An object that is not there reads as "none", while a path that leads to no value gives
    // nullopt, as the list below shows.
    EXPECT_EQ(inspector.Get("map.0.m_factoryData"), "none");
    for (const char* path :
         {"", "user", "user.m_nothing", "user.m_gem.more", "map.9.m_gold", "map.0.m_listSheepfoldData.1.m_level"})
        EXPECT_EQ(inspector.Get(path), std::nullopt) << path;
    // The text must be a number to its end: 12x is refused, not read as 12.
    EXPECT_FALSE(inspector.Set("user.m_gem", "12x"));
}

TEST(DataSaveCollect, AWholeNumberOfSeedBoxesShowsAFullBox)
{
    // A box holds 1000. Of 2500 seeds, two boxes are full and the last holds 500. Without the 500
    // scattered ones 2000 remain, and the last box must read 1000, not the 0 that a plain
    // remainder would give.
    DataSaveCollect pen{.m_seedStorage = 2500, .m_scatterSeed = 500};
    EXPECT_EQ(pen.GetSeedOneBoxUnits(), 500);
    EXPECT_EQ(pen.GetSeedOneBoxUnitsExceptScatterSeed(), 1000);
    EXPECT_EQ(pen.GetSeedBoxCountExceptScatterSeed(), 2);
    // More than the 2500 in store is asked for: the result stops at 0, and the scattered seeds are
    // used up as well.
    EXPECT_EQ(pen.SetConsumeSeedWithScatterSeed(3000), 0);
    EXPECT_EQ(pen.GetScatterSeed(), 0);
}

} // namespace
