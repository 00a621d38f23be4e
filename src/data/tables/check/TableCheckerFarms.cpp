// The world, and each farm's land, pens and factory.

#include "data/tables/ProductionModel.h"
#include "data/tables/check/TableChecker.h"

namespace {

constexpr int SheepPricesPerPen = DataGroupSheepfold::SheepPerSheepfold;
// The most that the tutorial's purchases may cost together.
constexpr int StartingGold = 300;

} // namespace

void TableChecker::CheckWorld()
{
    About("Farms");
    RequireNumbered(m_map.GetTableMapCosts(), FarmCount);
    Require(m_map.GetTableWorlds().size() == 1, "there must be one world");
    for (const TableWorld& world : m_map.GetTableWorlds()) {
        NameText(world.name);
        // A pin is looked up in two tables: the farm's own row and its place on the world map.
        for (const int farm : world.GetFarms())
            Require(m_map.GetMapCostInfo(farm) && m_map.GetTableWorldMapFarmInfo(farm),
                    "a pin needs a farm and a place");
    }
    for (const TableMapCost& farm : m_map.GetTableMapCosts()) {
        About("Farm {}", farm.index);
        NameText(farm.name);
        NamePicture("Icons/Map", farm.icon);
        RequireBoost(farm.open_reward_boost);
        Require(m_map.GetTableWorld(farm.worldIndex), "its world must exist");
        Require(m_map.GetMapCostInfo(farm.open_condition), "the farm in its opening hint must exist");
        Require(m_sheep.GetSheepInfo(farm.sheep_index), "its sheep must exist");
        Require(farm.sheepfold_cleaning_reward_rate > 0, "cleaning needs a reward rate");
        // A name that cannot be parsed becomes the value 0. SoundBGMType starts at 1, so 0 is
        // undefined and fails the same test as a wrong number.
        Require(IsEnumDefined(ParseEnum<SoundBGMType>(farm.bgm_type).value_or(SoundBGMType{})), "its music must exist");
        // Farm 0 must give art 0, farm 1 art 1 and so on; the last farm has to hold a negative
        // number instead.
        if (farm.index == FarmCount - 1)
            Require(farm.reward_art < 0, "the last farm has no art");
        else
            Require(farm.reward_art == farm.index && m_item.GetTableItemArt(farm.reward_art) &&
                        m_contents.GetTableQuestArtByMapIndex(farm.index),
                    "it needs the art of its own number and an art quest");
    }
    About("Loading tips");
    Require(m_contents.GetLoadingTipOrderInfo().size() > 1, "there must be several, since none is shown twice running");
    for (const TableLoadingTipOrder& tip : m_contents.GetLoadingTipOrderInfo())
        NameText(tip.tip_keyword);
}

void TableChecker::CheckLevelTimes()
{
    About("Level times");
    for (const TableFactory& level : m_factory.m_arrayTable_Factory)
        Require(level.worker_pickup_time > 0 && level.worker_speed > 0 && level.ship_speed > 0,
                "the factory's must be above 0");
    for (const TableSheepUpgrade& level : m_sheep.m_arrayTable_SheepUpgrade)
        Require(level.eating_time > 0 && level.move_time > 0, "the sheep's must be above 0");
}

void TableChecker::CheckMilestones()
{
    About("Factory milestones");
    // Totals what the milestones bring from level 0 up to level 1.
    const UpgradeRewardTotal first = m_item.GetTotalRewardFactoryUpgrade(0, 1);
    Require(first.addWorker > 0 && first.addGem == 0, "level 1 must bring a worker and no gems");
    Require(std::ranges::is_sorted(m_item.GetRewardFactoryUpgradeInfo(), {}, &TableRewardFactoryUpgrade::level),
            "levels must rise");
    // Once the highest factory level is counted, no next milestone may remain. One that still does
    // lies above that level and could not be earned.
    Require(m_item.GetTotalRewardFactoryUpgrade(0, m_factory.GetMaxUpgradeCount()).nextIndex < 0,
            "each must be within reach");

    About("Pen milestones");
    // The first pen milestone must therefore stand at level 2 or later, and each one after it
    // strictly higher.
    int lastLevel = 1;
    for (const TableRewardSheepfoldUpgrade& milestone : m_item.GetRewardSheepfoldUpgradeInfo()) {
        Require(milestone.level > lastLevel && milestone.gem > 0, "levels must rise, and each must give gems");
        lastLevel = milestone.level;
    }
}

void TableChecker::CheckResets()
{
    About("Resets");
    RequireNumbered(m_sheepfold.m_arrayTable_SheepfoldReset, ResetCount);
    // A multiple of 1 would change nothing, so the first reset must already exceed it: 2, 3, 5
    // passes, and 2, 2 fails.
    int lastIncrease = 1;
    for (const TableSheepfoldReset& reset : m_sheepfold.m_arrayTable_SheepfoldReset) {
        Require(reset.sheepfold_index >= 0 && reset.sheepfold_index < PenCount, "each must name a pen");
        Require(reset.increase > lastIncrease, "each must raise the profit multiple");
        lastIncrease = reset.increase;
    }
    About("Reset rewards");
    RequireNumbered(m_item.m_arrayTable_RewardReset, ResetCount);
    for (const TableRewardReset& reward : m_item.m_arrayTable_RewardReset)
        Require(reward.gold.IsZero(), "gold would be shown but never paid");
}

