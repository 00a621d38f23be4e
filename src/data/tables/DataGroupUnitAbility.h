#pragma once

#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/Table.h"
#include "data/tables/UnitRows.h"

#include <array>
#include <optional>
#include <vector>

/// The grades of dogs, managers and wild visitors, and the skill values that each grade may draw.
class DataGroupUnitAbility : public TableGroup<DataGroupUnitAbility> {
public:
    bool LoadTables() override;

    const TableUnitAbilityGrade& GetUnitAbilityGrade(UnitGradeType type) const;

    /// A grade of the family, drawn by weight.
    const TableUnitAbilityGrade& GetNormalUnitAbilityGrade() const;
    const TableUnitAbilityGrade& GetWildAnimalAbilityGrade() const;
    const TableUnitAbilityGrade& GetWildSheepAbilityGrade() const;
    /// Any of the rows of that grade.
    const TableUnitAbilityGrade* GetNormalUnitAbilityGrade(UnitGradeType type) const;

    /// Any of the grade's values.
    int GetUnitAbilityCoolTime(UnitGradeType grade) const;
    int GetUnitAbilityDurationTime(UnitGradeType grade) const;
    int GetUnitAbilityEffect(UnitGradeType grade) const;

    /// The values that the grade may draw, one row each.
    const std::vector<TableUnitAbilityCoolTime>& GetCoolTimeRows(UnitGradeType grade) const
    {
        return m_arrayTable_UnitAbilityCoolTime.Of(grade).GetRows();
    }
    const std::vector<TableUnitAbilityDuration>& GetDurationRows(UnitGradeType grade) const
    {
        return m_arrayTable_UnitAbilityDuration.Of(grade).GetRows();
    }
    const std::vector<TableUnitAbilityEffect>& GetEffectRows(UnitGradeType grade) const
    {
        return m_arrayTable_UnitAbilityEffect.Of(grade).GetRows();
    }

    /// Fills in what the records of dogs and managers share, drawing the skill's values for the grade.
    template <class Record, class Skill>
    void FillSkilledUnit(Record& unit, const TableUnitKind& kind, const Skill& skill, UnitGradeType grade) const
    {
        unit.m_name = kind.name;
        unit.m_iconName = kind.image;
        unit.m_skillType = skill.skill_type;
        unit.m_iconSkillName = skill.image;
        unit.m_skillDescription = skill.description;
        unit.m_grade = grade;
        unit.m_gradeName = GetUnitAbilityGrade(grade).name;
        unit.m_coolTime = GetUnitAbilityCoolTime(grade);
        unit.m_durationTime = GetUnitAbilityDurationTime(grade);
        unit.m_effect = GetUnitAbilityEffect(grade);
    }

private:
    friend class TableChecker;

    /// The grades of one family with their weights, as the first load of the tables gave them.
    struct GradeWeights {
        std::vector<UnitGradeType> grades;
        std::vector<int> weights;
    };
    enum Family { Normal, WildAnimal, WildSheep, FamilyCount };

    void BuildGradeWeights();
    const TableUnitAbilityGrade& DrawGrade(Family family) const;

    Table<TableUnitAbilityGrade> m_arrayTable_UnitAbilityGrade;
    /// Built once: a later load of the tables, such as a download, leaves the odds of a grade as they were.
    std::array<std::optional<GradeWeights>, FamilyCount> m_gradeWeights;
    GroupedTable<TableUnitAbilityCoolTime, UnitGradeType> m_arrayTable_UnitAbilityCoolTime;
    GroupedTable<TableUnitAbilityDuration, UnitGradeType> m_arrayTable_UnitAbilityDuration;
    GroupedTable<TableUnitAbilityEffect, UnitGradeType> m_arrayTable_UnitAbilityEffect;
};
