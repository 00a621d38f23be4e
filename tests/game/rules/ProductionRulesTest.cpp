/*
 * Checks the chain that turns wool into gold: pens store wool, workers cart it to the factory, and
 * ships take it away to be sold. The helpers work out each link's rate from the tables and the
 * layout, and the income tests compare these with the game's own figures, which the slowest link
 * bounds. The other tests play the game frame by frame and watch units change state. They share
 * one running game, so a test first waits for a known state, then stocks or empties the pens or
 * the factory, and then measures.
 */
#include "core/UtilBigInteger.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepfold.h"
#include "data/tables/ProductionModel.h"
#include "engine/base/Time.h"
#include "game/systems/GameSystemInGame.h"
#include "game/units/UnitTransport.h"
#include "game/units/UnitWorker.h"
#include "game/units/WorkerNormal.h"
#include "playtest/Sight.h"
#include "support/GameFixture.h"
#include "support/Rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace rules;

namespace {

// The loops add this to `played` for each Step(). A change is seen at the end of the frame it
// falls in, so a span between two sightings is given a tolerance of two frames.
constexpr double Frame = Driver::FrameSeconds;

// Needs at least one worker in the list, since front() of an empty list is undefined.
UnitWorker& FirstWorker()
{
    return *Game::Maker().GetTotalListWorker().front();
}

// Gives the highest index among the open pens, not their number. With no pen open it gives 0, the
// same as when pen 0 alone is open.
int LastOpenPen()
{
    int last = 0;
    for (const StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold())
        if (pen->isOpen())
            last = std::max(last, pen->Index());
    return last;
}

// The height between the factory's worker lane and the pen. WorkersRate() uses it as a ratio of
// two such heights, so its unit cancels out.
float DownFromFactory(int pen)
{
    return std::abs(Factory().GetWorkerParent()->GetPosition().y - Pen(pen).GetNode()->GetPosition().y);
}

// Sets the stock rather than adding to it, by adding the difference: for 100, a pen that holds 30
// gets 70 and one that holds 130 gets -30. A `wool` of 0 empties the pens.
void FillEveryOpenPen(const BigInteger& wool)
{
    for (StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold())
        if (pen->isOpen())
            pen->AddStorageWool(wool - pen->GetStorageWool());
}

/// Takes each shearing's wool away as soon as it is stored, for as long as `keepEmpty` holds, and empties the pens now.
void KeepEveryPenEmptyWhile(const bool& keepEmpty)
{
    // Pens that are still shut get the listener too. It holds a reference to the caller's flag, so
    // the flag has to outlive every notice of stored wool.
    for (StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold())
        pen->NoticeChangeStorageWool.Add([pen, &keepEmpty](const BigInteger& stored) {
            // Taking the wool away changes the stock again. The check for zero ends the chain if
            // that change raises the notice too.
            if (keepEmpty && !stored.IsZero())
                pen->AddStorageWool(-stored);
        });
    FillEveryOpenPen(0);
}

// The three links of the chain, each a second, as the tables and the layout give them.

BigInteger PensRate()
{
    // Shut pens are counted as well, so each pen needs a table row for its level; a pen without
    // sheep adds nothing.
    BigInteger total;
    for (const StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold()) {
        const auto* level = Tables().SheepfoldInfo().GetSheepfoldUpgradeInfo(pen->Index(), pen->GetCurrentLevel());
        const TableSheepUpgrade& times = pen->GetDataSheepStatus();
        const float round = times.eating_time + times.move_time + ProductionModel::ShearingSeconds;
        // Divided for one sheep first and then multiplied by the flock. The result is compared for
        // equality, so another order could round to another number.
        total += UtilBigInteger::BigIntegerDivideByFloat(level->product_wool, round) * SheepIn(pen->Index());
    }
    return total;
}

// The rate of a trip down to the last open pen with a stop at each pen on the way, times the
// number of workers. It is the farm's calculated rate and not a measured trip: a real walk to pen
// 0 takes half of `worker_speed`, as
// AWorkersTripIsItsWalkThePickUpTheQuickerWayBackAndTheUnloading shows.
BigInteger WorkersRate()
{
    const LocalDataFactory level = Factory().GetDataFactoryUpgrade();
    const int last = LastOpenPen();
    // Despite its name, `worker_speed` is a time, here the one down to pen 0, and it grows with
    // the distance. At 2 s, a last pen three times as far down takes 6 s.
    const float down = level.worker_speed * DownFromFactory(last) / DownFromFactory(0);
    // With 6 s down, a return four times as fast, pens 0 to 2 at 0.5 s each and 0.75 s of
    // unloading, the trip is 6 + 1.5 + 1.5 + 0.75 = 9.75 s.
    const float trip = down + down / ProductionModel::DeliverSpeedMultiply +
                       level.worker_pickup_time * static_cast<float>(last + 1) + ProductionModel::UnloadingSeconds;
    return UtilBigInteger::BigIntegerDivideByFloat(level.worker_capacity, trip) * Factory().GetData()->m_workerCount;
}

// Ships set out half a sailing time apart, so the number of ships does not enter. A capacity of
// 1000 and a `ship_speed` of 10 s give 1000 / 5 = 200 a second.
BigInteger ShipsRate()
{
    const LocalDataFactory level = Factory().GetDataFactoryUpgrade();
    return UtilBigInteger::BigIntegerDivideByFloat(level.ship_capacity, level.ship_speed / 2);
}

/// The permanent multipliers on top of the slowest link: a farm's plain 1, or its reset's, and 2 for each double.
struct IncomeCase {
    const char* rule;
    // How often the reset count is raised before the test; the table row that applies is the one
    // at `resets - 1`.
    int resets;
    bool adBoost;
    bool unlimitedDouble;
    /// The item boosts running, by their multiplier.
    std::vector<int> boosts;
};

// The values in `boosts` have to be multipliers that the item table holds, because SetUp() looks
// the items up by them.
const IncomeCase IncomeCases[] = {
    {"nothing", 0, false, false, {}},
    {"a reset", 1, false, false, {}},
    {"three resets", 3, false, false, {}},
    {"the ad boost", 0, true, false, {}},
    {"the unlimited double", 0, false, true, {}},
    {"all three", 2, true, true, {}},
    {"two item boosts", 0, false, false, {2, 3}},
    {"everything", 1, true, true, {2, 10}},
};

// Brings a midgame farm to the state of one case. The two multiplier helpers then work out what
// the case should give from the case itself and the reset table, without asking the game for its
// multiplier.
class IncomeRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<IncomeCase> {
protected:
    void SetUp() override
    {
        const IncomeCase& rule = GetParam();
        for (int reset = 0; reset < rule.resets; ++reset)
            Game::Farm().GetCurrentMapData()->IncreaseResetCount();
        if (rule.adBoost)
            Game::Items().AddADBoostTime(600);
        if (rule.unlimitedDouble)
            Save().AddItemBoost(UnlimitedDouble, 1);
        for (const int multiple : rule.boosts) {
            // The search result is dereferenced at once, so a multiplier that is missing from the
            // table is not reported as a failed check.
            const TableItemBoost& item =
                *std::ranges::find(Tables().ItemInfo().GetTableItemBoosts(), multiple, &TableItemBoost::multiple);
            // One item is put in stock and taken out again; the cases rely on the taking out to
            // start the boost, so both calls are needed.
            Game::Items().AddItemBoost(item.index, 1);
            Game::Items().AddItemBoost(item.index, -1);
        }
        // Lets one frame pass with the new state before a test reads a rate.
        Step();
    }

