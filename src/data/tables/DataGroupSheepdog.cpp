/*
 * Makes sheepdog records of three sorts from one table of kinds and one of skills: ordinary dogs,
 * the first free dog and wild animals. The sorts differ in what is drawn and what is fixed. All of
 * them end in CreateRecord, so a field added there reaches every sort.
 */
#include "data/tables/DataGroupSheepdog.h"

#include "data/ManagerData.h"
#include "data/save/DataSaveUnits.h"
#include "data/tables/DataGroupUnitAbility.h"

namespace {

// Ordinary dogs are the rows with index 0 to 4. Wild animals share the table but are looked up by
// the index the caller gives.
constexpr int NormalSheepdogCount = 5;

struct WildAnimalVisit : KeyByKeyRow {
    int map_index = -1;
    int sheepdog_index = -1;
    FIELDS(map_index, sheepdog_index)
};

} // namespace

bool DataGroupSheepdog::LoadTables()
{
    return m_arrayTable_Sheepdog.Load("Game/Sheepdog/table_sheepdog") &&
           m_arrayTable_SheepdogSkill.Load("Game/Sheepdog/table_sheepdog_skill") &&
           m_wild.Load("Game/Sheepdog/table_wild_animal_taming", "Game/Sheepdog/table_wild_animal_order",
                       &WildAnimalVisit::sheepdog_index);
}

const TableSheepdog* DataGroupSheepdog::GetSheepdogInfo(int unitIndex) const
{
    return m_arrayTable_Sheepdog.FindIndex(unitIndex);
}

const TableSheepdogSkill* DataGroupSheepdog::GetSheepdogSkillInfo(SheepdogSkillType type) const
{
    return m_arrayTable_SheepdogSkill.Find(&TableSheepdogSkill::skill_type, type);
}

const TableSheepdog& DataGroupSheepdog::GetRandomNormalSheepdog() const
{
    return m_arrayTable_Sheepdog.WithIndex(Random::Range(0, NormalSheepdogCount));
}

const TableSheepdogSkill& DataGroupSheepdog::GetRandomSheepdogSkill() const
{
    return m_arrayTable_SheepdogSkill.Draw();
}

DataSaveSheepdog DataGroupSheepdog::CreateSheepdogData(std::uint32_t id, const BigInteger& cost) const
{
    // Separate statements fix the order of the draws, kind before skill. As arguments of one call
    // they could run in either order, since C++ leaves that open.
    const TableSheepdog& kind = GetRandomNormalSheepdog();
    const TableSheepdogSkill& skill = GetRandomSheepdogSkill();
    return CreateRecord(id, cost, kind, skill, m_manager->UnitAbilityInfo().GetNormalUnitAbilityGrade().grade);
}

DataSaveSheepdog DataGroupSheepdog::CreateFirstFreeSheepdogData(std::uint32_t id, const BigInteger& cost) const
{
    // The draw is limited to rows of this skill type, so the table must hold at least one. The
    // kind is still random, but the grade is fixed.
    const TableSheepdogSkill& skill = m_arrayTable_SheepdogSkill.Draw(
        [](const TableSheepdogSkill& row) { return row.skill_type == SheepdogSkillType::MoveTimeDecrease; });
    return CreateRecord(id, cost, GetRandomNormalSheepdog(), skill, UnitGradeType::Middle);
}

DataSaveSheepdog DataGroupSheepdog::CreateWildAnimalData(std::uint32_t id, int unitIndex, UnitGradeType grade) const
{
    // Kind and grade come from the caller and the cost is 0, which leaves the skill to be drawn.
    return CreateRecord(id, 0, m_arrayTable_Sheepdog.WithIndex(unitIndex), GetRandomSheepdogSkill(), grade);
}

DataSaveSheepdog DataGroupSheepdog::CreateRecord(std::uint32_t id, const BigInteger& cost, const TableSheepdog& kind,
                                                 const TableSheepdogSkill& skill, UnitGradeType grade) const
{
    DataSaveSheepdog dog;
    dog.SetId(id);
    dog.SetCost(cost);
    dog.m_sheepdogIndex = kind.index;
    // The kind's index has to match the enum's numbering, as the cast checks nothing.
    dog.m_sheepdogType = static_cast<SheepdogType>(kind.index);
    m_manager->UnitAbilityInfo().FillSkilledUnit(dog, kind, skill, grade);
    return dog;
}

const TableWildAnimalTaming* DataGroupSheepdog::GetCurrentWildAnimalTamingInfo(int wildAreaIndex) const
{
    return m_wild.FindTaming(wildAreaIndex);
}
