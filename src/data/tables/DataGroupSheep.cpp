/*
 * Answers questions about sheep from two sets of tables: the shared ones that LoadTables reads,
 * and the prices, which LoadFarmTables reads for one farm at a time. GetSheepCost therefore
 * depends on the farm that is loaded, while the other lookups do not. Some lookups take numbers
 * that start at 1 and turn them into row positions from 0. CreateWildSheepData joins a sheep's row
 * with values from the unit ability tables to make a save record.
 */
#include "data/tables/DataGroupSheep.h"

#include "data/ManagerData.h"
#include "data/save/DataSaveUnits.h"
#include "data/tables/DataGroupSheepfold.h"
#include "data/tables/DataGroupUnitAbility.h"

namespace {

struct WildSheepVisit : KeyByKeyRow {
    int map_index = -1;
    int sheep_index = -1;
    FIELDS(map_index, sheep_index)
};

} // namespace

bool DataGroupSheep::LoadTables()
{
    // Loading stops at the first table that fails, so after a false result the later tables have
    // not been read.
    return m_arrayTable_Sheep.Load("Game/Sheep/table_sheep") &&
           m_dicTable_SheepOrder.Load("Game/Sheep/table_sheep_order", &TableSheepOrder::map_index) &&
           m_arrayTable_SheepUpgrade.Load("Game/Sheep/table_sheep_upgrade", 1) &&
           m_arrayTable_SheepIncrease.Load("Game/Sheep/table_sheep_increase", DataGroupSheepfold::SheepPerSheepfold) &&
           m_arrayTable_CollectionSheepTraining.Load("Game/Sheep/table_collection_sheep",
                                                     EnumCount<CollectionSheepTrainingType>()) &&
           m_wild.Load("Game/Sheep/table_wild_sheep_taming", "Game/Sheep/table_wild_sheep_order",
                       &WildSheepVisit::sheep_index);
}

bool DataGroupSheep::LoadFarmTables(int farmNumber)
{
    // The number is padded to two digits, so farm 3 reads World/03/table_sheep_cost. The rows are
    // grouped by pen, which is how GetSheepCost looks them up.
    return m_dicTable_SheepCost.Load(
        fmt::format("World/{:02}/table_sheep_cost", farmNumber), &TableSheepCost::sheepfold_index,
        {"sheepfold_index", DataGroupSheepfold::SheepfoldsPerFarm, DataGroupSheepfold::SheepPerSheepfold});
}

const TableSheep* DataGroupSheep::GetSheepInfo(int unitIndex) const
{
    return m_arrayTable_Sheep.FindIndex(unitIndex);
}

const TableSheep* DataGroupSheep::GetSheepInfo(SheepType type) const
{
    return GetSheepInfo(static_cast<int>(type));
}

const TableSheepOrder& DataGroupSheep::GetSheepOrderInfo(int mapIndex, int index) const
{
    return m_dicTable_SheepOrder.Of(mapIndex).At(index);
}

const std::vector<TableSheepOrder>& DataGroupSheep::GetSheepOrders(int mapIndex) const
{
    return m_dicTable_SheepOrder.Of(mapIndex).GetRows();
}

const TableSheepOrder* DataGroupSheep::GetSheepOrderInfoBySheepIndex(int mapIndex, int sheepIndex) const
{
    return m_dicTable_SheepOrder.Of(mapIndex).Find(&TableSheepOrder::sheep_index, sheepIndex);
}

const TableSheepOrder* DataGroupSheep::GetSheepOrderInfoBySheepfoldIndex(int mapIndex, int sheepfoldIndex) const
{
    return m_dicTable_SheepOrder.Of(mapIndex).Find(&TableSheepOrder::sheepfold_index, sheepfoldIndex);
}

const TableSheepUpgrade* DataGroupSheep::GetSheepUpgradeInfo(int level) const
{
    // Level 1 is the row at position 0, so level 4 reads position 3, and levels 0 and -2 read
    // position 0 as well.
    return m_arrayTable_SheepUpgrade.TryAt(std::max(level, 1) - 1);
}

const TableSheepIncrease& DataGroupSheep::GetSheepIncreaseInfo(int count) const
{
    // Only the lower end is corrected here. A count past the last row has no null answer as a
    // level does, so callers must stay within the table.
    return m_arrayTable_SheepIncrease.At(std::max(count, 1) - 1);
}

BigInteger DataGroupSheep::GetSheepCost(int sheepfoldIndex, int sheepCountIndex) const
{
    const Table<TableSheepCost>& prices = m_dicTable_SheepCost.Of(sheepfoldIndex);
    // The count is tested first because At needs a row to return. Here sheepCountIndex is already
    // a position, so the first sheep's price is at 0.
    return prices.GetCount() > 0 ? prices.At(sheepCountIndex).cost : 0;
}

const TableCollectionSheep& DataGroupSheep::GetCollectionSheepInfo(CollectionSheepTrainingType type) const
{
    return m_arrayTable_CollectionSheepTraining.At(static_cast<int>(type));
}

bool DataGroupSheep::CheckCollectionSheepProduceAffection(CollectionSheepTrainingType trainingType, int exp,
                                                          int& leftExp) const
{
    // With 100 needed, 130 gives true and leaves 30, while 80 gives false and leaves 0, so on
    // false the caller must not store leftExp over its own total. One call covers one point: 250
    // leaves 150, enough for another.
    const int needed = GetCollectionSheepInfo(trainingType).require_exp;
    leftExp = std::max(exp - needed, 0);
    return exp >= needed;
}

const TableWildSheepTaming* DataGroupSheep::GetCurrentWildSheepTamingInfo(int wildAreaIndex) const
{
    return m_wild.FindTaming(wildAreaIndex);
}

DataSaveWildSheep DataGroupSheep::CreateWildSheepData(std::uint32_t id, int unitIndex, UnitGradeType grade) const
{
    const DataGroupUnitAbility& abilities = m_manager->UnitAbilityInfo();
    const TableSheep& kind = m_arrayTable_Sheep.WithIndex(unitIndex);
    DataSaveWildSheep sheep;
    sheep.m_id = id;
    sheep.m_unitType = GameUnitType::Wild_Sheep;
    sheep.m_unitIndex = kind.index;
    // The index is also the enum value, the same rule that GetSheepInfo relies on when it is given
    // a type.
    sheep.m_sheepType = static_cast<SheepType>(kind.index);
    sheep.m_name = kind.name;
    sheep.m_iconName = kind.image;
    sheep.m_grade = grade;
    sheep.m_gradeName = abilities.GetUnitAbilityGrade(grade).name;
    sheep.m_woolMultiply = abilities.GetUnitAbilityEffect(grade);
    sheep.m_moveTimeMultiply = static_cast<float>(abilities.GetUnitAbilityDurationTime(grade));
    sheep.m_eatingTimeMultiply = static_cast<float>(abilities.GetUnitAbilityCoolTime(grade));
    return sheep;
}
