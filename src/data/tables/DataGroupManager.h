#pragma once

#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/Table.h"
#include "data/tables/UnitRows.h"

#include <cstdint>

struct DataSaveUnitManager;

/// The factory managers and their skills.
class DataGroupManager : public TableGroup<DataGroupManager> {
public:
    bool LoadTables() override;

    const TableManager* GetManagerInfo(int unitIndex) const;
    const TableManagerSkill* GetManagerSkillInfo(ManagerSkillType type) const;
    const TableManager& GetRandomManager() const;
    const TableManagerSkill& GetRandomManagerSkill() const;

    /// A hired manager: kind, skill, grade and skill values are drawn.
    DataSaveUnitManager CreateManagerData(std::uint32_t id, const BigInteger& cost) const;

private:
    friend class TableChecker;

    Table<TableManager> m_arrayTable_Manager;
    Table<TableManagerSkill> m_arrayTable_ManagerSkill;
};