    // The rows count from 0, so the first reset reads row 0. A farm without a reset has no row and
    // counts as 1.
    int ResetIncrease() const
    {
        const int resets = GetParam().resets;
        return resets > 0 ? Tables().SheepfoldInfo().GetSheepfoldResetInfo(resets - 1)->increase : 1;
    }

    /// What a sale is multiplied by: the permanent multipliers of 2 or more added up, times the item boosts added up.
    int SaleMultiplier() const
    {
        const IncomeCase& rule = GetParam();
        // A plain 1 is left out of the sum, so the ad boost alone makes 2 and not 3. An increase
        // of 3 with both doubles makes 3 + 2 + 2 = 7.
        int permanent =
            (ResetIncrease() > 1 ? ResetIncrease() : 0) + (rule.adBoost ? 2 : 0) + (rule.unlimitedDouble ? 2 : 0);
        int boosts = 0;
        for (const int multiple : rule.boosts)
            boosts += multiple;
        // A sum of 0 means that no multiplier of its kind is running, and it counts as 1 so that
        // it does not wipe out the other. A permanent 7 with item boosts of 2 and 10 gives 7 * 12
        // = 84.
        return std::max(permanent, 1) * std::max(boosts, 1);
    }

    // Stands where a table item's index would. It is added straight to the save, while the boosts
    // from the table go through Game::Items().
    static constexpr int UnlimitedDouble = -2;
};

INSTANTIATE_TEST_SUITE_P(Rules, IncomeRuleTest, testing::ValuesIn(IncomeCases), NameOf<IncomeCase>);

} // namespace

