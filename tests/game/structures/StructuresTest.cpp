/*
 * Runs the farm in a game fixture and checks how the factory, the pens and a wasteland react to
 * taps, to events sent straight to EventState and to records found in the save. The small helpers
 * fetch a structure from the maker on every call, so a test can go on using them after a restart.
 * Tests that prepare a save record do so before they restart, because the new run takes its state
 * from there. Tests that count gold set the wallet to an exact sum first or compare with an amount
 * noted beforehand.
 */
#include "data/ManagerData.h"
#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/structures/StructureWasteland.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "game/units/UnitWorker.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace {

StructureFactory& Factory()
{
    return *Game::Maker().GetFactory();
}

StructureSheepfold& Pen(int index)
{
    return *Game::Maker().GetSheepfold(index);
}

bool IsTappable(std::string_view name)
{
    // The lookup wants somewhere to put the reason for a miss; a plain yes or no is enough here,
    // so the text is dropped.
    std::string whyNot;
    return Sight::AimAtName(name, whyNot).has_value();
}

class FirstFarmTest : public GameFixture<Start::Farm> {
protected:
    void RestartIntoFarm()
    {
        Restart();
        Until("Scene_Game");
    }

    /// How far the first worker gets down the lane in his fastest frame of a trip or two.
    float MeasureWorkerStride()
    {
        // Needs at least one worker in the list, since front() of an empty list is undefined.
        const Node& worker = *Game::Maker().GetTotalListWorker().front()->GetNode();
        float stride = 0;
        for (double played = 0; played < 20; played += FrameSeconds) {
            const float before = worker.GetPosition().y;
            Step();
            // Going down lowers y, so a frame from -1.0 to -1.2 counts as 0.2. Frames in which he
            // climbs or stands give zero or less and lose to the starting 0.
            stride = std::max(stride, before - worker.GetPosition().y);
        }
        return stride;
    }
};

using MidgameFarmTest = GameFixture<Start::Midgame>;

} // namespace

TEST_F(FirstFarmTest, ANewFarmWakesByItselfAndEarnsOnlyFromSales)
{
    // The reset has to be in the save before the restart, as the expectations below describe the
    // farm right after it has loaded.
    Save().GetCurrentMapData()->SetResetData(0);
    RestartIntoFarm();
    const BigInteger gold = Game::Wallet().GetGold();
    EXPECT_EQ(gold.ToInt(), 300);
    EXPECT_TRUE(Pen(0).GetSheepdog());
    EXPECT_EQ(Factory().GetData()->m_workerCount, 0);

    BigInteger onItsWay;
    Until("the first sale", [&] {
        if (Game::Wallet().GetGold() != gold)
            return true;
        // Noted in each check that still finds the old gold, so when the gold changes this holds
        // the amount from just before the sale. If 30 were on the way and 20 are left, the gold
        // must have grown by 10.
        onItsWay = Factory().GetData()->m_storageTransferWool;
        return false;
    });
    EXPECT_EQ(Factory().GetData()->m_workerCount, 1);
    EXPECT_EQ(Game::Wallet().GetGold() - gold, onItsWay - Factory().GetData()->m_storageTransferWool);
}

TEST_F(FirstFarmTest, HoldingTheFactoryButtonUpToLevelFiveOffersAManager)
{
    BigInteger cost;
    // The upgrade bought at level L leads to L + 1, so the sum stops one short of the target
    // level.
    for (int level = Factory().GetCurrentLevel(); level < StructureFactory::OpenManagerLevel; ++level)
        cost += Factory().GetCostFactoryUpgrade(level);
    // Adding the difference sets the wallet to exactly the cost, even if it held more. A surplus
    // could let the long press run past the target level, and the equality below would fail.
    Game::Wallet().AddGold(cost - Game::Wallet().GetGold());
    EXPECT_FALSE(IsTappable("m_buttonManager"));

    Tap("FactoryNormal/m_buttonUpgrade", 1.5);

    EXPECT_EQ(Factory().GetCurrentLevel(), StructureFactory::OpenManagerLevel);
    EXPECT_TRUE(IsTappable("m_buttonManager"));
}

