/*
 * Draws one row from each of two tables, the kinds and the skills, and builds a manager record
 * from them, with the grade and the skill values coming from the unit ability tables.
 */
#include "data/tables/DataGroupManager.h"

#include "data/ManagerData.h"
#include "data/save/DataSaveUnits.h"
#include "data/tables/DataGroupUnitAbility.h"

namespace {

constexpr int ManagerCount = 5;

} // namespace

bool DataGroupManager::LoadTables()
{
    return m_arrayTable_Manager.Load("Game/Manager/table_manager") &&
           m_arrayTable_ManagerSkill.Load("Game/Manager/table_manager_skill");
}

const TableManager* DataGroupManager::GetManagerInfo(int unitIndex) const
{
    return m_arrayTable_Manager.FindIndex(unitIndex);
}

const TableManagerSkill* DataGroupManager::GetManagerSkillInfo(ManagerSkillType type) const
{
    return m_arrayTable_ManagerSkill.Find(&TableManagerSkill::skill_type, type);
}

const TableManager& DataGroupManager::GetRandomManager() const
{
    // Gives index 0 to 4, as Range leaves out its upper end. The lookup goes by the index column,
    // not by position, so the table needs a row for each of these.
    return m_arrayTable_Manager.WithIndex(Random::Range(0, ManagerCount));
}

const TableManagerSkill& DataGroupManager::GetRandomManagerSkill() const
{
    return m_arrayTable_ManagerSkill.Draw();
}

DataSaveUnitManager DataGroupManager::CreateManagerData(std::uint32_t id, const BigInteger& cost) const
{
    const DataGroupUnitAbility& abilities = m_manager->UnitAbilityInfo();
    const TableManager& kind = GetRandomManager();
    const TableManagerSkill& skill = GetRandomManagerSkill();
    DataSaveUnitManager manager;
    manager.SetId(id);
    manager.SetCost(cost);
    manager.m_managerIndex = kind.index;
    // The row's index doubles as the enum value, so renumbering only one of them would give
    // managers the wrong type.
    manager.m_managerType = static_cast<FactoryManagerType>(kind.index);
    abilities.FillSkilledUnit(manager, kind, skill, abilities.GetNormalUnitAbilityGrade().grade);
    return manager;
}