// The chain's rates

TEST(ProductionModel, TheTimesAreTheOnesTheTablesArePricedBy)
{
    // The rates above read these same constants, so a changed constant could move both sides of
    // their comparisons together. The plain numbers here catch that.
    EXPECT_FLOAT_EQ(ProductionModel::ShearingSeconds, 1.2f);
    EXPECT_FLOAT_EQ(ProductionModel::UnloadingSeconds, 0.75f);
    EXPECT_FLOAT_EQ(ProductionModel::DeliverSpeedMultiply, 4.0f);
}

TEST_P(IncomeRuleTest, GoldASecondIsTheSlowestLinkTimesThePermanentMultipliers)
{
    const IncomeCase& rule = GetParam();
    // Each link is compared by itself first, so that a failure names the link and not just the
    // total.
    EXPECT_EQ(Game::Wallet().GetTotalSheepfoldProductPerSecond(), PensRate());
    EXPECT_EQ(Game::Wallet().GetFactoryProductPerSecond(), WorkersRate());
    EXPECT_EQ(Game::InGame().GetTransportProductPerSecond(Data().GetMapIndex()), ShipsRate());

    // Unlike a sale, the doubles add to the farm's plain 1 and the item boosts are left out.
    const int multiplier = ResetIncrease() + (rule.adBoost ? 2 : 0) + (rule.unlimitedDouble ? 2 : 0);
    // With a slowest link of 200 and the ad boost on a farm without a reset, this is 200 * (1 + 2)
    // = 600, while a sale under the same boost is doubled.
    EXPECT_EQ(Game::Wallet().GetMapProductPerSecond(), std::min({ShipsRate(), WorkersRate(), PensRate()}) * multiplier);
}

TEST_P(IncomeRuleTest, ASaleAndTheMultiplierShownFollowEveryBoost)
{
    const BigInteger gold = Game::Wallet().GetGold();
    // The returned amount and the change in the wallet are checked apart, since one could be right
    // without the other. The gold is compared as a difference because the farm may hold some
    // already.
    EXPECT_EQ(Game::InGame().FactoryEarnGold(1000), 1000 * SaleMultiplier());
    EXPECT_EQ(Game::Wallet().GetGold() - gold, 1000 * SaleMultiplier());

    // What the top panel shows when the farm is next opened.
    Restart();
    Until("Scene_Game");
    Wait(1);
    const std::string shown = "x" + std::to_string(SaleMultiplier());
    EXPECT_TRUE(std::ranges::any_of(Sight::Labels(),
                                    [&](const Text* label) {
                                        return label->GetText().ends_with(" " + shown) &&
                                               label->GetNode()->GetName() == "m_textTotalBoostMultiply";
                                    }))
        << "the top panel shows " << shown;
}

