/*
 * Draws grades for units and the skill values that go with a grade. A grade is drawn within its
 * family by weights kept from the first load, but the row handed out comes from the table as last
 * loaded. Skill values are drawn evenly among the rows of the grade.
 */
#include "data/tables/DataGroupUnitAbility.h"

#include "engine/base/Random.h"

#include <algorithm>

bool DataGroupUnitAbility::LoadTables()
{
    // One row for each enum value, because GetUnitAbilityGrade uses the grade's number as a
    // position.
    const int gradeCount = EnumCount<UnitGradeType>();
    if (!m_arrayTable_UnitAbilityGrade.Load("Game/Unit/table_unitability_grade", gradeCount))
        return false;
    // Has to follow a successful load of the grades: the weights are filled only once, so an empty
    // table here would leave nothing to draw for good.
    BuildGradeWeights();
    // Every grade has a cool-down, a duration and an effect.
    const RowsForEach eachGrade{"grade", gradeCount, 1};
    return m_arrayTable_UnitAbilityCoolTime.Load("Game/Unit/table_unitability_cooltime",
                                                 &TableUnitAbilityCoolTime::grade, eachGrade) &&
           m_arrayTable_UnitAbilityDuration.Load("Game/Unit/table_unitability_duration",
                                                 &TableUnitAbilityDuration::grade, eachGrade) &&
           m_arrayTable_UnitAbilityEffect.Load("Game/Unit/table_unitability_effect", &TableUnitAbilityEffect::grade,
                                               eachGrade);
}

const TableUnitAbilityGrade& DataGroupUnitAbility::GetUnitAbilityGrade(UnitGradeType type) const
{
    return m_arrayTable_UnitAbilityGrade.At(static_cast<int>(type));
}

const TableUnitAbilityGrade& DataGroupUnitAbility::GetNormalUnitAbilityGrade() const
{
    return DrawGrade(Normal);
}

const TableUnitAbilityGrade& DataGroupUnitAbility::GetWildAnimalAbilityGrade() const
{
    return DrawGrade(WildAnimal);
}

const TableUnitAbilityGrade& DataGroupUnitAbility::GetWildSheepAbilityGrade() const
{
    return DrawGrade(WildSheep);
}

// Each family is an inclusive range of enum values, so its grades must stay next to each other in
// UnitGradeType.
void DataGroupUnitAbility::BuildGradeWeights()
{
    constexpr std::array<std::pair<UnitGradeType, UnitGradeType>, FamilyCount> Ranges{{
        {UnitGradeType::Low, UnitGradeType::High},
        {UnitGradeType::Wild_Animal_Low, UnitGradeType::Wild_Animal_High},
        {UnitGradeType::Wild_Sheep_Low, UnitGradeType::Wild_Sheep_High},
    }};
    for (int family = 0; family < FamilyCount; ++family) {
        if (m_gradeWeights[family])
            continue;
        GradeWeights& weights = m_gradeWeights[family].emplace();
        const auto [lowest, highest] = Ranges[family];
        for (const TableUnitAbilityGrade& row : m_arrayTable_UnitAbilityGrade)
            if (row.grade >= lowest && row.grade <= highest) {
                // Both lists grow together, so a position drawn from the weights names its grade.
                // Two rows of one grade with weights 10 and 20 give that grade 30.
                weights.grades.push_back(row.grade);
                weights.weights.push_back(row.persent);
            }
    }
}

// Needs LoadTables to have read the grades first, since the family's weights are dereferenced
// unchecked.
const TableUnitAbilityGrade& DataGroupUnitAbility::DrawGrade(Family family) const
{
    const GradeWeights& weights = *m_gradeWeights[family];
    const std::optional<std::size_t> drawn = Random::WeightedIndex(weights.weights);
    // The first row of the drawn grade in the tables as they are now.
    const std::vector<TableUnitAbilityGrade>& rows = m_arrayTable_UnitAbilityGrade.GetRows();
    const auto row =
        drawn ? std::ranges::find(rows, weights.grades[*drawn], &TableUnitAbilityGrade::grade) : rows.end();
    // The end is reached when no weight is above 0, or when a later load no longer has the drawn
    // grade.
    if (row != rows.end())
        return *row;
    // Nothing to draw: the table names the fault and gives its empty row.
    return m_arrayTable_UnitAbilityGrade.Draw([](const TableUnitAbilityGrade&) { return 0; });
}

const TableUnitAbilityGrade* DataGroupUnitAbility::GetNormalUnitAbilityGrade(UnitGradeType type) const
{
    // The comparison serves as a weight of 1 or 0, so matching rows are equally likely, whatever
    // their persent, and null means that the grade has no row.
    return m_arrayTable_UnitAbilityGrade.TryDraw([=](const TableUnitAbilityGrade& row) { return row.grade == type; });
}

int DataGroupUnitAbility::GetUnitAbilityCoolTime(UnitGradeType grade) const
{
    // Each call draws anew, so a unit's value must be stored, as FillSkilledUnit does. A repeated
    // value is likelier: rows of 30, 30 and 45 give 30 two times in three.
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
