#include "data/tables/DataGroupUnitAbility.h"

bool DataGroupUnitAbility::LoadTables()
{
    return m_arrayTable_UnitAbilityGrade.Load("Game/Unit/table_unitability_grade") &&
           m_arrayTable_UnitAbilityCoolTime.Load("Game/Unit/table_unitability_cooltime",
                                                 &TableUnitAbilityCoolTime::grade) &&
           m_arrayTable_UnitAbilityDuration.Load("Game/Unit/table_unitability_duration",
                                                 &TableUnitAbilityDuration::grade) &&
           m_arrayTable_UnitAbilityEffect.Load("Game/Unit/table_unitability_effect", &TableUnitAbilityEffect::grade);
}

const TableUnitAbilityGrade& DataGroupUnitAbility::GetUnitAbilityGrade(UnitGradeType type) const
{
    return m_arrayTable_UnitAbilityGrade.At(static_cast<int>(type));
}

const TableUnitAbilityGrade& DataGroupUnitAbility::GetNormalUnitAbilityGrade() const
{
    return DrawGrade(UnitGradeType::Low, UnitGradeType::High);
}

const TableUnitAbilityGrade& DataGroupUnitAbility::GetWildAnimalAbilityGrade() const
{
    return DrawGrade(UnitGradeType::Wild_Animal_Low, UnitGradeType::Wild_Animal_High);
}

const TableUnitAbilityGrade& DataGroupUnitAbility::GetWildSheepAbilityGrade() const
{
    return DrawGrade(UnitGradeType::Wild_Sheep_Low, UnitGradeType::Wild_Sheep_High);
}

const TableUnitAbilityGrade& DataGroupUnitAbility::DrawGrade(UnitGradeType lowest, UnitGradeType highest) const
{
    return m_arrayTable_UnitAbilityGrade.Draw([=](const TableUnitAbilityGrade& row) {
        return row.grade >= lowest && row.grade <= highest ? row.persent : 0;
    });
}

const TableUnitAbilityGrade* DataGroupUnitAbility::GetNormalUnitAbilityGrade(UnitGradeType type) const
{
    return m_arrayTable_UnitAbilityGrade.TryDraw([=](const TableUnitAbilityGrade& row) { return row.grade == type; });
}

int DataGroupUnitAbility::GetUnitAbilityCoolTime(UnitGradeType grade) const
{
    return m_arrayTable_UnitAbilityCoolTime.Of(grade).Draw().cool_time;
}

int DataGroupUnitAbility::GetUnitAbilityDurationTime(UnitGradeType grade) const
{
    return m_arrayTable_UnitAbilityDuration.Of(grade).Draw().duration;
}

int DataGroupUnitAbility::GetUnitAbilityEffect(UnitGradeType grade) const
{
    return m_arrayTable_UnitAbilityEffect.Of(grade).Draw().effect;
}