TEST_P(IncomeRuleTest, AFarmWithNothingToSellStillEarnsItsMultiplier)
{
    const IncomeCase& rule = GetParam();
    // Without sheep the pens make nothing, so the slowest link is 0.
    for (const auto& pen : Game::Farm().GetCurrentMapData()->m_listSheepfoldData)
        pen->m_sheepCount = 0;
    const int multiplier = ResetIncrease() + (rule.adBoost ? 2 : 0) + (rule.unlimitedDouble ? 2 : 0);
    EXPECT_EQ(Game::Wallet().GetTotalSheepfoldProductPerSecond(), 0);
    // The rate does not fall to 0 with the link: what is left is the multiplier itself, as if the
    // link gave 1. With the ad boost and no reset that is 3.
    EXPECT_EQ(Game::Wallet().GetMapProductPerSecond(), multiplier);
}

// The worker

using WorkerRuleTest = GameFixture<Start::Midgame>;

TEST_F(WorkerRuleTest, AWorkerWhoseCartIsFullTurnsBackInsteadOfGoingOn)
{
    const BigInteger cart = Factory().GetWorkerCapacity();
    const int workers = std::ssize(Game::Maker().GetTotalListWorker());
    // With 4 workers the deepest pen that they need is pen 3, and the farm must be open to pen 5
    // at least. Without pens below their reach, a worker who went too far could not be told from
    // one who turned back.
    ASSERT_LT(workers, LastOpenPen()) << "some pens are out of the workers' reach when each fills its cart";

    // Every pen fills a cart, so no worker needs more than one; one finding a pen taken goes on to the next.
    float lowest = 0;
    for (double played = 0; played < 25; played += Frame) {
        // Filled again before every frame, so that no pen runs short and sends a worker on with
        // half a cart.
        FillEveryOpenPen(cart * 100);
        Step();
        for (const UnitWorker* worker : Game::Maker().GetTotalListWorker()) {
            // Heights fall on the way down, so the smallest y is the deepest point that a worker
            // has reached.
            lowest = std::min(lowest, worker->GetNode()->GetPosition().y);
            EXPECT_LE(worker->GetStorage(), cart);
        }
    }
    EXPECT_GE(lowest, Pen(workers - 1).GetNode()->GetPosition().y - 0.01f);
}

/// The factory at its level in the middle of the game, and at the top, where the workers walk fast enough for their
/// speed to bound the pause.
class DispatchRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Rules, DispatchRuleTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "AtTheTop" : "Midgame"; });

TEST_P(DispatchRuleTest, WorkersSetOutAPauseApartThatTheirSpeedBounds)
{
    if (GetParam())
        Factory().GetData()->m_level = Tables().FactoryInfo().GetMaxUpgradeCount();
    // A time, so a smaller value is a faster worker. At 0.5 the pause runs from 1 to 2.5 s; at 2
    // the fixed limits take over and it runs from 2 to 4 s.
    const float speed = Factory().GetDataFactoryUpgrade().worker_speed;
    const double shortest = std::min(2 * speed, 2.0f);
    const double longest = std::min(5 * speed, 4.0f);
    ASSERT_LT(shortest, longest);

    // With wool everywhere and a worker always back in time, only the pause keeps the next one waiting.
    std::map<const UnitWorker*, bool> working;
    std::vector<double> departures;
    for (double played = 0; played < 90; played += Frame) {
        FillEveryOpenPen(Factory().GetWorkerCapacity() * 100);
        Step();
        for (const UnitWorker* worker : Game::Maker().GetTotalListWorker()) {
            // A departure is the frame in which a worker turns from idle to working. A worker not
            // yet in the map reads as idle, and the first 5 s are left out so that the start does
            // not count.
            if (worker->GetIsWork() && !working[worker] && played > 5)
                departures.push_back(Time::GameTime());
            // Stored after the comparison above, which needs the state of the frame before.
            working[worker] = worker->GetIsWork();
        }
    }
    // Even pauses of 4 s with 0.1 s of searching fit about 20 times into the 85 s that count.
    ASSERT_GE(departures.size(), 20u);
    std::vector<double> pauses;
    for (std::size_t next = 1; next < departures.size(); ++next)
        pauses.push_back(departures[next] - departures[next - 1]);
    const auto [least, most] = std::ranges::minmax(pauses);
    EXPECT_GE(least, shortest - Frame);
    EXPECT_LE(most, longest + 0.1 + 2 * Frame) << "the factory looks for an idle worker every 0.1 s";
    // Drawn from the whole range, not from one end of it.
    EXPECT_LT(least, shortest + (longest - shortest) / 4);
    // For a range of 2 to 4 s, the shortest pause has to be under 2.5 s and the longest over 3.5
    // s.
    EXPECT_GT(most, longest - (longest - shortest) / 4);
}

