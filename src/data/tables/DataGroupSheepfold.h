#pragma once

#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/FarmRows.h"
#include "data/tables/Table.h"

#include <array>
#include <vector>

/// The pens and wastelands of the held farm, and the farm resets. Indexes count from 0, levels from 1.
class DataGroupSheepfold : public FarmTableGroup<DataGroupSheepfold> {
public:
    static constexpr int SheepfoldsPerFarm = 30;
    static constexpr int SheepfoldsPerWasteland = 3;
    static constexpr int SheepPerSheepfold = 9;
    static constexpr int WastelandsPerFarm = SheepfoldsPerFarm / SheepfoldsPerWasteland;
    /// How often a farm can be reset.
    static constexpr int ResetCount = 5;

    bool LoadTables() override;

    BigInteger GetCostWastelandForGold(int wastelandIndex) const;
    int GetCostWastelandForGem(int wastelandIndex) const;
    /// Minutes.
    double GetCreateTimeWasteland(int wastelandIndex) const;
    int GetWastelandRewardIndex(int wastelandIndex) const;
    int GetWastelandSheepIndex(int mapIndex, int wastelandIndex) const;
    static int ConvertWastelandToSheepfoldIndex(int wastelandIndex) { return wastelandIndex * SheepfoldsPerWasteland; }

    int GetSheepfoldTotalCount() const { return m_arrayTable_SheepfoldCost.GetCount(); }
    BigInteger GetCostSheepfoldForGold(int index) const;
    int GetCostSheepfoldForGem(int index) const;
    /// 0 for a pen without a row in the sheep order, which lists only the first pen of each group.
    int GetSheepfoldSheepIndex(int mapIndex, int sheepfoldIndex) const;

    /// Every level of a pen; empty when there is no such pen.
    const std::vector<TableSheepfoldUpgrade>& GetSheepfoldUpgradeInfo(int index) const;
    /// Levels below 1 count as 1; none past the last.
    const TableSheepfoldUpgrade* GetSheepfoldUpgradeInfo(int index, int level) const;
    /// The gold for going from this level to the next.
    BigInteger GetCostSheepfoldUpgrade(int index, int level) const;

    /// `resetCount` is the number of resets that the farm has had already. None, or 0, after the last.
    const TableSheepfoldReset* GetSheepfoldResetInfo(int resetCount) const;
    int GetSheepfoldResetIncrease(int resetCount) const;
    /// For a reset that is still to come.
    BigInteger GetCostSheepfoldReset(int resetCount) const;

private:
    friend class TableChecker;

    bool LoadFarmTables(int farmNumber) override;
    const Table<TableSheepfoldUpgrade>& GetLevels(int index) const;

    Table<TableSheepfoldReset> m_arrayTable_SheepfoldReset;
    Table<TableWasteland> m_arrayTable_Wasteland;
    Table<TableSheepfoldCost> m_arrayTable_SheepfoldCost;
    std::array<Table<TableSheepfoldUpgrade>, SheepfoldsPerFarm> m_dicTable_SheepfoldUpgrade;
};