TEST_F(FirstFarmTest, WorkersSlowDownWhenTheirManagerLeavesDuringHisSkill)
{
    // Taken before a manager is present, as the yardstick for both later measurements.
    const float usualStride = MeasureWorkerStride();
    const auto manager = Game::Units().CreateManagerData();
    manager->m_skillType = ManagerSkillType::MoveTimeDecrease;
    // Taking 50 percent off the time for the same way means 1 / (1 - 0.5) = 2 times the distance
    // in a frame, hence the doubled stride expected below.
    manager->m_effect = 50;
    Game::Units().SetEquipManager(true, manager->m_id);
    Factory().EventState(EventFactoryState::Manager, {true, manager});
    Factory().EventState(EventFactoryState::Skill, {SkillState::Skill_On, true});
    EXPECT_NEAR(MeasureWorkerStride(), 2 * usualStride, 0.001);

    // No event ends the skill here, so the usual stride can come back only if the departure itself
    // undoes the effect.
    Factory().EventState(EventFactoryState::Manager, {false, manager});
    Wait(5);

    EXPECT_NEAR(MeasureWorkerStride(), usualStride, 0.001);
}

TEST_F(FirstFarmTest, FindsCannotBeCollectedUntilAResumedCleaningHasShownThem)
{
    // This reference belongs to the run before the restart; the checks afterwards fetch the pen
    // and its data again.
    DataSaveSheepfold& record = *Pen(1).GetData();
    record.m_eventState = EventSheepfoldState::Cleaning;
    for (const auto type : EnumValues<SheepfoldCleaningRewardType>()) {
        // The value is an amount for gem pieces, where 20 must arrive as 20. The boost and the
        // time ticket carry 0 and still arrive as one item at index 0, so for them it is no
        // amount.
        const int value = type == SheepfoldCleaningRewardType::PieceGem ? 20 : 0;
        record.GetCleaningRewardData().push_back(std::make_shared<DataSaveSheepfoldCleanReward>(
            DataSaveSheepfoldCleanReward{.m_type = type, .m_value = value}));
    }
    Save().SetOpenContentState(OpenContentType::RepairGemShopGuide, true);
    RestartIntoFarm();

    // Waiting for the finds to become tappable is the point of the test: the tap below must not
    // come before the resumed cleaning has shown them.
    Until("the finds", [] { return IsTappable("m_cleaningRewards"); });
    EXPECT_TRUE(Pen(1).isOpen());
    Wait(2);
    Tap("m_cleaningRewards");
    Wait(3);

    EXPECT_EQ(Game::Wallet().GetGemPieces(), 20);
    EXPECT_EQ(Game::Items().GetItemBoost(0), 1);
    EXPECT_EQ(Game::Items().GetItemTimeTicket(0), 1);
    EXPECT_TRUE(Pen(1).GetData()->m_listCleaningReward.empty());
    EXPECT_FALSE(IsTappable("m_cleaningRewards"));
}

TEST_F(FirstFarmTest, APenThatIsSoldIsNotPutOnSaleAgain)
{
    Play("gold 100000\ntap m_buttonBuyGold");
    // Sends the sold pen the event that would lock it again; the state must remain the one the
    // purchase led to.
    Pen(1).EventState(EventSheepfoldState::Lock);
    EXPECT_EQ(Pen(1).GetSheepfoldState(), EventSheepfoldState::Cleaning);
}

TEST_F(FirstFarmTest, ACommandFromAUnitThatIsGoneChangesNothing)
{
    const LogCapture log;
    const BigInteger gold = Game::Wallet().GetGold();
    // None of these three events brings the unit it speaks of, the first having just a position.
    // Each has to be refused with one logged error, which makes three, and without touching the
    // gold.
    Pen(0).EventState(EventSheepfoldState::Production_Wool, {Vec3{}});
    Pen(0).EventState(EventSheepfoldState::PickUp_Wool, {});
    Factory().EventState(EventFactoryState::Shipment_Wool_Start, {});
    Step();
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(Game::Wallet().GetGold(), gold);
}