TEST_F(WorkerRuleTest, WorkersWhoReachAPenTogetherEachPickUpAtAPenOfTheirOwn)
{
    // Three, so that the one who finds the pen taken and goes on leaves it taken for the third.
    constexpr std::size_t Together = 3;
    const auto idle = [] {
        std::vector<UnitWorker*> found;
        for (UnitWorker* worker : Game::Maker().GetTotalListWorker())
            if (!worker->GetIsWork())
                found.push_back(worker);
        return found;
    };
    Until(
        "three idle workers", [&] { return idle().size() >= Together; }, 60);
    ASSERT_GT(LastOpenPen(), static_cast<int>(Together));
    // They set out from the factory in the same frame, so they reach the first pen together; each pen fills a cart.
    FillEveryOpenPen(Factory().GetWorkerCapacity() * 100);
    // No frame has passed since the wait ended, so at least three are still idle and the resize
    // below cuts the list and does not pad it with null pointers.
    std::vector<UnitWorker*> together = idle();
    together.resize(Together);
    for (UnitWorker* worker : together) {
        ASSERT_FLOAT_EQ(worker->GetNode()->GetPosition().y, together[0]->GetNode()->GetPosition().y);
        // Sent to the workers directly, because the factory would let them go one at a time with a
        // pause between.
        worker->EventState(EventWorkerState::PickUp_Start);
    }

    // Where each stands when his cart fills.
    std::map<const UnitWorker*, float> loadedAt;
    for (double played = 0; played < 20 && loadedAt.size() < Together; played += Frame) {
        FillEveryOpenPen(Factory().GetWorkerCapacity() * 100);
        Step();
        // try_emplace keeps the first height at which the cart held wool; the frames of the way
        // back do not overwrite it.
        for (const UnitWorker* worker : together)
            if (!worker->GetStorage().IsZero())
                loadedAt.try_emplace(worker, worker->GetNode()->GetPosition().y);
    }
    ASSERT_EQ(loadedAt.size(), Together);
    std::vector<float> stops;
    for (const auto& [worker, y] : loadedAt)
        stops.push_back(y);
    // Highest first, so that the stops line up with pens 0, 1 and 2. Which worker took which pen
    // does not matter.
    std::ranges::sort(stops, std::ranges::greater{});
    for (std::size_t pen = 0; pen < Together; ++pen)
        EXPECT_NEAR(stops[pen], Pen(static_cast<int>(pen)).GetNode()->GetPosition().y, 0.01f)
            << "the lane's pen " << pen << " down from the factory";
}

