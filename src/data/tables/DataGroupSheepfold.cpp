/*
 * Answers questions about the pens, wastelands and resets of a farm, mostly by position in tables
 * held in memory. The reset table is loaded once for the game, while LoadFarmTables replaces the
 * rest, so prices and levels are those of the farm loaded last. Prices go through Table::At, which
 * logs a bad position and charges the nearest row; the lookups that return a pointer give null
 * instead.
 */
#include "data/tables/DataGroupSheepfold.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupSheep.h"

bool DataGroupSheepfold::LoadTables()
{
    return m_arrayTable_SheepfoldReset.Load("Game/Sheepfold/table_sheepfold_reset", ResetCount);
}

bool DataGroupSheepfold::LoadFarmTables(int farmNumber)
{
    // Farm 3 reads from World/03/table_sheepfold.
    const std::string prefix = fmt::format("World/{:02}/table_sheepfold", farmNumber);
    if (!m_arrayTable_Wasteland.Load(prefix + "_wasteland", WastelandsPerFarm) ||
        !m_arrayTable_SheepfoldCost.Load(prefix + "_cost", SheepfoldsPerFarm))
        return false;
    int penNumber = 0;
    for (Table<TableSheepfoldUpgrade>& levels : m_dicTable_SheepfoldUpgrade) {
        // Files count from 01 but the array from 0, so pen 0 holds the rows of _upgrade_01. Each
        // pen needs at least its first level.
        if (!levels.Load(fmt::format("{}_upgrade_{:02}", prefix, ++penNumber), 1))
            return false;
    }
    return true;
}

BigInteger DataGroupSheepfold::GetCostWastelandForGold(int wastelandIndex) const
{
    return m_arrayTable_Wasteland.At(wastelandIndex).cost;
}

int DataGroupSheepfold::GetCostWastelandForGem(int wastelandIndex) const
{
    return m_arrayTable_Wasteland.At(wastelandIndex).gem_cost;
}

double DataGroupSheepfold::GetCreateTimeWasteland(int wastelandIndex) const
{
    return m_arrayTable_Wasteland.At(wastelandIndex).create_time;
}

int DataGroupSheepfold::GetWastelandRewardIndex(int wastelandIndex) const
{
    return m_arrayTable_Wasteland.At(wastelandIndex).reward_index;
}

int DataGroupSheepfold::GetWastelandSheepIndex(int mapIndex, int wastelandIndex) const
{
    // A wasteland grows the sheep of its first pen: wasteland 2 asks for pen 6.
    return GetSheepfoldSheepIndex(mapIndex, ConvertWastelandToSheepfoldIndex(wastelandIndex));
}

BigInteger DataGroupSheepfold::GetCostSheepfoldForGold(int index) const
{
    return m_arrayTable_SheepfoldCost.At(index).cost;
}

int DataGroupSheepfold::GetCostSheepfoldForGem(int index) const
{
    return m_arrayTable_SheepfoldCost.At(index).gem_cost;
}

int DataGroupSheepfold::GetSheepfoldSheepIndex(int mapIndex, int sheepfoldIndex) const
{
    const TableSheepOrder* order = m_manager->SheepInfo().GetSheepOrderInfoBySheepfoldIndex(mapIndex, sheepfoldIndex);
    return order ? order->sheep_index : 0;
}

const Table<TableSheepfoldUpgrade>& DataGroupSheepfold::GetLevels(int index) const
{
    // Static, because callers keep a reference to the table or its rows after this returns.
    static const Table<TableSheepfoldUpgrade> noLevels("of a pen that does not exist");
    if (index < 0 || index >= std::ssize(m_dicTable_SheepfoldUpgrade))
        return noLevels;
    // Checked again, so that a slip in the bounds above throws rather than reads past the farm's last pen.
    return m_dicTable_SheepfoldUpgrade.at(static_cast<std::size_t>(index));
}

const std::vector<TableSheepfoldUpgrade>& DataGroupSheepfold::GetSheepfoldUpgradeInfo(int index) const
{
    return GetLevels(index).GetRows();
}

const TableSheepfoldUpgrade* DataGroupSheepfold::GetSheepfoldUpgradeInfo(int index, int level) const
{
    // Level 1 stands at position 0, and so do level 0 and anything below it.
    return GetLevels(index).TryAt(std::max(level, 1) - 1);
}

BigInteger DataGroupSheepfold::GetCostSheepfoldUpgrade(int index, int level) const
{
    return GetLevels(index).At(level - 1).cost;
}

const TableSheepfoldReset* DataGroupSheepfold::GetSheepfoldResetInfo(int resetCount) const
{
    // The resets already done are the position of the next one: a farm with none reads row 0.
    return m_arrayTable_SheepfoldReset.TryAt(resetCount);
}

int DataGroupSheepfold::GetSheepfoldResetIncrease(int resetCount) const
{
    const TableSheepfoldReset* reset = GetSheepfoldResetInfo(resetCount);
    return reset ? reset->increase : 0;
}

BigInteger DataGroupSheepfold::GetCostSheepfoldReset(int resetCount) const
{
    // Past the last reset this stays at the last row's price, whereas GetSheepfoldResetIncrease
    // falls to 0.
    const TableSheepfoldReset& reset = m_arrayTable_SheepfoldReset.At(resetCount);
    // A named pen priced at 1000 with an increase of 3 costs 3000.
    return GetCostSheepfoldForGold(reset.sheepfold_index) * reset.increase;
}
