#pragma once

#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/Table.h"
#include "data/tables/UnitRows.h"
#include "data/tables/WildVisitorTables.h"

#include <cstdint>

struct DataSaveWildSheep;

/// The kinds of sheep, where they live and what they cost, the collection sheep and the wild sheep.
class DataGroupSheep : public FarmTableGroup<DataGroupSheep> {
public:
    bool LoadTables() override;

    const TableSheep* GetSheepInfo(int unitIndex) const;
    const TableSheep* GetSheepInfo(SheepType type) const;

    const TableSheepOrder& GetSheepOrderInfo(int mapIndex, int index) const;
    /// The farm's kinds of sheep, in the order of their pens.
    const std::vector<TableSheepOrder>& GetSheepOrders(int mapIndex) const;
    const TableSheepOrder* GetSheepOrderInfoBySheepIndex(int mapIndex, int sheepIndex) const;
    const TableSheepOrder* GetSheepOrderInfoBySheepfoldIndex(int mapIndex, int sheepfoldIndex) const;

    /// Levels below 1 count as 1; none past the last.
    const TableSheepUpgrade* GetSheepUpgradeInfo(int level) const;
    const TableSheepIncrease& GetSheepIncreaseInfo(int count) const;
    /// On the held farm; 0 for a pen without prices.
    BigInteger GetSheepCost(int sheepfoldIndex, int sheepCountIndex) const;

    const TableCollectionSheep& GetCollectionSheepInfo(CollectionSheepTrainingType type) const;
    /// Whether `exp` makes a point of affection. `leftExp` is what remains then, and 0 otherwise.
    bool CheckCollectionSheepProduceAffection(CollectionSheepTrainingType trainingType, int exp, int& leftExp) const;

    const TableWildSheepTaming& GetWildSheepTamingInfo(int index) const { return m_wild.GetTaming().At(index); }
    const TableWildSheepTaming* GetCurrentWildSheepTamingInfo(int wildAreaIndex) const;
    const TableWildSheepOrder& GetWildSheepOrderInfo(int mapIndex) const { return m_wild.GetOrder(mapIndex); }
    int GetRandomWildSheepIndex(int mapIndex) const { return m_wild.DrawVisitor(mapIndex); }
    /// Draws the sheep's abilities for its grade.
    DataSaveWildSheep CreateWildSheepData(std::uint32_t id, int unitIndex, UnitGradeType grade) const;

private:
    friend class TableChecker;

    bool LoadFarmTables(int farmNumber) override;

    Table<TableSheep> m_arrayTable_Sheep;
    GroupedTable<TableSheepOrder> m_dicTable_SheepOrder;
    GroupedTable<TableSheepCost> m_dicTable_SheepCost;
    Table<TableSheepUpgrade> m_arrayTable_SheepUpgrade;
    Table<TableSheepIncrease> m_arrayTable_SheepIncrease;
    Table<TableCollectionSheep> m_arrayTable_CollectionSheepTraining;
    WildVisitorTables<TableWildSheepTaming, TableWildSheepOrder, &TableWildSheepOrder::list_sheepIndex> m_wild;
};