TEST_F(WorkerRuleTest, ACartAndAShipCarryTheirCapacity)
{
    // A worker already on his way may carry a load from a pen that was not full, so the pens are
    // filled once he is idle.
    Until(
        "an idle worker", [] { return !FirstWorker().GetIsWork(); }, 60);
    FillEveryOpenPen(Factory().GetWorkerCapacity() * 100);
    Until(
        "a loaded cart", [] { return !FirstWorker().GetStorage().IsZero(); }, 60);
    EXPECT_EQ(FirstWorker().GetStorage(), Factory().GetWorkerCapacity());

    const auto loaded = [] {
        const auto& ships = Game::Maker().GetTotalListTransport();
        const auto ship = std::ranges::find_if(ships, [](const UnitTransport* s) { return !s->GetStorage().IsZero(); });
        return ship != ships.end() ? ship->Get() : nullptr;
    };
    // A ship may be at sea with what the factory held before; it is watched only once that load is sold.
    Until(
        "every ship back empty", [&] { return loaded() == nullptr; }, 60);
    // Far more than one load, so that the factory's stock cannot be what limits the ship.
    Factory().AddStorageWool(Factory().GetShipCapacity() * 10);
    Until(
        "a loaded ship", [&] { return loaded() != nullptr; }, 60);
    EXPECT_EQ(loaded()->GetStorage(), Factory().GetShipCapacity());
}

TEST_F(WorkerRuleTest, NoWorkerSetsOutWhileNoPenHasWool)
{
    bool keepEmpty = true;
    KeepEveryPenEmptyWhile(keepEmpty);
    const auto anyAtWork = [] {
        return std::ranges::any_of(Game::Maker().GetTotalListWorker(),
                                   [](const UnitWorker* worker) { return worker->GetIsWork(); });
    };
    Until(
        "every worker to be back at the factory", [&] { return !anyAtWork(); }, 60);
    // Longer than the 4 s that the pause between departures can last, so a worker who would leave
    // without wool has the time to do it.
    for (double played = 0; played < 10; played += Frame) {
        Step();
        ASSERT_FALSE(anyAtWork()) << "after " << played << " s";
    }
    // Cleared before the wool is added; otherwise the listener would take it away at once.
    keepEmpty = false;
    Pen(0).AddStorageWool(Factory().GetWorkerCapacity());
    Until("a worker to set off", anyAtWork, 10);
}

TEST_F(WorkerRuleTest, OneWaitingWorkerSpeaksAtATimeAndNeverTheFirst)
{
    const auto& workers = Game::Maker().GetTotalListWorker();
    // The first is not to speak, so two more are needed for two to be able to speak at once.
    ASSERT_GE(workers.size(), 3u);
    bool anySpoke = false;
    for (double played = 0; played < 40; played += Frame) {
        FillEveryOpenPen(0);
        Step();
        int speaking = 0;
        for (std::size_t worker = 0; worker < workers.size(); ++worker) {
            // The cast is to a reference, so a worker of another class throws and ends the test.
            if (!dynamic_cast<const WorkerNormal&>(*workers[worker]).IsSpeaking())
                continue;
            ++speaking;
            EXPECT_NE(worker, 0u) << "after " << played << " s";
        }
        EXPECT_LE(speaking, 1) << "after " << played << " s";
        anySpoke |= speaking > 0;
    }
    // Without this the test would pass on a farm where nobody speaks at all.
    EXPECT_TRUE(anySpoke);
}

class NewFarmWorkerRuleTest : public GameFixture<Start::Farm> {
protected:
    /// When each of the next four ships sets out, with the factory kept full or kept empty.
    std::vector<double> Departures(bool keepEmpty)
    {
        // Gives fewer than four times if 60 s pass first, so the caller checks the size.
        std::vector<double> departures;
        std::vector<const UnitTransport*> sailing;
        for (double played = 0; played < 60 && departures.size() < 4; played += Frame) {
            if (keepEmpty)
                Factory().GetStorageWoolAndClear();
            Step();
            for (const UnitTransport* ship : Game::Maker().GetTotalListTransport()) {
                const bool wasSailing = std::ranges::find(sailing, ship) != sailing.end();
                // `sailing` is empty in the first frame, so a ship already at sea then is counted
                // as setting out at that moment.
                if (ship->GetIsWork() && !wasSailing)
                    departures.push_back(Time::GameTime());
            }
            sailing.clear();
            for (const UnitTransport* ship : Game::Maker().GetTotalListTransport())
                if (ship->GetIsWork())
                    sailing.push_back(ship);
        }
        return departures;
    }
};

