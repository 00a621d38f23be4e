#pragma once

#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/Table.h"
#include "data/tables/UnitRows.h"
#include "data/tables/WildVisitorTables.h"

#include <cstdint>

struct DataSaveSheepdog;

/// The sheepdogs, the wild animals that do a sheepdog's work once tamed, and their skills.
class DataGroupSheepdog : public TableGroup<DataGroupSheepdog> {
public:
    bool LoadTables() override;

    const TableSheepdog* GetSheepdogInfo(int unitIndex) const;
    const TableSheepdog* GetWildAnimal(int unitIndex) const { return GetSheepdogInfo(unitIndex); }
    const TableSheepdogSkill* GetSheepdogSkillInfo(SheepdogSkillType type) const;
    const TableSheepdog& GetRandomNormalSheepdog() const;
    const TableSheepdogSkill& GetRandomSheepdogSkill() const;

    /// A bought dog: kind, skill, grade and skill values are drawn.
    DataSaveSheepdog CreateSheepdogData(std::uint32_t id, const BigInteger& cost) const;
    /// A new player's dog, which is always of the middle grade and hurries the sheep along.
    DataSaveSheepdog CreateFirstFreeSheepdogData(std::uint32_t id, const BigInteger& cost) const;
    DataSaveSheepdog CreateWildAnimalData(std::uint32_t id, int unitIndex, UnitGradeType grade) const;

    const TableWildAnimalTaming& GetWildAnimalTamingInfo(int index) const { return m_wild.GetTaming().At(index); }
    const TableWildAnimalTaming* GetCurrentWildAnimalTamingInfo(int wildAreaIndex) const;
    const TableWildAnimalOrder& GetWildAnimalOrderInfo(int mapIndex) const { return m_wild.GetOrder(mapIndex); }
    int GetRandomWildAnimalIndex(int mapIndex) const { return m_wild.DrawVisitor(mapIndex); }

private:
    friend class TableChecker;

    DataSaveSheepdog CreateRecord(std::uint32_t id, const BigInteger& cost, const TableSheepdog& kind,
                                  const TableSheepdogSkill& skill, UnitGradeType grade) const;

    Table<TableSheepdog> m_arrayTable_Sheepdog;
    Table<TableSheepdogSkill> m_arrayTable_SheepdogSkill;
    WildVisitorTables<TableWildAnimalTaming, TableWildAnimalOrder, &TableWildAnimalOrder::array_sheepdog_index> m_wild;
};