TEST_F(MidgameFarmTest, APenOutOfSightProducesAboutAsMuchAsInSight)
{
    const auto produceForAMinute = [this] {
        BigInteger produced;
        for (double played = 0; played < 60; played += FrameSeconds) {
            // Adds up just the rises, because a pickup empties the storage. Readings of 50, 80, 0
            // and 10 give 30 + 0 + 10 = 40. A pickup and a production within one frame count as
            // their net change.
            const BigInteger before = Pen(7).GetStorageWool();
            Step();
            produced += std::max(Pen(7).GetStorageWool() - before, BigInteger());
        }
        return produced.ToDouble();
    };
    // The unseen minute must come first, since the look command below moves the pen into view.
    ASSERT_FALSE(Pen(7).IsOnScreen());
    const double unseen = produceForAMinute();
    Play("look pen 7");
    ASSERT_TRUE(Pen(7).IsOnScreen());
    const double seen = produceForAMinute();

    EXPECT_GT(seen, 0);
    // Accepts a ratio from 0.85 to 1.35, so the unseen pen may differ somewhat from the visible
    // one. The check above rules out a division by zero passing unnoticed.
    EXPECT_NEAR(unseen / seen, 1.1, 0.25);
}

TEST_F(MidgameFarmTest, AnAdThatOutlastsTheConstructionChangesNothing)
{
    Play("look wasteland 3\ntap m_buttonBuyGem\ntap m_buttonShowAD\nwait 1");
    StructureWasteland& wasteland = *Game::Maker().GetWasteland(3);
    // The wasteland is unlocked while the ad is still showing, so the ad's end, played out below,
    // meets a construction that is already over. It must leave neither a date nor a counted ad
    // behind.
    wasteland.EventState(EventWastelandState::Unlock);

    Play("wait 6\nback\nwait 1");

    EXPECT_TRUE(wasteland.GetData()->m_dateTime.IsZero());
    EXPECT_EQ(wasteland.GetData()->m_adShowCount, 0);
}

TEST_F(FirstFarmTest, ABuyOrUpgradeThatReachesAnAchievementsTargetSaysSoAtOnce)
{
    // Puts the count one below the target of the current reward stage, for instance 9 of 10, so
    // that a single purchase reaches it. Clearing the alert ensures that a later true comes from
    // that purchase.
    const auto nearTarget = [](ACHIEVEMENT_TYPE type) {
        const int index = static_cast<int>(type);
        DataSaveAchievement& record = *Game::Progress().GetDataSaveAchievement(index);
        record.currentCount = Game::Progress().GetTableAchievementTarget(index, record.rewardCount)->target - 1;
        Game::Progress().SetAlertAchievement(false);
    };
    // Leaves the price of one sheep plus one factory upgrade, so the long press further down has
    // no starting gold for a second level.
    Game::Wallet().AddGold(Pen(0).GetCostSheep() + Factory().GetCostFactoryUpgrade(Factory().GetCurrentLevel()) -
                           Game::Wallet().GetGold());

    nearTarget(ACHIEVEMENT_TYPE::PURCHASE_SHEEP);
    const int sheep = Pen(0).GetData()->m_sheepCount;
    Tap("m_buttonBuySheep");
    EXPECT_EQ(Pen(0).GetData()->m_sheepCount, sheep + 1);
    EXPECT_TRUE(Game::Tables().LocalData().GetAlertAchievement());

    // Also clears the alert raised by the sheep; otherwise the last check would pass whatever the
    // upgrade did.
    nearTarget(ACHIEVEMENT_TYPE::UPGRADE_FACTORY);
    const int level = Factory().GetCurrentLevel();
    Tap("FactoryNormal/m_buttonUpgrade", 1.5);
    EXPECT_EQ(Factory().GetCurrentLevel(), level + 1);
    EXPECT_TRUE(Game::Tables().LocalData().GetAlertAchievement());
}