TEST_F(NewFarmWorkerRuleTest, AWorkersTripIsItsWalkThePickUpTheQuickerWayBackAndTheUnloading)
{
    UnitWorker& worker = FirstWorker();
    Until(
        "an idle worker", [&] { return !worker.GetIsWork(); }, 60);
    Pen(0).AddStorageWool(Factory().GetWorkerCapacity() * 10);
    Until(
        "the worker to set off", [&] { return worker.GetIsWork(); }, 30);

    const LocalDataFactory level = Factory().GetDataFactoryUpgrade();
    // On this farm the walk to pen 0 takes half of `worker_speed`. At 4 s with a pick-up of 1 s,
    // the cart is full after 3 s and empty 2 / 4 + 0.75 = 1.25 s later.
    const double walk = level.worker_speed / 2;
    const double start = Time::GameTime();
    Until(
        "a loaded cart", [&] { return !worker.GetStorage().IsZero(); }, 30);
    EXPECT_NEAR(Time::GameTime() - start, walk + level.worker_pickup_time, 2 * Frame);

    const double loaded = Time::GameTime();
    Until(
        "an empty cart", [&] { return worker.GetStorage().IsZero(); }, 30);
    EXPECT_NEAR(Time::GameTime() - loaded,
                walk / ProductionModel::DeliverSpeedMultiply + ProductionModel::UnloadingSeconds, 2 * Frame);
}

TEST_F(NewFarmWorkerRuleTest, AWorkerWhoComesBeforeAnyWoolLooksForItEveryHalfSecond)
{
    // Until the newcomer has looked a few times.
    bool keepEmpty = true;
    KeepEveryPenEmptyWhile(keepEmpty);
    UnitWorker& newcomer = *Factory().CreateWorker();
    newcomer.EventState(EventWorkerState::Appear, {true});
    const double came = Time::GameTime();
    // His height does not change while he comes in, so the first change of it marks his setting
    // off.
    const float y = newcomer.GetNode()->GetPosition().y;

    // He comes in 2 s and looks at 2, 2.5, 3, 3.5 s...: wool from 3.25 s on is seen at 3.5 s.
    Wait(3.25);
    // 3.25 s lies midway between two looks, which leaves a quarter of a second on either side for
    // the frames' rounding.
    keepEmpty = false;
    Pen(0).AddStorageWool(Factory().GetWorkerCapacity());
    Until(
        "the newcomer to set off", [&] { return newcomer.GetNode()->GetPosition().y != y; }, 10);
    EXPECT_NEAR(Time::GameTime() - came, 3.5, 2 * Frame);
}

TEST_F(NewFarmWorkerRuleTest, ANewFarmsFactoryCountsItsOneWorker)
{
    Until(
        "the first worker", [] { return !Game::Maker().GetTotalListWorker().empty(); }, 60);
    ASSERT_EQ(Game::Maker().GetTotalListWorker().size(), 1u);
    EXPECT_EQ(Factory().GetWorkerCount(), 1);
}

// A ship

/// A factory of the top level, whose ships sail faster than the first level's.
using ShipRuleTest = GameFixture<Start::Full>;