void TableChecker::CheckFarm(int farm)
{
    About("Farm {}", farm);
    // The rules below read the tables that this call loads, so a farm that fails is left out of
    // them.
    if (!Require(LoadFarmTables(farm), FarmLoadFault))
        return;

    std::vector<BigInteger> resetPrices;
    // Ends at the first reset without a row, so the list is as long as the table, whatever its
    // length.
    for (int reset = 0; m_sheepfold.GetSheepfoldResetInfo(reset); ++reset)
        resetPrices.push_back(m_sheepfold.GetCostSheepfoldReset(reset));
    // Farm 0 must be checked before the others, since its prices are the ones that they are
    // compared with.
    if (farm == 0) {
        m_firstFarmResetPrices = resetPrices;
        CheckTutorialPrices();
    }
    // Compares the number of resets as well as each price. If farm 0 could not be loaded there is
    // nothing to compare with, and the rule is passed over.
    Require(!m_firstFarmResetPrices || resetPrices == *m_firstFarmResetPrices,
            "resets must cost the same on every farm");

    CheckLand(farm);
    CheckFactory(farm);
    for (int pen = 0; pen < PenCount; ++pen)
        CheckPen(farm, pen);
}

void TableChecker::CheckTutorialPrices()
{
    // Reads the tables of the farm loaded last, so it belongs in CheckFarm while farm 0 is loaded.
    // A total of exactly 300 passes, and 301 fails.
    const BigInteger total =
        m_sheep.GetSheepCost(0, 0) + m_sheepfold.GetCostSheepfoldUpgrade(0, 1) + m_factory.GetCostFactoryUpgrade(1);
    Require(total <= StartingGold, "the starting gold must pay for the tutorial's three purchases");
}

void TableChecker::CheckLand(int farm)
{
    About("Farm {}, pen prices", farm);
    RequireNumbered(m_sheepfold.m_arrayTable_SheepfoldCost, PenCount);
    for (const TableSheepfoldCost& pen : m_sheepfold.m_arrayTable_SheepfoldCost)
        Require(pen.cost > 0 && pen.gem_cost > 0, "none may be free");

    About("Farm {}, wastelands", farm);
    RequireNumbered(m_sheepfold.m_arrayTable_Wasteland, DataGroupSheepfold::WastelandsPerFarm);
    for (const TableWasteland& land : m_sheepfold.m_arrayTable_Wasteland) {
        Require(land.cost > 0 && land.gem_cost > 0, "none may be free");
        // Counted in minutes, so 1439 passes and 1440 does not.
        Require(land.create_time > 0 && land.create_time < MinutesPerDay, "building must take less than a day");
        Require(m_item.GetRewardWastedlandInfo(land.reward_index), "each needs a reward");
        // Multiplying turns a wasteland's number into that of its first pen. With groups of 3
        // pens, wasteland 2 would start at pen 6. That pen's row stands for the whole wasteland.
        const TableSheepOrder* order = m_sheep.GetSheepOrderInfoBySheepfoldIndex(farm, land.index * PensPerGroup);
        Require(order && m_sheep.GetSheepInfo(order->sheep_index), "each needs a kind of sheep");
    }
}

void TableChecker::CheckFactory(int farm)
{
    About("Farm {}, factory", farm);
    const std::vector<TableFactoryUpgrade>& levels = m_factory.m_arrayTable_FactoryUpgrade.GetRows();
    Require(std::ssize(levels) == m_factory.GetMaxUpgradeCount(), "it needs a row for each factory level");
    // Goes through three columns by pointer to member. Since the first row is above 0 and no later
    // row is lower, the whole column is above 0. The test for an empty table has to come before
    // front(), which needs a row.
    for (const auto amount :
         {&TableFactoryUpgrade::cost, &TableFactoryUpgrade::worker_capacity, &TableFactoryUpgrade::ship_capacity})
        Require(!levels.empty() && levels.front().*amount > 0 && std::ranges::is_sorted(levels, {}, amount),
                "costs and capacities must be above 0 and never fall");
}

void TableChecker::CheckPen(int farm, int pen)
{
    About("Farm {}, pen {}", farm, pen);
    // The sheep prices are kept by pen, so this looks at one pen's share of the loaded farm's
    // table.
    Require(m_sheep.m_dicTable_SheepCost.Of(pen).GetCount() == SheepPricesPerPen, "it needs nine sheep prices");
    const std::vector<TableSheepfoldUpgrade>& levels = m_sheepfold.GetSheepfoldUpgradeInfo(pen);
    Require(!levels.empty() && std::ranges::is_sorted(levels, {}, &TableSheepfoldUpgrade::cost),
            "costs must never fall");
    // Raised before each lookup, so the first row is level 1.
    int level = 0;
    for (const TableSheepfoldUpgrade& row : levels) {
        // The level's times come from a table shared by all pens, while the wool comes from the
        // pen's own row.
        const TableSheepUpgrade* times = m_sheep.GetSheepUpgradeInfo(++level);
        // One round is eating, walking and shearing. With 4 and 3 seconds for the first two, the
        // row must give at least 7 wool plus ShearingSeconds. A level without times is reported
        // and its wool is not judged.
        if (Require(times, "each level needs a row in the sheep's table"))
            Require(row.product_wool.ToDouble() >=
                        times->eating_time + times->move_time + ProductionModel::ShearingSeconds,
                    "a sheep must give at least one wool a second");
    }
}