TEST_F(ShipRuleTest, AShipSailsItsTimeAndShowsItsLoadOnceTheQuickerLoadingIsDone)
{
    // How much faster than the first level's the ships sail, from the tables.
    const float rate =
        Tables().FactoryInfo().GetFactoryUpgradeInfo(1).ship_speed / Factory().GetDataFactoryUpgrade().ship_speed;
    // `ship_speed` is a time as well, so the first level's is divided by the present one: 10 s
    // against 5 s is a rate of 2.
    EXPECT_FLOAT_EQ(Factory().GetTransportSpeedRate(), rate);
    const double sailing = Factory().GetDataFactoryUpgrade().ship_speed;
    // Keeps the quicker loading well apart from the first level's half second, which is 0.38 s at
    // a rate of 1.3.
    ASSERT_GT(rate, 1.3f);
    // Loading takes half a second at the first level and begins 0.485 s before the ship stops, both quicker for
    // faster ships.
    const double loading = 0.5 / rate;
    // What is left of the loading once the ship has stopped. At a rate of 2 the loading takes 0.25
    // s and this is 0.0075 s.
    const double standing = (0.5 - 0.485) / rate;

    for (const bool keepEmpty : {false, true}) {
        SCOPED_TRACE(keepEmpty ? "empty" : "loaded");
        struct Voyage {
            // Times of the game's clock; -1 stands for a moment not seen yet.
            double start = -1, loaded = -1, shown = -1, end = -1;
        };
        // Only voyages seen from their start count.
        std::map<const UnitTransport*, bool> wasSailing;
        // Read anew for each pass, so that a ship still at sea with a load from the first pass is
        // not taken for an empty one in the second.
        for (const UnitTransport* ship : Game::Maker().GetTotalListTransport())
            wasSailing[ship] = ship->GetIsWork();
        std::map<const UnitTransport*, Voyage> voyages;
        std::vector<Voyage> done;
        for (double played = 0; played < 60 && done.size() < 3; played += Frame) {
            if (keepEmpty)
                Factory().GetStorageWoolAndClear();
            else
                Factory().AddStorageWool(Factory().GetShipCapacity());
            Step();
            const double now = Time::GameTime();
            for (const UnitTransport* ship : Game::Maker().GetTotalListTransport()) {
                Voyage& voyage = voyages[ship];
                // Gives the state of the frame before and stores this frame's in one step.
                const bool was = std::exchange(wasSailing[ship], ship->GetIsWork());
                // Replaces the whole record, so the other moments go back to -1.
                if (ship->GetIsWork() && !was)
                    voyage = {.start = now};
                if (voyage.start < 0)
                    continue;
                if (!ship->GetStorage().IsZero() && voyage.loaded < 0)
                    voyage.loaded = now;
                if (ship->GetNode()->Find("Sprite_Wool")->IsActiveSelf() && voyage.shown < 0)
                    voyage.shown = now;
                if (!ship->GetIsWork()) {
                    voyage.end = now;
                    // Leaves an empty record behind, and the ship is passed over until it sets out
                    // again.
                    done.push_back(std::exchange(voyage, {}));
                }
            }
        }
        ASSERT_EQ(done.size(), 3u);
        for (const Voyage& voyage : done) {
            // The loading outlasts the stop by a moment, so a loaded voyage is longer by
            // `standing`, and an empty one is not.
            EXPECT_NEAR(voyage.end - voyage.start, sailing + (keepEmpty ? 0 : standing), 2 * Frame);
            if (keepEmpty) {
                EXPECT_LT(voyage.shown, 0) << "no load to show";
                continue;
            }
            ASSERT_GE(voyage.loaded, 0);
            EXPECT_NEAR(voyage.shown - voyage.loaded, loading, 2 * Frame);
        }
    }
}

TEST_F(NewFarmWorkerRuleTest, AShipSetsOutEveryHalfOfItsSailingTimeWithALoadOrWithout)
{
    for (const bool keepEmpty : {false, true}) {
        // Put in once for all four departures, so it has to cover more than four loads.
        if (!keepEmpty)
            Factory().AddStorageWool(Factory().GetShipCapacity() * 100);
        const std::vector<double> departures = Departures(keepEmpty);
        ASSERT_EQ(departures.size(), 4u) << (keepEmpty ? "empty" : "full");
        // Starts at the second gap, because the first departure may be a ship that was at sea
        // before the watch began. Of departures at 10, 13, 18 and 23 s, the gaps of 5 s are
        // checked and the one of 3 s is not.
        for (std::size_t next = 2; next < departures.size(); ++next)
            EXPECT_NEAR(departures[next] - departures[next - 1], Factory().GetDataFactoryUpgrade().ship_speed / 2,
                        2 * Frame)
                << (keepEmpty ? "empty" : "full");
    }
}
